/*
 * Decides which folder holds the catalog and the projects, and sets up the per-user folder on
 * first start. chooseFolders picks the folders. prepareUserAppDir then creates Projects and
 * ListNmPr and places 0_TELVA, either as a directory link to the packaged catalog or as a copy
 * made under a scratch name, and reports any failure as AppError.
 */
#include "core/app/AppFolder.h"

#include <fstream>
#include <system_error>

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/FileNames.h"

namespace brenvoll::app {

namespace fs = std::filesystem;

namespace {

const char* kCatalogFolder = "0_TELVA";

// An error while checking counts as no catalog.
bool holdsCatalog(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / kCatalogFolder, error);
}

// The message is the Windows-1251 prefix, the path, a line break, then the system's error text.
[[noreturn]] void failOn(const char* what, const fs::path& path, const std::error_code& error) {
    throw AppError(text::w(what) + text::cp1251FromPath(path) + "\n" + text::fromUtf8Lossy(error.message()));
}

// A link this program made: it names the catalog of an installed or unpacked package.
bool linksToPackagedCatalog(const fs::path& link) {
    // Compares the link target's last three path parts with share/brenvoll/0_TELVA, walking
    // backwards. "/usr/share/brenvoll/0_TELVA" matches, while "/opt/0_TELVA" runs out of parts and
    // fails; an unreadable link also fails.
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    if (error) return false;
    const fs::path tail = fs::path("share") / "brenvoll" / kCatalogFolder;
    auto it = target.end();
    for (auto part = tail.end(); part != tail.begin();) {
        --part;
        if (it == target.begin()) return false;
        --it;
        if (*it != *part) return false;
    }
    return true;
}

}  // namespace

fs::path userAppDir(const UserEnvironment& environment) {
    const auto data = platform::userDataFolder(environment);
    if (!data)
        throw AppError(text::w("Не найдена домашняя папка пользователя (") + platform::userDataVariable() +
                       text::w(" не задана)"));
    return *data / "brenvoll";
}

CatalogPlacement catalogPlacementHere() {
    return platform::canMakeLinks() ? CatalogPlacement::Link : CatalogPlacement::Copy;
}

fs::path packagedCatalog(const fs::path& exeDir) {
    return (exeDir / ".." / "share" / "brenvoll" / kCatalogFolder).lexically_normal();
}

// For example, with no --app-dir, an exe folder lacking 0_TELVA and a home-folder cwd, both appDir
// and cwd become the per-user folder, and userAppDir is set.
StartFolders chooseFolders(const fs::path& exeDir, const std::optional<fs::path>& appDirOption,
                           const fs::path& processCwd, const UserEnvironment& environment) {
    StartFolders folders;
    if (appDirOption) {
        folders.appDir = fs::absolute(*appDirOption).lexically_normal();
    } else if (holdsCatalog(exeDir)) {
        folders.appDir = exeDir;
    } else {
        folders.appDir = userAppDir(environment);
        folders.userAppDir = true;
    }
    // Started from a desktop menu, the current folder is the home folder: the files are then beside the app.
    folders.cwd = holdsCatalog(processCwd) ? processCwd : folders.appDir;
    return folders;
}

void prepareUserAppDir(const fs::path& appDir, const fs::path& packagedCatalog, CatalogPlacement placement) {
    std::error_code error;
    const fs::path projects = appDir / "Projects";
    fs::create_directories(projects, error);
    if (error) failOn("Не удалось создать папку ", projects, error);
    const fs::path names = projects / "ListNmPr";
    // The name list is created only when nothing is at that path, not even a dangling link. Append
    // mode never truncates a file that is already there.
    if (!fs::exists(fs::symlink_status(names, error))) {
        std::ofstream create(names, std::ios::binary | std::ios::app);
        if (!create) failOn("Не удалось создать файл ", names, std::make_error_code(std::errc::io_error));
    }

    const fs::path catalog = appDir / kCatalogFolder;
    const fs::file_status status = fs::symlink_status(catalog, error);
    // Anything already at 0_TELVA is kept, except a dangling link whose target ends in the
    // packaged path; that one is removed and made again below.
    if (fs::exists(status)) {
        const bool brokenPackageLink =
            fs::is_symlink(status) && !fs::exists(catalog, error) && linksToPackagedCatalog(catalog);
        if (!brokenPackageLink) return;
        fs::remove(catalog, error);
        if (error) failOn("Не удалось заменить ссылку ", catalog, error);
    }
    // Without a packaged catalog there is nothing to link; loading then names the file it misses.
    if (!fs::is_directory(packagedCatalog, error)) return;
    if (placement == CatalogPlacement::Copy) {
        // Copied under a scratch name and renamed, so that a stopped copy is never taken for the catalog.
        const fs::path scratch = appDir / (std::string(kCatalogFolder) + ".copying");
        fs::remove_all(scratch, error);
        fs::copy(packagedCatalog, scratch, fs::copy_options::recursive, error);
        if (!error) fs::rename(scratch, catalog, error);
        if (error) {
            std::error_code ignored;
            fs::remove_all(scratch, ignored);
            failOn("Не удалось скопировать каталог в ", catalog, error);
        }
        return;
    }
    // The link gets the canonical absolute target, so it does not depend on where the program was
    // started from.
    const fs::path target = fs::canonical(packagedCatalog, error);
    if (!error) fs::create_directory_symlink(target, catalog, error);
    if (error) failOn("Не удалось создать ссылку на каталог ", catalog, error);
}

}  // namespace brenvoll::app
