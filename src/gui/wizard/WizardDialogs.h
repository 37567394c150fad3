#pragma once

namespace brenvoll::ui {

class TFormShowPict;
class TFormShowSpec;
class TForm_Fnish;

// The dialogs the wizard's windows open. They are made after the main window, so the wizard's tab gets them
// once they exist, before it is first shown.
struct WizardDialogs {
    TFormShowSpec* showSpec = nullptr;  // the list window of a double-clicked list
    TFormShowPict* showPict = nullptr;  // step 1's picture enlarged
    TForm_Fnish* finish = nullptr;      // its controls are in the wizard's control states too
};

}  // namespace brenvoll::ui
