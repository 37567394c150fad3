#pragma once
// What every window of the program shares: the program state, the ports, the dialogs and the registry of
// named state.
#include <filesystem>
#include <functional>
#include <memory>

#include "core/app/Workspace.h"
#include "core/excel/Spreadsheet.h"
#include "core/ports/FileChooser.h"
#include "core/ports/Ports.h"
#include "gui/common/NamedState.h"

namespace brenvoll::ui {

class TSpecMesForm;
class TTextForm;
class TFormShowPict;

// The dialogs, created once at start-up after the main window (the route wizard's are given to its tab).
struct Dialogs {
    TSpecMesForm* specMes = nullptr;
    TTextForm* text = nullptr;
    TFormShowPict* showPict = nullptr;
};

struct AppContext {
    AppContext(std::filesystem::path appDir, std::filesystem::path cwd, Prompter& prompter,
               PictureProbe& pictures)
        : workspace(std::move(appDir), std::move(cwd), prompter, pictures), prompter(&prompter) {}

    app::Workspace workspace;
    Prompter* prompter = nullptr;
    Pause* pause = nullptr;
    FileChooser* files = nullptr;  // the save dialog of the project's .xlsx and PDF files
    std::function<std::unique_ptr<excel::Spreadsheet>()> makeSpreadsheet;
    NamedState named;
    Dialogs dialogs;
};

}  // namespace brenvoll::ui
