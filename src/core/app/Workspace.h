#pragma once
// The program's state for its whole run, outside any window: the catalog, the pickers, the browser and the
// search with CurAbsIndex, the project with its files, editing and dialog state, and the route wizard.
// Windows hold a reference to it and show what the operations leave.
#include <filesystem>

#include "core/browser/CatalogBrowser.h"
#include "core/ports/Ports.h"
#include "core/project/ProjectFiles.h"
#include "core/project/ProjectLists.h"
#include "core/project/RecentProjects.h"
#include "core/project/RowEditing.h"
#include "core/project/SpecMesDialog.h"
#include "core/search/KeywordSearch.h"
#include "core/search/Pickers.h"
#include "core/store/CatalogStore.h"
#include "core/wizard/RouteWizard.h"

namespace brenvoll::app {

struct Workspace {
    // appDir: the folder of 0_TELVA and Projects; cwd: the folder of the spreadsheet files.
    Workspace(std::filesystem::path appDir, std::filesystem::path cwd, Prompter& prompter,
              PictureProbe& pictures)
        : appDir(std::move(appDir)),
          cwd(std::move(cwd)),
          store(this->appDir),
          browser(store),
          search(store, browser, pickers, prompter),
          projectFiles(this->appDir / "Projects"),
          wizard(store, prompter, pictures) {}
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    std::filesystem::path appDir;
    std::filesystem::path cwd;
    store::CatalogStore store;
    search::Pickers pickers;
    browser::Browser browser;  // CurAbsIndex, the product card and the page display
    search::Search search;
    project::ProjectLists project;
    project::ProjectFiles projectFiles;
    project::RecentProjects recent;  // the file menu's last projects
    project::EditingState editing;   // the clipboard row and the comment and note panels
    project::SpecMesDialog specMes;
    wizard::RouteWizard wizard;
};

}  // namespace brenvoll::app
