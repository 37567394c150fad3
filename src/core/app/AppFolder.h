#pragma once
// Where the program finds its catalog and keeps its projects. A build runs from its own folder, which holds
// 0_TELVA and Projects; an installed program has no catalog beside it and keeps a folder of the user's own,
// whose 0_TELVA is a link to the packaged catalog, or a copy of it where links cannot be made (Windows).
#include <filesystem>
#include <optional>
#include <string>

#include "core/store/platform/Platform.h"

namespace brenvoll::app {

// The environment the per-user folder is found from.
using platform::UserEnvironment;

struct StartFolders {
    std::filesystem::path appDir;  // holds 0_TELVA and Projects
    std::filesystem::path cwd;     // where the spreadsheet template and the reference workbooks are looked up
    bool userAppDir = false;       // appDir is the per-user folder, to be set up at first start
};

// The per-user folder: $XDG_DATA_HOME/brenvoll, or ~/.local/share/brenvoll when that is unset or not
// absolute; on Windows %LOCALAPPDATA%\brenvoll. Throws AppError when none is known.
std::filesystem::path userAppDir(const UserEnvironment& environment);

// The demo catalog a package puts beside the program: <exeDir>/../share/brenvoll/0_TELVA.
std::filesystem::path packagedCatalog(const std::filesystem::path& exeDir);

// appDirOption (--app-dir) wins; else the executable's folder when it holds 0_TELVA; else the per-user
// folder. The working folder is processCwd when it holds 0_TELVA, else the app folder.
StartFolders chooseFolders(const std::filesystem::path& exeDir,
                           const std::optional<std::filesystem::path>& appDirOption,
                           const std::filesystem::path& processCwd, const UserEnvironment& environment);

// How the per-user folder gets its catalog: a link to the packaged one, or, where the system cannot make
// links, a copy of it (which holds no link, so nothing in it leads out of the catalog either).
enum class CatalogPlacement { Link, Copy };
CatalogPlacement catalogPlacementHere();

// First start of an installed program: creates appDir, Projects and an empty Projects/ListNmPr, and links or
// copies the packaged catalog as 0_TELVA. What is there already stays: a catalog or a link the user put
// there, saved projects, the name list. Only a broken link to a packaged catalog (one that moved or was
// removed) is made again. Throws AppError when a folder, the link or the copy cannot be made.
void prepareUserAppDir(const std::filesystem::path& appDir, const std::filesystem::path& packagedCatalog,
                       CatalogPlacement placement = catalogPlacementHere());

}  // namespace brenvoll::app
