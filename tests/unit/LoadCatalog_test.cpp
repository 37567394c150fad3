/*
 * Tests app::LoadCatalog against a temporary catalog folder. CatalogFolder writes every list file
 * the loader reads as CRLF lines, one per node; a test then overwrites or removes one file, loads
 * a CatalogStore and Pickers, and checks what each holds. Recorder records status texts, steps and
 * pauses as one event stream, so their order can be checked. Failing cases check that loading
 * throws and that lists and pickers filled before the failing file keep their contents. Other
 * cases compare the loaded store and pickers with ones built by calling the store's own file
 * loaders and search::buildPicker directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "core/app/LoadCatalog.h"
#include "core/text/Collation.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

using namespace brenvoll;
using store::List;
using text::w;
namespace fs = std::filesystem;

namespace {

// Records what the progress window and the pauses were told, in one stream of events.
struct Recorder : ProgressSink, Pause {
    // Status, step and pause events in the order they were called, so one vector shows how they
    // interleave.
    std::vector<std::string> events;
    // Sum of all pause lengths, checked separately from the individual pause events.
    int pausedMs = 0;
    // Converted to UTF-8 so that expectations can be written as plain UTF-8 literals.
    void status(std::string_view text) override { events.push_back("status " + text::toUtf8(text)); }
    void step() override { events.push_back("step"); }
    void sleepMs(int ms) override {
        pausedMs += ms;
        events.push_back("pause " + std::to_string(ms));
    }
};

// A catalog folder of n nodes, every list file present; tweak files before loading.
struct CatalogFolder {
    // Declared before app because members are initialised in declaration order and app's
    // initialiser calls folder.path().
    brenvoll::testing::TempFolder folder{"load"};
    fs::path app = folder.path();
    // Codes fill every per-node list, and the tree file gets the names with no tabs, so every node
    // is at the top level. All six text and picture sets share one placeholder path, and each node
    // has a picture count of 1.
    explicit CatalogFolder(std::vector<std::string> codes, std::vector<std::string> units) {
        std::vector<std::string> names, paths, counts;
        for (size_t i = 0; i < codes.size(); ++i) {
            names.push_back("Name " + codes[i]);
            paths.push_back("BLANK\\Text_BLANK.rtf");
            counts.push_back("1");
        }
        write("FileTreeView", names);
        for (const char* f : {"FileTVCod", "FileKod"}) write(f, codes);
        for (const char* f : {"FileTVName", "FileName"}) write(f, names);
        write("FileTVIzm", units);
        for (const char* f : {"FileTVCod1", "FileTVW", "FileTVL", "FileTVP", "FileTVVid", "FileTVVol",
                              "FileTVL1", "FileTVL2"})
            write(f, codes);
        // The first text and picture files carry no digit, for example FileText.txt, then
        // FileText2.txt up to FileText6.txt.
        for (int k = 1; k <= 6; ++k) {
            write("FileTVPT" + std::to_string(k), paths);
            write("FileTVPP" + std::to_string(k), paths);
            write(k == 1 ? "FileText.txt" : "FileText" + std::to_string(k) + ".txt", paths);
            write(k == 1 ? "FilePicture.txt" : "FilePicture" + std::to_string(k) + ".txt", paths);
        }
        write("FileTVNPict", counts);
        // These single lines give the 3 and 6 that initialPictureTabs and pictureTabSetting report
        // after a normal load.
        write("FileNFoto.txt", {"3"});
        write("FileEspecialy.txt", {"6"});
    }
    void write(const std::string& file, const std::vector<std::string>& lines) const {
        std::string bytes;
        // Every line ends with CRLF, including the last, so a list of n lines reads back as n
        // entries.
        for (const auto& l : lines) bytes += l + "\r\n";
        writeBytes(file, bytes);
    }
    void writeBytes(const std::string& file, const std::string& bytes) const {
        // Creates the folders on every call, so a test can write a file before anything else
        // exists.
        fs::create_directories(app / "0_TELVA" / "Structure");
        std::ofstream(app / "0_TELVA" / "Structure" / file, std::ios::binary) << bytes;
    }
    void remove(const std::string& file) const { fs::remove(app / "0_TELVA" / "Structure" / file); }
};

// Gives "C1000", "C1001" and so on; with n = 116 the last code is "C1115".
std::vector<std::string> numberedCodes(int n) {
    std::vector<std::string> codes;
    for (int i = 0; i < n; ++i) codes.push_back("C" + std::to_string(1000 + i));
    return codes;
}

}  // namespace

// Checks the first eight events exactly: a pause comes before the first status and another before
// the third. The test then counts six steps before the logic files' status and exactly one step
// right after it.
TEST(LoadCatalog, StatusStepsAndPausesComeInTheirFixedOrder) {
    CatalogFolder folder({"A", "B"}, {"", "Шт"});
    store::CatalogStore store(folder.app);
    search::Pickers pickers;
    Recorder rec;
    app::LoadCatalog(store, pickers, rec, rec);
    EXPECT_EQ(rec.pausedMs, 4050) << "twenty pauses of 200 ms and one of 50 ms";
    const std::vector<std::string> head = {"pause 200",
                                           "status Загрузка списка имён и кодов .......",
                                           "step",
                                           "status Загрузка структуры каталога.......",
                                           "step",
                                           "pause 200",
                                           "status Загрузка файла кодов продуктов........",
                                           "step"};
    EXPECT_EQ(std::vector<std::string>(rec.events.begin(), rec.events.begin() + head.size()), head);
    const auto logic =
        std::find(rec.events.begin(), rec.events.end(), "status Загрузка файлов логики..........");
    ASSERT_NE(logic, rec.events.end());
    EXPECT_EQ(std::count(rec.events.begin(), logic, "step"), 6)
        << "the seventh loading step (8 of 8) follows";
    EXPECT_EQ(*(logic + 1), "step");
    EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), "step"), 7);
    EXPECT_EQ(store.initialPictureTabs(), 3);
    EXPECT_EQ(store.pictureTabSetting(), 6);
    // Two nodes give two picture counts.
    EXPECT_EQ(store.list(List::TV_N_Pict).size(), 2u);
    // Index 11 is FilePicture6.txt, as the authoring test shows; it has one line per node.
    EXPECT_EQ(store.authoringList(11).size(), 2u);
}

TEST(LoadCatalog, MissingFileStopsLoadingAndKeepsWhatWasRead) {
    CatalogFolder folder({"A", "B"}, {"Шт", "Шт"});
    // The lists read before this file should be full, and those after it empty.
    folder.remove("FileTVVid");
    store::CatalogStore store(folder.app);
    search::Pickers pickers;
    Recorder rec;
    try {
        app::LoadCatalog(store, pickers, rec, rec);
        FAIL() << "a missing list file must stop the loading";
    } catch (const FileError& e) {
        EXPECT_NE(e.message().find("FileTVVid"), std::string::npos) << text::toUtf8(e.message());
    }
    // A list read before FileTVVid keeps both entries, while the two lists and both pickers
    // checked after it stay empty. This shows they are filled later in the load.
    EXPECT_EQ(store.list(List::TV_Prise).size(), 2u);
    EXPECT_TRUE(store.list(List::TV_Vid).empty());
    EXPECT_TRUE(store.list(List::TV_Volume).empty());
    EXPECT_TRUE(pickers.codes.items.empty());
    EXPECT_TRUE(pickers.names.items.empty());
}

TEST(LoadCatalog, WhatWasReadBeforeAFailingFileStays) {
    using Items = std::vector<std::string>;
    struct Case {
        const char* name;
        const char* file;
        std::optional<std::string> bytes;  // none: the file is missing
        Items codes, names;
        std::optional<int> tabs;
    };
    // The codes and names fields hold the picker items expected after the failure. A missing
    // FileTVNPict leaves both pickers full and the tabs set, so those come first. A blank third
    // line in FileKod stops the code picker after A and B, before any name is added. A third name
    // stops the name picker at index 2. One unit keeps only A in the code picker.
    const Case cases[] = {
        {"the picture counts missing after the picture tabs' setting", "FileTVNPict", std::nullopt,
         Items{"A", "B"}, Items{"Name A", "Name B"}, 3},
        {"a blank line ending the code picker's source", "FileKod", "A\r\nB\r\n\r\n", Items{"A", "B"},
         Items{}, std::nullopt},
        {"a name picker's source longer than the units", "FileName", "Name A\r\nName B\r\nName C\r\n",
         Items{"A", "B"}, Items{"Name A", "Name B"}, std::nullopt},
        {"a unit list cut short", "FileTVIzm", w("Шт\r\n"), Items{"A"}, Items{}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogFolder folder({"A", "B"}, {w("Шт"), w("Шт")});
        if (c.bytes)
            folder.writeBytes(c.file, *c.bytes);
        else
            folder.remove(c.file);
        store::CatalogStore store(folder.app);
        search::Pickers pickers;
        Recorder rec;
        EXPECT_THROW(app::LoadCatalog(store, pickers, rec, rec), AppError);
        EXPECT_EQ(pickers.codes.items, c.codes) << "the entries before the failing index stay";
        EXPECT_EQ(pickers.names.items, c.names);
        // A picker stopped by a failure selects no entry.
        EXPECT_FALSE(pickers.codes.selected || pickers.names.selected);
        EXPECT_EQ(store.initialPictureTabs(), c.tabs);
    }
}

TEST(LoadCatalog, BadSettingsAndTreeFiles) {
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        bool stops;
        std::optional<int> tabs;
    };
    // FileNFoto.txt with a first line of 3 sets the tabs, while 0, 7 or a non-number leave them
    // unset without stopping the load; an empty file stops it. A tree line two levels below its
    // predecessor stops it. A NUL byte inside a line and a 1 MB line both load.
    const Case cases[] = {
        {"first line 3", "FileNFoto.txt", "3\r\n", false, 3},
        {"first line 0", "FileNFoto.txt", "0\r\n", false, std::nullopt},
        {"first line 7", "FileNFoto.txt", "7\r\n", false, std::nullopt},
        {"first line abc", "FileNFoto.txt", "abc\r\n6\r\n", false, std::nullopt},
        {"settings without a first line", "FileNFoto.txt", "", true, std::nullopt},
        {"catalog setting without a first line", "FileEspecialy.txt", "", true, std::nullopt},
        {"too deep a tree line", "FileTVIzm", w("Шт\r\n\t\tШт\r\n"), true, std::nullopt},
        {"NUL bytes end the text", "FileTVName", std::string("a\r\nb\0junk\xff\r\n", 13), false, 3},
        {"a 1 MB line", "FileTVW", std::string(1 << 20, 'x') + "\r\n1\r\n", false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogFolder folder({"A", "B"}, {"Шт", "Шт"});
        folder.writeBytes(c.file, c.bytes);
        store::CatalogStore store(folder.app);
        search::Pickers pickers;
        Recorder rec;
        if (c.stops) {
            EXPECT_THROW(app::LoadCatalog(store, pickers, rec, rec), AppError);
        } else {
            app::LoadCatalog(store, pickers, rec, rec);
            EXPECT_EQ(store.initialPictureTabs(), c.tabs);
        }
    }
}

TEST(LoadCatalog, LoadFiguresAreOptional) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: no file
        bool folder;                       // a folder where the file should be
        size_t entries;
    };
    const Case cases[] = {
        {"a catalog without them", std::nullopt, false, 0},
        {"a catalog with them", "1,0=150 1,5=100\r\n80\r\n", false, 2},
        {"a file that cannot be read", std::nullopt, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogFolder folder({"A", "B"}, {"Шт", "Шт"});
        if (c.bytes) folder.writeBytes("FileTVNagr", *c.bytes);
        // A folder with the file's name makes the file exist but be unreadable, and it must be
        // treated like a missing file.
        if (c.folder) fs::create_directories(folder.app / "0_TELVA" / "Structure" / "FileTVNagr");
        store::CatalogStore store(folder.app);
        search::Pickers pickers;
        Recorder rec;
        app::LoadCatalog(store, pickers, rec, rec);
        EXPECT_EQ(store.list(List::TV_Nagruzka).size(), c.entries);
        EXPECT_EQ(store.list(List::TV_N_Pict).size(), 2u) << "the rest of the catalog loads as before";
    }
}

TEST(LoadCatalog, ProductListsShorterThanTheTreeFailOnlyWhereRead) {
    // Three nodes but a single unit line: FileKod's three entries outrun the unit list.
    CatalogFolder folder({"A", "B", "C"}, {"Шт", "Шт", "Шт"});
    folder.write("FileTVIzm", {"Шт"});
    store::CatalogStore store(folder.app);
    search::Pickers pickers;
    Recorder rec;
    EXPECT_THROW(app::LoadCatalog(store, pickers, rec, rec), AppError)
        << "FileKod is longer than the unit list: the picker reads past its end";
    // Index 2 is past the end of the one-entry unit list, so reading it directly throws as well.
    EXPECT_THROW(store.Entry(List::TV_Izm, 2), AppError);
}

TEST(LoadCatalog, PickersShowTheirInitialPositionsWhenLongEnough) {
    struct Case {
        int products;
        bool codeShown, nameShown;
    };
    for (const Case c : {Case{116, true, true}, Case{115, false, true}, Case{45, false, false}}) {
        SCOPED_TRACE(c.products);
        const auto codes = numberedCodes(c.products);
        CatalogFolder folder(codes, std::vector<std::string>(codes.size(), w("Шт")));
        store::CatalogStore store(folder.app);
        search::Pickers pickers;
        Recorder rec;
        app::LoadCatalog(store, pickers, rec, rec);
        EXPECT_EQ(pickers.codes.selected.has_value(), c.codeShown);
        EXPECT_EQ(pickers.names.selected.has_value(), c.nameShown);
        if (c.codeShown) {
            // In sorted order C1000 to C1115, position 115 is the last code.
            EXPECT_EQ(pickers.codes.text(), "C1115");
        }
    }
}

TEST(BuildPickers, SortedIgnoringCaseWithDuplicatesAndOnlyProducts) {
    // The blank unit at index 5 leaves its heading out of the picker. The equal keys "B", "b", "B"
    // keep their source order, so position 1 shows "B"; Latin letters sort before Cyrillic ones.
    const std::vector<std::string> source = {w("б"), "B", w("А"), "a", "b", w("заголовок"), "B"};
    const std::vector<std::string> units = {"x", "x", "x", "x", "x", "", "x"};
    const auto picker = search::buildPicker(source, units, 1);
    EXPECT_EQ(picker.items, (std::vector<std::string>{"a", "B", "b", "B", w("А"), w("б")}));
    EXPECT_EQ(picker.text(), "B");
    EXPECT_THROW(search::buildPicker(source, {"x", "x"}, 0), AppError)
        << "a source longer than the unit list";
    // Six entries have positions 0 to 5, so position 6 selects nothing.
    EXPECT_FALSE(search::buildPicker(source, units, 6).selected) << "fewer entries than the initial position";
}

// Blank and repeated codes, headings, nesting, letter case and "ё", entries out of order: the catalog read
// ahead while the windows are built must answer exactly as one filled by reading each file in place.
TEST(LoadCatalog, StoreAndPickersAreThoseOfReadingEachFileInPlace) {
    // Blank codes, the code B7 three times, and a1 and A1 that differ only in case.
    const std::vector<std::string> codes = {"",   "B7", "a1", "B7",      "",      w("Ёж-1"),
                                            "A1", "c",  "a1", w("Еж-1"), w("ел"), "B7"};
    std::vector<std::string> units;
    for (const auto& code : codes) units.push_back(code.empty() ? "" : w("Шт"));
    CatalogFolder folder(codes, units);
    // The leading tabs give the levels: sections at 0, pages at 1, names at 2, and a page at level
    // 0 at the end.
    folder.write("FileTreeView", {"Section", "\tPage", "\t\tName B7", "\t\tName a1", "\tPage", "\t\tName",
                                  "\t\tName", "Section", "\tName c", "\t\tName a1", "\tName B7", "Page"});
    // Logic records: the code is columns 1-20 without the blanks that pad it.
    folder.write("FileTVL1", {"L1", "L2", "L1" + std::string(30, ' ') + "tail", "",
                              "L3" + std::string(18, ' ') + "x", "L2   ", "L1", "", "", "", "", ""});
    store::CatalogStore loaded(folder.app);
    search::Pickers pickers;
    Recorder rec;
    app::LoadCatalog(loaded, pickers, rec, rec);

    // This reference store is filled only with the files the lookups and pickers below depend on,
    // each read by the store's own loader.
    store::CatalogStore reference(folder.app);
    reference.setTree(reference.LoadTreeFile("Structure\\FileTreeView"));
    reference.setList(List::TV_Cod, reference.loadTreeTexts("Structure\\FileTVCod"));
    reference.setList(List::TV_Logik1, reference.loadTreeTexts("Structure\\FileTVL1"));
    const store::EntryList unitList = reference.loadTreeTexts("Structure\\FileTVIzm");
    const store::EntryList codeSource = reference.LoadPlainFile("Structure\\FileKod");
    const store::EntryList nameSource = reference.LoadPlainFile("Structure\\FileName");

    ASSERT_EQ(loaded.nodeCount(), reference.nodeCount());
    for (int k = 0; k < loaded.nodeCount(); ++k) {
        SCOPED_TRACE(k);
        const auto &got = loaded.nodes()[static_cast<size_t>(k)],
                   &want = reference.nodes()[static_cast<size_t>(k)];
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.parent, want.parent);
        EXPECT_EQ(got.children, want.children);
    }
    // The keys include a blank, an absent code, "L1 " with a trailing blank and "tail" from past
    // column 20, as well as every code and node text.
    std::vector<std::string> keys = {"", "absent", "Name", "Page", "L1", "L2", "L3", "L1 ", "tail"};
    for (const auto& code : codes) keys.push_back(code);
    for (const auto& node : reference.nodes()) keys.emplace_back(node.text);
    for (const auto& key : keys) {
        SCOPED_TRACE(text::toUtf8(key));
        EXPECT_EQ(loaded.FindByCode(key), reference.FindByCode(key));
        EXPECT_EQ(loaded.FindNodeByCaption(key), reference.FindNodeByCaption(key));
        EXPECT_EQ(loaded.findByLogicCode(key), reference.findByLogicCode(key));
    }
    EXPECT_EQ(loaded.FindByCode("B7"), 11) << "the last of three nodes with the code";
    // Records 0, 2 and 6 all have the logic code "L1"; as with FindByCode, the last one is found.
    EXPECT_EQ(loaded.findByLogicCode("L1"), 6);

    const struct {
        search::Picker& picker;
        const store::EntryList& source;
        int initialPosition;
    } built[] = {{pickers.codes, codeSource, 115}, {pickers.names, nameSource, 45}};
    for (const auto& b : built) {
        const search::Picker expected = search::buildPicker(b.source, unitList, b.initialPosition);
        EXPECT_EQ(b.picker.items, std::vector<std::string>(expected.items.begin(), expected.items.end()));
        EXPECT_EQ(b.picker.selected, expected.selected);
    }
    EXPECT_EQ(loaded.list(List::TV_Izm), std::vector<std::string>(unitList.begin(), unitList.end()));
    EXPECT_EQ(loaded.list(List::ComBoxName0), std::vector<std::string>(nameSource.begin(), nameSource.end()));
}

// Nothing in the program reads the authoring files, so start-up only makes sure each one can be read: a file
// that cannot stops it with the error reading it gives, at the same place.
TEST(LoadCatalog, AuthoringFilesMustBeReadableAndAreReadWhenAsked) {
    const std::string file = "FilePicture6.txt";
    // The same check runs for a missing file and for a folder standing where the file should be.
    for (const bool folderInItsPlace : {false, true}) {
        SCOPED_TRACE(folderInItsPlace ? "a folder in its place" : "missing");
        CatalogFolder folder({"A", "B"}, {w("Шт"), w("Шт")});
        folder.remove(file);
        if (folderInItsPlace) fs::create_directories(folder.app / "0_TELVA" / "Structure" / file);
        store::CatalogStore store(folder.app);
        std::string expected;
        try {
            // The message is taken from reading the file directly, so the load must fail with
            // exactly that text.
            store.readFile("Structure\\" + file);
        } catch (const FileError& e) {
            expected = e.message();
        }
        ASSERT_FALSE(expected.empty());
        search::Pickers pickers;
        Recorder rec;
        try {
            app::LoadCatalog(store, pickers, rec, rec);
            FAIL() << "an unreadable authoring file must stop the loading";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), expected);
        }
        EXPECT_EQ(store.list(List::TV_N_Pict).size(), 2u) << "what was read before it stays";
        // Index 10 holds the authoring file read just before FilePicture6.txt.
        EXPECT_EQ(store.authoringList(10).size(), 2u) << "the authoring files before it are set";
    }

    CatalogFolder folder({"A", "B"}, {w("Шт"), w("Шт")});
    store::CatalogStore store(folder.app);
    search::Pickers pickers;
    Recorder rec;
    app::LoadCatalog(store, pickers, rec, rec);
    // The file is written only after LoadCatalog returns, so these lines can come only from a read
    // made when authoringList is called.
    folder.write(file, {"one", "two", "three"});
    EXPECT_EQ(store.authoringList(11), (std::vector<std::string>{"one", "two", "three"}));
}

// The pickers list their entries in a stable sort by the reading order's key, however the source is ordered.
TEST(BuildPickers, OrderIsAStableSortByTheCollationKey) {
    std::vector<std::string> shuffled;
    const std::string letters[] = {"a", "A", "b", w("е"), w("Ё"), w("ё"), w("Е"), "1", " ", w("я")};
    // Strides of 7, 13 and 3 over ten letters give 2000 three-letter strings with many repeats, in
    // no sorted order.
    for (int k = 0; k < 2000; ++k)
        shuffled.push_back(letters[(k * 7) % 10] + letters[(k * 13) % 10] + letters[(k * 3) % 10]);
    struct Case {
        const char* name;
        std::vector<std::string> source;
    };
    const Case cases[] = {
        {"already in order, with equals", {"a", "A", "a", "b", "B", w("е"), w("ё"), w("Е")}},
        {"reversed", {w("я"), w("ё"), w("е"), "b", "a", "1"}},
        {"ё before е where only they differ", {w("ёж"), w("еж"), w("Ёж"), w("Еж")}},
        {"shorter first", {"ab", "a", "abc", "A"}},
        {"many, shuffled", shuffled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> units;
        // Every fifth entry, starting at index 3, gets a blank unit and must be left out of the
        // picker.
        for (size_t i = 0; i < c.source.size(); ++i) units.push_back(i % 5 == 3 ? "" : "x");
        std::vector<std::string> expected;
        for (size_t i = 0; i < c.source.size(); ++i)
            if (!units[i].empty()) expected.push_back(c.source[i]);
        // The expected order is built independently, with a stable sort on collationKey, so equal
        // keys keep their source order.
        std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
            return text::collationKey(a) < text::collationKey(b);
        });
        EXPECT_EQ(search::buildPicker(c.source, units, 0).items, expected);
    }
}
