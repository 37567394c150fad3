/*
 * Tests CatalogStore in two ways: lookups over a tree and lists held in memory, and the mapping of
 * Windows-style catalog paths onto files in a temporary 0_TELVA folder. Stores for lookups are
 * built with setTree and then setList, through storeWithCodes. Stores for file access are built
 * from a folder path. The reading tests set readFile, readBytes and readableFile side by side, so
 * the three must agree on the bytes they give and on the error text for missing files and folders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "core/store/CatalogStore.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

using namespace brenvoll;
using store::CatalogStore;
using store::List;
using text::w;
namespace fs = std::filesystem;

namespace {

using brenvoll::testing::TempFolder;

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Each code gets its own level-0 node, so a node's index equals its code's index. An empty code
// gets the caption "heading" rather than "name " plus the code. For example, {"A", ""} gives the
// captions "name A" and "heading".
CatalogStore storeWithCodes(std::vector<std::string> codes) {
    CatalogStore store;
    std::vector<text::TreeLine> tree;
    for (const auto& c : codes) tree.push_back({0, c.empty() ? "heading" : "name " + c});
    store.setTree(tree);
    store.setList(List::TV_Cod, codes);
    return store;
}

}  // namespace

TEST(CatalogStore, FindByCodeReturnsTheLastMatch) {
    // Indices: "A" is at 0 and 3, the empty code at 1, "B" at 2 and "a" at 4.
    const auto store = storeWithCodes({"A", "", "B", "A", "a"});
    EXPECT_EQ(store.FindByCode("A"), 3) << "two nodes with one code: the later wins";
    EXPECT_EQ(store.FindByCode("a"), 4) << "codes compare case-sensitively";
    EXPECT_EQ(store.FindByCode(""), std::nullopt) << "an empty key finds nothing, not the heading";
    EXPECT_EQ(store.FindByCode("C"), std::nullopt);
    // Nodes 0 and 3 both have the caption "name A" and 3 is expected, so a caption search also
    // returns the last match.
    EXPECT_EQ(store.FindNodeByCaption("name A"), 3);
    EXPECT_EQ(store.FindNodeByCaption(""), std::nullopt);
}

TEST(CatalogStore, EntryPastTheEndIsAnErrorNotACrash) {
    auto store = storeWithCodes({"A", "B"});
    // There is one unit entry for two nodes, so index 1 is a valid node but lies past the end of
    // this list.
    store.setList(List::TV_Izm, {"Шт"});
    EXPECT_NO_THROW(store.Entry(List::TV_Izm, 0));
    EXPECT_THROW(store.Entry(List::TV_Izm, 1), AppError);
    // Node 5 lies past the two nodes, so IsProduct must refuse it rather than read beyond the
    // tree.
    EXPECT_THROW(store.IsProduct(5), AppError);
    EXPECT_THROW(store.Entry(List::TV_Cod, -1), AppError);
}

TEST(CatalogStore, TreeLinksFollowTheLevels) {
    CatalogStore store;
    // S and T are at level 0, so T gets parent -1. S's children are P (1) and Q (4), and P's
    // children are x (2) and y (3). Q closes P's subtree because its level drops back to 1.
    store.setTree({{0, "S"}, {1, "P"}, {2, "x"}, {2, "y"}, {1, "Q"}, {0, "T"}});
    EXPECT_EQ(store.nodes()[0].children, (std::vector<int>{1, 4}));
    EXPECT_EQ(store.nodes()[1].children, (std::vector<int>{2, 3}));
    EXPECT_EQ(store.nodes()[4].parent, 0);
    EXPECT_EQ(store.nodes()[5].parent, -1);
}

TEST(CatalogStore, LogicFieldReadsFixedColumns) {
    CatalogStore store;
    store.setTree({{0, "n"}});
    // "QZN-100" is 7 characters, and 13 blanks pad it to 20 columns. The Windows-1251 word starts
    // at column 21.
    store.setList(List::TV_Logik1, {std::string("QZN-100") + std::string(13, ' ') + w("Лоток")});
    // Columns are counted from 1. The 20-column field comes back without its trailing blanks.
    EXPECT_EQ(store.LogicField(0, 1, 20), "QZN-100");
    EXPECT_EQ(store.LogicField(0, 21, 20), w("Лоток"));
    // Column 151 lies past the end of the line, which gives an empty string and no error.
    EXPECT_EQ(store.LogicField(0, 151, 5), "");
}

TEST(CatalogStore, CatalogPathsMapOntoHostFiles) {
    const TempFolder dir("store");
    const fs::path root = dir / "0_TELVA";
    writeFile(root / "Text" / u8"Лотки.rtf", "{\\rtf1}");
    writeFile(root / "Picture" / "Tray.JPG", "jpeg");
    const CatalogStore store(dir.path());
    EXPECT_EQ(store.readFile(w("Text\\Лотки.rtf")), "{\\rtf1}") << "Windows-1251 names become UTF-8 names";
    // Both the folder name and the file name differ in case from "Picture\\Tray.JPG" on disk.
    EXPECT_EQ(store.readFile("picture\\tray.jpg"), "jpeg") << "letter case of Windows-authored paths";
    EXPECT_THROW(store.readFile("Text\\missing.rtf"), FileError);
    EXPECT_THROW(store.readFile("Text"), FileError) << "a folder is not a readable file";
    // Going up through the parent, including going up out of Text, rooted paths and drive letters
    // all leave the catalog. hostPath must refuse them before any file is touched.
    for (const char* escaping : {"..\\Projects\\ListNmPr", "Text\\..\\..\\x", "\\etc\\passwd", "C:\\x"}) {
        SCOPED_TRACE(escaping);
        EXPECT_THROW(store.hostPath(escaping), AppError);
    }
}

TEST(CatalogStore, MissingFileErrorNamesTheFile) {
    const TempFolder dir("store");
    // The temporary folder has no 0_TELVA at all. The error must still name the file that was
    // asked for.
    const CatalogStore store(dir.path());
    try {
        store.LoadTreeFile("Structure\\FileTVVid");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(e.message().find("FileTVVid"), std::string::npos) << e.message();
    }
}

TEST(CatalogStore, LookupsSurviveAMoveOfTheStore) {
    auto store = storeWithCodes({"A", "B", "A"});
    store.setList(List::TV_Logik1, {"L1", "  L2  ", "L1"});
    // Each lookup below runs only on the moved-to store, so whatever the lookups depend on must
    // move with it.
    const CatalogStore moved = std::move(store);
    EXPECT_EQ(moved.FindByCode("A"), 2);
    EXPECT_EQ(moved.FindNodeByCaption("name B"), 1);
    // "  L2  " loses its blanks and matches "L2". "L1" stands at 0 and 2, so the last one, 2, is
    // found.
    EXPECT_EQ(moved.findByLogicCode("L2"), 1) << "the logic code is columns 1-20 without blanks";
    EXPECT_EQ(moved.findByLogicCode("L1"), 2);
    EXPECT_EQ(moved.Entry(List::TV_Cod, 1), "B");
    EXPECT_EQ(moved.caption(0), "name A");
}

// Thousands of codes, many of them repeated, so that the look-up probes past taken slots and wraps around.
TEST(CatalogStore, FindByCodeAgreesWithAScanToTheEnd) {
    std::vector<std::string> codes;
    // Every seventh code is empty. Each other code is "C" followed by (k * 7919) mod 1500, so only
    // C0 to C1499 occur, and most of them occur several times.
    for (int k = 0; k < 5000; ++k) codes.push_back(k % 7 == 0 ? "" : "C" + std::to_string((k * 7919) % 1500));
    const auto store = storeWithCodes(codes);
    // Keys C1500 to C1599 never occur and must give nullopt. The expected answer comes from a
    // plain scan that keeps the last index.
    for (int key = 0; key < 1600; ++key) {
        const std::string code = "C" + std::to_string(key);
        std::optional<int> last;
        for (size_t k = 0; k < codes.size(); ++k)
            if (codes[k] == code) last = static_cast<int>(k);
        ASSERT_EQ(store.FindByCode(code), last) << code;
    }
}

TEST(CatalogStore, BytesKeptAsReadAreTheFilesBytesWithItsErrors) {
    const TempFolder dir("store");
    // The six bytes hold a carriage return, a NUL and a 0xff byte. The length is given explicitly
    // because the literal alone would stop at the NUL.
    const std::string bytes("a\r\n\0b\xff", 6);
    writeFile(dir / "0_TELVA" / "Structure" / "FileText.txt", bytes);
    writeFile(dir / "0_TELVA" / "Structure" / "Empty.txt", "");
    const CatalogStore store(dir.path());
    for (const char* file : {"Structure\\FileText.txt", "Structure\\Empty.txt"}) {
        SCOPED_TRACE(file);
        const auto kept = store.readBytes(file);
        // readBytes gives a buffer pointer and a size. Those bytes must equal readFile's result
        // byte for byte, and for the empty file that means size 0.
        EXPECT_EQ(std::string(kept.data.get(), kept.size), store.readFile(file));
    }
    // A missing file and a folder must both make readBytes throw the same FileError message that
    // readFile throws.
    for (const char* unreadable : {"Structure\\Missing.txt", "Structure"}) {
        SCOPED_TRACE(unreadable);
        std::string expected;
        try {
            store.readFile(unreadable);
        } catch (const FileError& e) {
            expected = e.message();
        }
        try {
            store.readBytes(unreadable);
            FAIL() << "an unreadable file gives bytes";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), expected);
        }
    }
}

// Files start-up only needs to be able to read: refused with the error reading them gives, found where
// reading finds them.
TEST(CatalogStore, ReadableFileIsRefusedOrFoundAsReadingIt) {
    const TempFolder dir("store");
    writeFile(dir / "0_TELVA" / "Structure" / "FileText.txt", "a\r\nb\r\n");
    // A folder is given a file-like name, so that readableFile must refuse it just as reading it
    // is refused.
    std::filesystem::create_directories(dir / "0_TELVA" / "Structure" / "Folder.txt");
    const CatalogStore store(dir.path());
    // The second name differs only in letter case, so readableFile must find it wherever readFile
    // does.
    for (const char* file : {"Structure\\FileText.txt", "structure\\FILETEXT.TXT", "Structure\\Missing.txt",
                             "Structure\\Folder.txt"}) {
        SCOPED_TRACE(file);
        std::optional<std::string> bytes;
        std::string refusal;
        try {
            bytes = store.readFile(file);
        } catch (const FileError& e) {
            refusal = e.message();
        }
        // If readableFile succeeds, readFile must also have succeeded, and the host path it
        // returns must read to the same bytes. If it throws, its message must equal readFile's.
        try {
            const auto host = store.readableFile(file);
            ASSERT_TRUE(bytes) << "found readable, but reading it fails";
            EXPECT_EQ(store::readWholeFile(host), *bytes);
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), refusal);
        }
    }
}
