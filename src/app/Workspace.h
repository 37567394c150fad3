#pragma once
// The program's state for its whole run, outside any window: the catalog, the pickers, the project with its
// dialog state and the route wizard. Windows hold a reference to it and show what the operations leave.
#include <filesystem>

#include "ports/Ports.h"
#include "project/ProjectLists.h"
#include "project/SpecMesDialog.h"
#include "search/Pickers.h"
#include "store/CatalogStore.h"
#include "wizard/RouteWizard.h"

namespace brenvoll::app {

struct Workspace {
    // appDir: the folder of 0_TELVA and Projects; cwd: the folder of the spreadsheet files.
    Workspace(std::filesystem::path appDir, std::filesystem::path cwd, Prompter& prompter, PictureProbe& pictures)
        : appDir(std::move(appDir)), cwd(std::move(cwd)), store(this->appDir), wizard(store, prompter, pictures) {}
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    std::filesystem::path appDir;
    std::filesystem::path cwd;
    store::CatalogStore store;
    search::Pickers pickers;
    project::ProjectLists project;
    project::SpecMesDialog specMes;
    wizard::RouteWizard wizard;
};

}  // namespace brenvoll::app
