// Links inside the catalog folder: what they reach must be the catalog's own, while the catalog folder itself
// may be a link to where the catalog really lies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "core/store/CatalogStore.h"
#include "core/store/platform/Platform.h"
#include "core/text/Errors.h"

namespace brenvoll::store {
namespace {
namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(CatalogLinks, LinksThatLeadOutOfTheCatalogAreRefused) {
    if (!platform::canMakeLinks()) GTEST_SKIP() << "this system makes no links for an ordinary user";
    const testing::TempFolder dir("links");
    const fs::path app = dir / "app", root = app / "0_TELVA", outside = dir / "outside";
    writeFile(outside / "passwd", "secret");
    writeFile(root / "Text" / "page.rtf", "{\\rtf1}");
    fs::create_directory_symlink(outside, root / "Etc");
    fs::create_directory_symlink("../../outside", root / "Up");
    fs::create_symlink(outside / "passwd", root / "Text" / "linked.rtf");
    fs::create_symlink("page.rtf", root / "Text" / "same.rtf");
    fs::create_directory_symlink("Text", root / "Pages");
    fs::create_symlink("loop", root / "loop");
    const CatalogStore store(app);

    for (const char* path : {"Etc\\passwd", "etc\\PASSWD", "Up\\passwd", "Text\\linked.rtf", "loop\\x"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(store.readFile(path), AppError);
        try {
            store.hostPath(path);
            ADD_FAILURE() << "a path through a link out of the catalog";
        } catch (const FileError&) {
            ADD_FAILURE() << "refused as a missing file instead";
        } catch (const AppError& e) {
            EXPECT_NE(e.message().find(path), std::string::npos) << e.message();
        }
    }
    EXPECT_EQ(store.readFile("Text\\same.rtf"), "{\\rtf1}") << "a link that stays inside is followed";
    EXPECT_EQ(store.readFile("Pages\\page.rtf"), "{\\rtf1}");
    EXPECT_THROW(store.readFile("Text\\missing.rtf"), FileError) << "a missing file is still a missing file";
}

TEST(CatalogLinks, TheCatalogFolderItselfMayBeALink) {
    if (!platform::canMakeLinks()) GTEST_SKIP() << "this system makes no links for an ordinary user";
    const testing::TempFolder dir("links");
    writeFile(dir / "real" / "Text" / "page.rtf", "{\\rtf1}");
    fs::create_directory(dir / "app");
    fs::create_directory_symlink(dir / "real", dir / "app" / "0_TELVA");
    const CatalogStore store(dir / "app");
    EXPECT_EQ(store.readFile("Text\\page.rtf"), "{\\rtf1}");
    EXPECT_EQ(store.hostPath("Text\\page.rtf"), dir / "app" / "0_TELVA" / "Text" / "page.rtf")
        << "the path keeps the names it was reached by";
}

}  // namespace
}  // namespace brenvoll::store
