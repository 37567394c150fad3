#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "core/app/AppFolder.h"
#include "core/text/Errors.h"

using namespace brenvoll;
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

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

TEST(AppFolder, UserFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* name;
        app::UserEnvironment environment;
        fs::path expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME set", {"/data", "/home/u"}, "/data/brenvoll"},
        {"XDG_DATA_HOME unset", {"", "/home/u"}, "/home/u/.local/share/brenvoll"},
        {"a relative XDG_DATA_HOME is ignored", {"data", "/home/u"}, "/home/u/.local/share/brenvoll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::userAppDir(c.environment), c.expected);
    }
    EXPECT_THROW(app::userAppDir({"", ""}), AppError) << "no home folder at all";
}

TEST(AppFolder, ChoosesTheFoldersABuildAnOptionOrAnInstallationGives) {
    brenvoll::testing::TempFolder temp;
    const fs::path build = temp / "build", installedBin = temp / "usr" / "bin", other = temp / "other",
                   home = temp / "home";
    fs::create_directories(build / "0_TELVA");
    fs::create_directories(installedBin);
    fs::create_directories(other);
    const app::UserEnvironment environment{"", home.string()};
    const fs::path userDir = home / ".local" / "share" / "brenvoll";

    auto folders = app::chooseFolders(build, std::nullopt, build, environment);
    EXPECT_EQ(folders.appDir, build) << "a build keeps its catalog beside the program";
    EXPECT_EQ(folders.cwd, build);
    EXPECT_FALSE(folders.userAppDir);

    folders = app::chooseFolders(installedBin, std::nullopt, home, environment);
    EXPECT_EQ(folders.appDir, userDir) << "installed: the user's own folder";
    EXPECT_EQ(folders.cwd, userDir) << "started from a menu in the home folder, which has no catalog";
    EXPECT_TRUE(folders.userAppDir);

    folders = app::chooseFolders(installedBin, std::nullopt, build, environment);
    EXPECT_EQ(folders.cwd, build) << "a current folder with a catalog of its own keeps its files";

    folders = app::chooseFolders(build, other / "." / "app", other, environment);
    EXPECT_EQ(folders.appDir, other / "app") << "--app-dir wins over the catalog beside the program";
    EXPECT_EQ(folders.cwd, other / "app");
    EXPECT_FALSE(folders.userAppDir);
}

TEST(AppFolder, FirstStartMakesTheProjectStoreAndLinksThePackagedCatalog) {
    Package package;
    brenvoll::testing::TempFolder data;
    const fs::path appDir = data / "brenvoll";
    app::prepareUserAppDir(appDir, app::packagedCatalog(package.bin));

    EXPECT_TRUE(fs::is_regular_file(appDir / "Projects" / "ListNmPr"));
    EXPECT_EQ(readFile(appDir / "Projects" / "ListNmPr"), "");
    ASSERT_TRUE(fs::is_symlink(appDir / "0_TELVA"));
    EXPECT_EQ(fs::read_symlink(appDir / "0_TELVA"), fs::canonical(package.catalog));
    EXPECT_EQ(readFile(appDir / "0_TELVA" / "Structure" / "FileKod"), "K\r\n");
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
    app::prepareUserAppDir(appDir, packaged);
    app::prepareUserAppDir(appDir, packaged);
    EXPECT_FALSE(fs::is_symlink(appDir / "0_TELVA"));
    EXPECT_EQ(readFile(appDir / "0_TELVA" / "Structure" / "FileKod"), "MINE\r\n");
    EXPECT_EQ(readFile(appDir / "Projects" / "ListNmPr"), "Office\r\n");
    EXPECT_EQ(readFile(appDir / "Projects" / "Office" / "TV_Cod"), "PLN-50.50\r\n");

    // A link of the user's to another catalog stays, even one that points nowhere now.
    fs::remove_all(appDir / "0_TELVA");
    fs::create_directory_symlink(data / "usb" / "catalog", appDir / "0_TELVA");
    app::prepareUserAppDir(appDir, packaged);
    EXPECT_EQ(fs::read_symlink(appDir / "0_TELVA"), data / "usb" / "catalog");
}

TEST(AppFolder, ABrokenLinkToAPackagedCatalogIsMadeAgain) {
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
    writeFile(data / "file", "");
    EXPECT_THROW(app::prepareUserAppDir(data / "file" / "brenvoll", app::packagedCatalog(package.bin)),
                 AppError);
}
