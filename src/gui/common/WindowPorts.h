#pragma once
// What a window may use besides the part of the program state it shows: the message boxes, the file dialog,
// the spreadsheet application and the registry of named state that the driver reads. The main window owns it.
#include <functional>
#include <memory>

#include "core/excel/Spreadsheet.h"
#include "core/ports/FileChooser.h"
#include "core/ports/Ports.h"
#include "gui/common/NamedState.h"

namespace brenvoll::ui {

struct WindowPorts {
    Prompter* prompter = nullptr;
    FileChooser* files = nullptr;  // the save and open dialogs of files the user picks
    std::function<std::unique_ptr<excel::Spreadsheet>()> makeSpreadsheet;
    NamedState named;
};

}  // namespace brenvoll::ui
