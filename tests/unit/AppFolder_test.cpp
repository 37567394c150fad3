/*
 * Covers how folders are chosen and filled. userAppDir picks the per-user data folder from an
 * environment triple of XDG_DATA_HOME, home and LOCALAPPDATA. chooseFolders settles the program
 * folder and the current folder from the program's folder, an --app-dir option, the current folder
 * and that environment. prepareUserAppDir makes Projects/ListNmPr and places the packaged 0_TELVA
 * as a link or a copy, leaving alone whatever the user already has. Package fakes an unpacked
 * installation in a temporary folder, and tests that need links skip where the system cannot make
 * them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "TempFolder.h"
#include "core/app/AppFolder.h"
#include "core/store/platform/Platform.h"
#include "core/text/Errors.h"

using namespace brenvoll;
namespace fs = std::filesystem;

namespace {

// Binary, so the CRLF line ends are written byte for byte.
void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A missing file reads as empty, which is why tests that expect "" check the file's existence
// separately.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An unpacked package: usr/bin for the program, usr/share/brenvoll/0_TELVA for the demo catalog.
struct Package {
    brenvoll::testing::TempFolder root{"brenvoll-package"};
    fs::path bin = root / "usr" / "bin";
    fs::path catalog = root / "usr" / "share" / "brenvoll" / "0_TELVA";
    Package() {
        fs::create_directories(bin);
        writeFile(catalog / "Structure" / "FileKod", "K\r\n");
    }
};

}  // namespace

TEST(AppFolder, UserFolderFollowsTheSystemsRules) {
    struct Case {
        const char* name;
        app::UserEnvironment environment;
        fs::path expected;
    };
    // Windows paths begin with a drive; there the folder is the user's local application data.
    const bool windows = fs::path("C:\\").has_root_name();
    const Case windowsCases[] = {
        {"LOCALAPPDATA set",
         {"", "C:\\Users\\u", "C:\\Users\\u\\AppData\\Local"},
         "C:\\Users\\u\\AppData\\Local\\brenvoll"},
        {"XDG_DATA_HOME means nothing there",
         {"C:\\data", "C:\\Users\\u", "D:\\Local"},
         "D:\\Local\\brenvoll"},
    };
    // A relative XDG_DATA_HOME falls back to home/.local/share, as an unset one does.
    const Case posixCases[] = {
        {"XDG_DATA_HOME set", {"/data", "/home/u", ""}, "/data/brenvoll"},
        {"XDG_DATA_HOME unset", {"", "/home/u", ""}, "/home/u/.local/share/brenvoll"},
        {"a relative XDG_DATA_HOME is ignored", {"data", "/home/u", ""}, "/home/u/.local/share/brenvoll"},
        {"LOCALAPPDATA means nothing here", {"", "/home/u", "/local"}, "/home/u/.local/share/brenvoll"},
    };
    // Only the cases of the running system are checked.
    const std::span<const Case> cases =
        windows ? std::span<const Case>(windowsCases) : std::span<const Case>(posixCases);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::userAppDir(c.environment), c.expected);
    }
    // Both calls throw: an all-empty triple and an all-relative one leave no usable folder.
    EXPECT_THROW(app::userAppDir({"", "", ""}), AppError) << "no home folder at all";
    EXPECT_THROW(app::userAppDir({"data", "home", "local"}), AppError) << "only relative folders";
}

TEST(AppFolder, ChoosesTheFoldersABuildAnOptionOrAnInstallationGives) {
    brenvoll::testing::TempFolder temp;
    const fs::path build = temp / "build", installedBin = temp / "usr" / "bin", other = temp / "other",
                   home = temp / "home";
    // A 0_TELVA beside the program is what marks a build.
    fs::create_directories(build / "0_TELVA");
    fs::create_directories(installedBin);
    fs::create_directories(other);
    const app::UserEnvironment environment{"", home.string(), (home / "AppData").string()};
    // Where the system's rules put it (see above).
    const fs::path userDir = app::userAppDir(environment);

    auto folders = app::chooseFolders(build, std::nullopt, build, environment);
    EXPECT_EQ(folders.appDir, build) << "a build keeps its catalog beside the program";
    EXPECT_EQ(folders.cwd, build);
    EXPECT_FALSE(folders.userAppDir);

    // The program folder has no catalog and neither has home, so both folders fall to the user's
    // data folder.
    folders = app::chooseFolders(installedBin, std::nullopt, home, environment);
    EXPECT_EQ(folders.appDir, userDir) << "installed: the user's own folder";
    EXPECT_EQ(folders.cwd, userDir) << "started from a menu in the home folder, which has no catalog";
    EXPECT_TRUE(folders.userAppDir);

    // The program folder is still chosen as installed; only the current folder changes, because
    // build has its own catalog.
    folders = app::chooseFolders(installedBin, std::nullopt, build, environment);
    EXPECT_EQ(folders.cwd, build) << "a current folder with a catalog of its own keeps its files";

    // other/./app comes back normalized to other/app and wins although build has a catalog.
    folders = app::chooseFolders(build, other / "." / "app", other, environment);
    EXPECT_EQ(folders.appDir, other / "app") << "--app-dir wins over the catalog beside the program";
    EXPECT_EQ(folders.cwd, other / "app");
    EXPECT_FALSE(folders.userAppDir);
}

TEST(AppFolder, FirstStartMakesTheProjectStoreAndLinksThePackagedCatalog) {
    if (!platform::canMakeLinks()) GTEST_SKIP() << "this system makes no links for an ordinary user";
    Package package;
    brenvoll::testing::TempFolder data;
    const fs::path appDir = data / "brenvoll";
    app::prepareUserAppDir(appDir, app::packagedCatalog(package.bin));

    EXPECT_TRUE(fs::is_regular_file(appDir / "Projects" / "ListNmPr"));
    // Created empty; the existence check above tells an empty file from a missing one.
    EXPECT_EQ(readFile(appDir / "Projects" / "ListNmPr"), "");
    ASSERT_TRUE(fs::is_symlink(appDir / "0_TELVA"));
    // The link points at the canonical path of the package's catalog.
    EXPECT_EQ(fs::read_symlink(appDir / "0_TELVA"), fs::canonical(package.catalog));
    EXPECT_EQ(readFile(appDir / "0_TELVA" / "Structure" / "FileKod"), "K\r\n");
}

TEST(AppFolder, WhereNoLinkCanBeMadeThePackagedCatalogIsCopied) {
    Package package;
    writeFile(package.catalog / "Text" / "page.rtf", "{\\rtf1}");
    brenvoll::testing::TempFolder data;
    const fs::path appDir = data / "brenvoll";
    const auto copy = app::CatalogPlacement::Copy;
    app::prepareUserAppDir(appDir, app::packagedCatalog(package.bin), copy);

    EXPECT_EQ(readFile(appDir / "Projects" / "ListNmPr"), "");
    EXPECT_FALSE(fs::is_symlink(appDir / "0_TELVA"));
    EXPECT_EQ(readFile(appDir / "0_TELVA" / "Structure" / "FileKod"), "K\r\n");
    EXPECT_EQ(readFile(appDir / "0_TELVA" / "Text" / "page.rtf"), "{\\rtf1}");
    // Only Projects and 0_TELVA are left in the user folder after copying.
    EXPECT_EQ(std::distance(fs::directory_iterator(appDir), fs::directory_iterator()), 2)
        << "no scratch left";

    // The copy is the user's from then on: a later start neither copies again nor touches it.
    writeFile(appDir / "0_TELVA" / "Structure" / "FileKod", "MINE\r\n");
    app::prepareUserAppDir(appDir, app::packagedCatalog(package.bin), copy);
    EXPECT_EQ(readFile(appDir / "0_TELVA" / "Structure" / "FileKod"), "MINE\r\n");
}

TEST(AppFolder, LaterStartsKeepWhatTheUserHas) {
    Package package;
    brenvoll::testing::TempFolder data;
    const fs::path appDir = data / "brenvoll";
    const fs::path packaged = app::packagedCatalog(package.bin);

    // The user's own catalog folder, a saved project and the name list.
    writeFile(appDir / "0_TELVA" / "Structure" / "FileKod", "MINE\r\n");
    writeFile(appDir / "Projects" / "ListNmPr", "Office\r\n");
    writeFile(appDir / "Projects" / "Office" / "TV_Cod", "PLN-50.50\r\n");
    // Run twice, so the second start meets what the first one left.
    app::prepareUserAppDir(appDir, packaged);
    app::prepareUserAppDir(appDir, packaged);
    // A real catalog folder of the user's is not replaced by a link.
    EXPECT_FALSE(fs::is_symlink(appDir / "0_TELVA"));
    EXPECT_EQ(readFile(appDir / "0_TELVA" / "Structure" / "FileKod"), "MINE\r\n");
    EXPECT_EQ(readFile(appDir / "Projects" / "ListNmPr"), "Office\r\n");
    EXPECT_EQ(readFile(appDir / "Projects" / "Office" / "TV_Cod"), "PLN-50.50\r\n");

    // A link of the user's to another catalog stays, even one that points nowhere now.
    if (!platform::canMakeLinks()) return;
    fs::remove_all(appDir / "0_TELVA");
    // The target does not exist, and it is kept anyway.
    fs::create_directory_symlink(data / "usb" / "catalog", appDir / "0_TELVA");
    app::prepareUserAppDir(appDir, packaged);
    EXPECT_EQ(fs::read_symlink(appDir / "0_TELVA"), data / "usb" / "catalog");
}

TEST(AppFolder, ABrokenLinkToAPackagedCatalogIsMadeAgain) {
    if (!platform::canMakeLinks()) GTEST_SKIP() << "this system makes no links for an ordinary user";
    Package package;
    brenvoll::testing::TempFolder data;
    const fs::path appDir = data / "brenvoll";
    fs::create_directories(appDir);
    // A copy of the package unpacked elsewhere and since removed.
    fs::create_directory_symlink(data / "old" / "usr" / "share" / "brenvoll" / "0_TELVA", appDir / "0_TELVA");
    app::prepareUserAppDir(appDir, app::packagedCatalog(package.bin));
    EXPECT_EQ(fs::read_symlink(appDir / "0_TELVA"), fs::canonical(package.catalog));
}

TEST(AppFolder, AFolderThatCannotBeMadeIsReported) {
    Package package;
    brenvoll::testing::TempFolder data;
    // A regular file named "file" stands where a folder would have to be made, so the folder
    // cannot be created and AppError is thrown.
    writeFile(data / "file", "");
    EXPECT_THROW(app::prepareUserAppDir(data / "file" / "brenvoll", app::packagedCatalog(package.bin)),
                 AppError);
}
