#pragma once
// The program's state for its whole run, outside any window: the catalog, the pickers, the browser and the
// search with CurAbsIndex, the project with its files, editing and dialog state, and the route wizard.
// Windows hold a reference to it and show what the operations leave.
#include <filesystem>

#include "browser/CatalogBrowser.h"
#include "ports/Ports.h"
#include "project/ProjectFiles.h"
#include "project/ProjectLists.h"
#include "project/RecentProjects.h"
#include "project/RowEditing.h"
#include "project/SpecMesDialog.h"
#include "search/KeywordSearch.h"
#include "search/Pickers.h"
#include "store/CatalogStore.h"
#include "wizard/RouteWizard.h"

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
