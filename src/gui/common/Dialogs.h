#pragma once
// The dialogs of the catalog and the project, created once at start-up after the main window; a window
// that opens one is given this table (the route wizard's own are given to its tab).

namespace brenvoll::ui {

class TSpecMesForm;
class TTextForm;
class TFormShowPict;

struct Dialogs {
    TSpecMesForm* specMes = nullptr;
    TTextForm* text = nullptr;
    TFormShowPict* showPict = nullptr;
};

}  // namespace brenvoll::ui
