#pragma once
// The whole program as the main window holds it: the program state, the ports, the dialogs and the registry
// of named state. Windows below the main window are given only their part of it.
#include <filesystem>

#include "core/app/Workspace.h"
#include "gui/common/Dialogs.h"
#include "gui/common/WindowPorts.h"

namespace brenvoll::ui {

struct AppContext : WindowPorts {
    AppContext(std::filesystem::path appDir, std::filesystem::path cwd, Prompter& prompter,
               PictureProbe& pictures)
        : workspace(std::move(appDir), std::move(cwd), prompter, pictures) {
        this->prompter = &prompter;
    }

    app::Workspace workspace;
    Pause* pause = nullptr;
    Dialogs dialogs;
};

}  // namespace brenvoll::ui
