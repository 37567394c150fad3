#pragma once
// The program's dialogs, created once at start-up after the main window; a window that opens one is given
// this table.

namespace brenvoll::ui {

class TSpecMesForm;
class TTextForm;
class TFormShowSpec;
class TFormShowPict;
class TForm_Fnish;

struct Dialogs {
    TSpecMesForm* specMes = nullptr;
    TTextForm* text = nullptr;
    TFormShowSpec* showSpec = nullptr;
    TFormShowPict* showPict = nullptr;
    TForm_Fnish* finish = nullptr;
};

}  // namespace brenvoll::ui
