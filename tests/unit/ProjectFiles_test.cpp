/*
 * Drives ProjectFiles through its open, save and delete flows against a temporary Projects folder
 * that holds the ListNmPr name list and one subfolder per project. Each flow runs in a fixed
 * order: a begin call fills SpecMesDialog from ListNmPr, the test types or picks a name and queues
 * answers on the StrictPrompter, and then a confirm call does the work. Tests then check the files
 * on disk, the exact bytes of the name list, whether the dialog is open, and the lines the
 * prompter recorded. Names are typed as UTF-8 and compared in ListNmPr through w.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "ProjectRows.h"
#include "Prompters.h"
#include "TempFolder.h"
#include "core/project/ProjectFiles.h"
#include "core/store/HostFiles.h"
#include "core/store/platform/Platform.h"
#include "core/text/Errors.h"
#include "core/text/FileNames.h"

namespace brenvoll::project {
namespace {
using testing::productRow;
using text::w;
namespace fs = std::filesystem;

class ProjectFilesTest : public ::testing::Test {
  protected:
    // Every test starts with an empty name list, because each begin call throws FileError when
    // ListNmPr is missing (see MissingNameListStopsBeforeTheDialog).
    void SetUp() override {
        fs::create_directory(root / "Projects");
        writeFile(root / "Projects" / "ListNmPr", "");
    }

    // Binary mode keeps \r\n and NUL bytes unchanged. The temporary stream is flushed and closed
    // at the end of the statement, so the file is complete before the next line reads it.
    static void writeFile(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readFile(const fs::path& path) { return store::readWholeFile(path); }
    // Raw bytes, so that line endings and any bytes the reader skips can be compared exactly.
    std::string nameList() const { return readFile(root / "Projects" / "ListNmPr"); }
    // File names are collected as UTF-8 into a set, so checks ignore order and catch any leftover
    // scratch or stray folder.
    std::set<std::string> entries(const fs::path& dir) const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.insert(text::utf8FromPath(e.path().filename()));
        return names;
    }

    // Three rows with a comment row between two products. The note "  слово" starts with blanks,
    // which a save and reopen drops.
    void fillSample() {
        project.clear();
        project.append(productRow("T3", "Лоток", "12", "М", "1", "  слово"));
        project.append(commentRow(w("Этаж 2")));
        project.append(productRow("B8", "Болт", "5", "Шт", "3"));
    }
    // "Сохранить" with a typed name (UTF-8) and the answers to the questions it asks.
    void saveAs(const std::string& utf8Name, std::initializer_list<bool> answers = {}) {
        // beginSave must come first because it opens and fills the dialog. Answers are queued
        // before confirmSave, which may ask while it runs; an empty list means no question is
        // expected.
        files.beginSave(dialog, project);
        dialog.setEdit1Utf8(utf8Name);
        for (bool yes : answers) prompter.queue(yes);
        files.confirmSave(project, dialog, prompter);
    }
    // pick takes an index, so the name is looked up in the dialog's list first. A failed ASSERT
    // returns only from this helper, and the calling test carries on.
    void pickName(const std::string& utf8Name) {
        const auto& names = dialog.names();
        auto it = std::find(names.begin(), names.end(), w(utf8Name));
        ASSERT_NE(it, names.end()) << utf8Name;
        dialog.pick(static_cast<size_t>(it - names.begin()));
    }
    void openByName(const std::string& utf8Name) {
        files.beginOpen(dialog);
        pickName(utf8Name);
        files.confirmOpen(project, dialog, prompter);
    }
    // Answers "Да" to the question that names the project.
    void deleteByName(const std::string& utf8Name) {
        files.beginDelete(dialog);
        pickName(utf8Name);
        prompter.queue(true);
        files.confirmDelete(dialog, prompter);
    }

    // Members are initialized in declaration order: root needs folder, and files needs root.
    testing::TempFolder folder{"projects"};
    const fs::path root = folder.path();
    ProjectFiles files{root / "Projects"};
    ProjectLists project;
    SpecMesDialog dialog;
    testing::StrictPrompter prompter;
};

TEST_F(ProjectFilesTest, SaveOpenRoundTripDropsLeadingBlanks) {
    fillSample();
    saveAs("Объект 1");
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_FALSE(project.modified());
    // Each listed name takes one line ending in \r\n.
    EXPECT_EQ(nameList(), w("Объект 1") + "\r\n");
    const fs::path folder = root / "Projects" / u8"Объект 1";
    // TV_Kol keeps one line per row, so the comment row between the two quantities appears as the
    // dashed line.
    EXPECT_EQ(readFile(folder / "TV_Kol"), "12\r\n--------------\r\n5\r\n");
    EXPECT_EQ(entries(root / "Projects"), (std::set<std::string>{"ListNmPr", "Объект 1"}))
        << "no scratch left";

    const auto saved = project.lists();
    // Closing clears the rows and the name and leaves the project unmodified.
    closeProject(project);
    EXPECT_TRUE(project.empty());
    EXPECT_EQ(project.projectName(), "");
    EXPECT_FALSE(project.modified());

    openByName("Объект 1");
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(project.projectName(), w("Объект 1"));
    EXPECT_FALSE(project.modified());
    auto expected = saved;
    // Only the note column differs after reopening: "  слово" comes back as "слово", and the other
    // two rows' notes stay empty.
    expected[static_cast<size_t>(Column::TVW_Prim)] = {w("слово"), "", ""};
    EXPECT_EQ(project.lists(), expected) << "equal entry for entry except leading blanks";
}

TEST_F(ProjectFilesTest, EmptyProjectAndEmptyNameAndNoSelection) {
    // An empty name is ignored without a message: the dialog stays open and nothing is listed.
    saveAs("");
    EXPECT_TRUE(dialog.isOpen()) << "an empty name does nothing";
    EXPECT_EQ(nameList(), "");
    dialog.close();

    saveAs("Пустой");
    // A project with no rows still gets all eight files, each one empty.
    for (const char* file :
         {"TVSumm", "TV_Name", "TV_Kol", "TV_Cod", "TV_Cod1", "TV_Izm", "TV_Index", "TV_Prim"})
        EXPECT_EQ(readFile(root / "Projects" / u8"Пустой" / file), "") << file;

    fillSample();
    files.beginOpen(dialog);
    // Nothing was picked, so confirmOpen only closes the dialog, and the three rows from
    // fillSample stay.
    files.confirmOpen(project, dialog, prompter);
    EXPECT_FALSE(dialog.isOpen()) << "open without a selection closes the dialog";
    EXPECT_EQ(project.size(), 3u);
}

TEST_F(ProjectFilesTest, ReplaceAsksForEveryEqualEntryAndTheLastAnswerDecides) {
    fillSample();
    saveAs("P");
    const std::string firstKol = readFile(root / "Projects" / "P" / "TV_Kol");
    project.setQuantity(0, "99");

    // Quantity 12 was changed to 99. Answering no keeps the dialog open with the typed name,
    // leaves the old TV_Kol and keeps the project modified.
    saveAs("P", {false});
    EXPECT_TRUE(dialog.isOpen()) << "No leaves the dialog open";
    EXPECT_EQ(dialog.edit1(), "P");
    EXPECT_EQ(prompter.take(),
              std::vector<std::string>{"question: Проект  P  уже существует. Заменить его ? -> no"});
    EXPECT_EQ(readFile(root / "Projects" / "P" / "TV_Kol"), firstKol);
    EXPECT_TRUE(project.modified());
    dialog.close();

    saveAs("P", {true});
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(readFile(root / "Projects" / "P" / "TV_Kol"), "99\r\n--------------\r\n5\r\n");
    EXPECT_EQ(nameList(), "P\r\n") << "the name list stays as it was";

    // P is now listed twice, so confirmSave asks once per matching entry and only the last answer
    // counts. Answering {yes, no} keeps the earlier "99", so the file starts with 9; answering
    // {no, yes} writes "7".
    writeFile(root / "Projects" / "ListNmPr", "P\r\nP\r\n");
    prompter.take();
    struct Case {
        bool first, second;
        bool replaced;
    };
    for (const auto& c : {Case{true, false, false}, Case{false, true, true}}) {
        project.setQuantity(0, c.replaced ? "7" : "8");
        saveAs("P", {c.first, c.second});
        EXPECT_EQ(prompter.take().size(), 2u);
        EXPECT_EQ(readFile(root / "Projects" / "P" / "TV_Kol").substr(0, 1), c.replaced ? "7" : "9");
        dialog.close();
    }
}

TEST_F(ProjectFilesTest, DeleteRemovesFolderAndEntryAndStaysOpen) {
    fillSample();
    saveAs("A");
    saveAs("B");
    saveAs("C");
    // B stays in ListNmPr with no folder behind it.
    fs::remove_all(root / "Projects" / "B");  // removed by hand
    // After a delete the dialog stays open with the shortened list, ready for the next pick.
    deleteByName("A");
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.names(), (std::vector<std::string>{"B", "C"}));
    pickName("B");
    prompter.queue(true);
    // Deleting B, whose folder is already gone, still removes its entry from the dialog and from
    // ListNmPr.
    files.confirmDelete(dialog, prompter);
    EXPECT_EQ(dialog.names(), std::vector<std::string>{"C"});
    EXPECT_EQ(nameList(), "C\r\n");
    EXPECT_EQ(entries(root / "Projects"), (std::set<std::string>{"ListNmPr", "C"}));
    EXPECT_EQ(project.size(), 3u) << "the open project is not touched";
}

TEST_F(ProjectFilesTest, UnusableNamesAreRefusedBeforeAnythingIsWritten) {
    fillSample();
    // Each case is refused with one "message: " line before any folder or list entry is written.
    // Refused names include leading blanks, path separators, dot names, the list file's own name,
    // a control character and 256-byte names.
    const std::string cases[] = {" lead",
                                 "\tlead",
                                 "a/b",
                                 "a\\b",
                                 ".",
                                 "..",
                                 "ListNmPr",
                                 "a\x01z",
                                 std::string(256, 'x'),
                                 [] {
                                     std::string s;
                                     // "ж" takes 2 bytes in UTF-8, so 128 of them make 256 bytes.
                                     for (int i = 0; i < 128; ++i) s += "ж";  // 256 bytes as a file name
                                     return s;
                                 }(),
                                 "日本"};
    for (const auto& name : cases) {
        SCOPED_TRACE(name);
        saveAs(name);
        const auto shown = prompter.take();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind("message: ", 0), 0u) << shown[0];
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_EQ(entries(root / "Projects"), std::set<std::string>{"ListNmPr"});
        EXPECT_EQ(nameList(), "");
        dialog.close();
    }
    std::string longest;
    // 127 × 2 bytes plus "x" makes 255 bytes, the longest name accepted.
    for (int i = 0; i < 127; ++i) longest += "ж";
    saveAs(longest + "x");
    EXPECT_TRUE(prompter.take().empty());
    EXPECT_TRUE(fs::is_directory(root / "Projects" / text::pathFromUtf8(longest + "x")))
        << "255 bytes are allowed";
}

TEST_F(ProjectFilesTest, NamesWindowsCannotStoreAreRefusedEverywhere) {
    fillSample();
    // Three distinct messages cover reserved characters, a trailing dot or space, and device
    // names. Only the prompter text tells the cases apart.
    const std::string characters =
        "message: Имя проекта не может содержать символы «:», «*», «?», «\"», «<», «>» и «|» !";
    const std::string ending = "message: Имя проекта не может оканчиваться точкой или пробелом !";
    const std::string device =
        "message: Имена CON, PRN, AUX, NUL, COM1–COM9 и LPT1–LPT9 заняты устройствами Windows !";
    struct Case {
        std::string name;  // UTF-8, as typed
        std::string shown;
    };
    // Device names match in any letter case and also before the first dot, as "Nul.txt" and
    // "aux.tar.gz" show. "PRN." gets the ending message, so the ending is checked first.
    // "listnmpr" matches the list file without regard to case.
    const Case cases[] = {
        {"Этаж:2", characters}, {"a*", characters},
        {"что?", characters},   {"\"Цех\"", characters},
        {"a<b", characters},    {"a>b", characters},
        {"a|b", characters},    {"Цех.", ending},
        {"Цех ", ending},       {"...", ending},
        {"CON", device},        {"con", device},
        {"Nul.txt", device},    {"aux.tar.gz", device},
        {"COM1", device},       {"lpt9", device},
        {"PRN.", ending},       {"listnmpr", "message: Имя «ListNmPr» занято списком проектов !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saveAs(c.name);
        EXPECT_EQ(prompter.take(), std::vector<std::string>{c.shown});
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_EQ(entries(root / "Projects"), std::set<std::string>{"ListNmPr"}) << "nothing is written";
        dialog.close();
    }
    // Near misses are ordinary names.
    for (const char* name : {"CONSOLE", "COM0", "COM10", "LPT", "AUXILIARY.txt", "Цех.2", ".Цех", "Этаж 2"}) {
        SCOPED_TRACE(name);
        saveAs(name);
        EXPECT_TRUE(prompter.take().empty());
        EXPECT_TRUE(fs::is_directory(root / "Projects" / text::pathFromUtf8(name)));
    }
}

TEST_F(ProjectFilesTest, NamesThatDifferInLetterCaseOnlyAreOneProject) {
    fillSample();
    saveAs("Цех Ёлки");
    // The Z9 row is added after the first save, so TV_Cod shows whether a later save replaced the
    // files.
    project.append(productRow("Z9", "Болт", "1", "Шт", "1"));
    struct Case {
        const char* typed;
        bool replace;
    };
    // Both typed spellings match the listed "Цех Ёлки", including the Ё/ё pair. The first is
    // answered no and the second yes.
    for (const Case& c : {Case{"цех ёлки", false}, Case{"ЦЕХ ЁЛКИ", true}}) {
        SCOPED_TRACE(c.typed);
        saveAs(c.typed, {c.replace});
        EXPECT_EQ(prompter.take(),
                  std::vector<std::string>{"question: Проект  Цех Ёлки  уже существует. Заменить его ? -> " +
                                           std::string(c.replace ? "yes" : "no")})
            << "the listed project is named";
        EXPECT_EQ(nameList(), w("Цех Ёлки") + "\r\n") << "one project, listed once";
        EXPECT_EQ(entries(root / "Projects"), (std::set<std::string>{"ListNmPr", "Цех Ёлки"}));
        dialog.close();
    }
    EXPECT_EQ(project.projectName(), w("Цех Ёлки")) << "saved under the listed spelling";
    EXPECT_NE(readFile(root / "Projects" / u8"Цех Ёлки" / "TV_Cod").find("Z9"), std::string::npos)
        << "the answer yes replaced the listed project";
}

TEST_F(ProjectFilesTest, ListedNamesNeverReachOutsideProjects) {
    // Files a careless open or delete of ".." would read or remove.
    for (const char* file :
         {"TVSumm", "TV_Name", "TV_Kol", "TV_Cod", "TV_Cod1", "TV_Izm", "TV_Index", "TV_Prim"}) {
        // Decoy files sit in root and in elsewhere, so an open or delete that leaves Projects
        // would read or remove them.
        writeFile(root / file, "x\r\n");
        fs::create_directories(root / "elsewhere");
        writeFile(root / "elsewhere" / file, "x\r\n");
    }
    // Where no link can be made, a name of a missing folder stands in its place.
    if (platform::canMakeLinks())
        fs::create_directory_symlink(root / "elsewhere", root / "Projects" / "link");
    // Listed names that point upward, at the list file, or through the link.
    writeFile(root / "Projects" / "ListNmPr", "..\r\nsub/..\r\nListNmPr\r\nlink\r\n");
    fillSample();
    const auto before = project.lists();

    for (const char* name : {"..", "link"}) {
        SCOPED_TRACE(name);
        // Each open is refused with one "error: " line. The lists stay unchanged and the dialog
        // stays open.
        openByName(name);
        const auto shown = prompter.take();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind("error: ", 0), 0u) << shown[0];
        EXPECT_EQ(project.lists(), before);
        EXPECT_TRUE(dialog.isOpen());
        dialog.close();
    }

    // deleteByName answers yes to every question. Only the list entries go; root and elsewhere
    // keep every file.
    for (const char* name : {"..", "sub/..", "ListNmPr", "link"}) deleteByName(name);
    EXPECT_TRUE(dialog.names().empty());
    EXPECT_EQ(nameList(), "");
    EXPECT_EQ(entries(root), (std::set<std::string>{"Projects", "elsewhere", "TVSumm", "TV_Name", "TV_Kol",
                                                    "TV_Cod", "TV_Cod1", "TV_Izm", "TV_Index", "TV_Prim"}));
    EXPECT_EQ(entries(root / "elsewhere").size(), 8u) << "a linked folder is not followed";
}

TEST_F(ProjectFilesTest, FilesLinkedOutOfProjectsAreNotRead) {
    if (!platform::canMakeLinks()) GTEST_SKIP() << "this system makes no links for an ordinary user";
    fillSample();
    saveAs("P");
    const fs::path folder = root / "Projects" / "P";
    writeFile(root / "secret", "1\r\n2\r\n3\r\n");
    fs::remove(folder / "TV_Prim");
    // TV_Prim now points out of Projects to a three-line file.
    fs::create_symlink(root / "secret", folder / "TV_Prim");
    ProjectLists other;
    files.beginOpen(dialog);
    pickName("P");
    files.confirmOpen(other, dialog, prompter);
    const auto shown = prompter.take();
    ASSERT_EQ(shown.size(), 1u);
    // The refusal names the offending file, and the target lists stay empty.
    EXPECT_NE(shown[0].find("TV_Prim"), std::string::npos) << shown[0];
    EXPECT_TRUE(other.empty());

    fs::remove(folder / "TV_Prim");
    // A relative link to a sibling in the same folder. The dialog is still open with P picked
    // after the refusal, so confirmOpen runs again without beginOpen.
    fs::create_symlink("TV_Kol", folder / "TV_Prim");
    files.confirmOpen(other, dialog, prompter);
    EXPECT_TRUE(prompter.take().empty()) << "a link that stays inside Projects is followed";
    // TV_Prim is read through the link, so it yields the same list as TV_Kol.
    EXPECT_EQ(other.list(Column::TVW_Prim), other.list(Column::TVW_Kol));
}

TEST_F(ProjectFilesTest, OpenKeepsListsInStepOrRefuses) {
    fillSample();
    saveAs("P");
    const fs::path folder = root / "Projects" / "P";
    struct Case {
        const char* name;
        void (*spoil)(const fs::path&);
        const char* file;
    };
    // Each case breaks one file so that the lists no longer match row for row, and the refusal
    // must name that file.
    const Case cases[] = {
        {"a missing file", [](const fs::path& f) { fs::remove(f / "TV_Prim"); }, "TV_Prim"},
        {"a line too many", [](const fs::path& f) { std::ofstream(f / "TV_Kol", std::ios::app) << "1\r\n"; },
         "TV_Kol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // P already exists, so yes rewrites a clean folder before each spoil.
        saveAs("P", {true});
        c.spoil(folder);
        ProjectLists other;
        // One comment row stands for the open project, which a refused open must keep.
        other.append(commentRow("keep"));
        // Discards the replace question from the save above.
        prompter.take();
        files.beginOpen(dialog);
        pickName("P");
        files.confirmOpen(other, dialog, prompter);
        const auto shown = prompter.take();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind("error: ", 0), 0u) << shown[0];
        EXPECT_NE(shown[0].find(c.file), std::string::npos) << shown[0];
        EXPECT_EQ(other.size(), 1u);
        EXPECT_TRUE(dialog.isOpen());
        dialog.close();
    }
}

TEST_F(ProjectFilesTest, InterruptedSaveLeavesTheOldOrTheNewProject) {
    fillSample();
    saveAs("P");
    const auto saved = project.lists();
    const fs::path folder = root / "Projects" / "P";

    // Stopped after the old folder was moved away, before the new one came in.
    fs::create_directory(files.scratchFolder("new", "P"));
    writeFile(files.scratchFolder("new", "P") / "TVSumm", "half");
    fs::rename(folder, files.scratchFolder("old", "P"));
    project.clear();
    // Opening P finds the previous project with no message, and afterwards only ListNmPr and P
    // remain, so both scratch folders are gone.
    openByName("P");
    EXPECT_TRUE(prompter.take().empty());
    EXPECT_EQ(project.list(Column::TVW_Cod), saved[static_cast<size_t>(Column::TVW_Cod)]);
    EXPECT_EQ(entries(root / "Projects"), (std::set<std::string>{"ListNmPr", "P"}));

    // Stopped while the new folder was written: the next save starts afresh.
    fs::create_directory(files.scratchFolder("new", "P"));
    project.setQuantity(0, "24");
    saveAs("P", {true});
    EXPECT_EQ(readFile(folder / "TV_Kol").substr(0, 4), "24\r\n");
    EXPECT_EQ(entries(root / "Projects"), (std::set<std::string>{"ListNmPr", "P"}));
}

TEST_F(ProjectFilesTest, FailedSavesKeepWhatWasThereAndSayWhich) {
    fillSample();
    // Replace, where the name is taken by a plain file: it is neither moved nor overwritten.
    writeFile(root / "Projects" / "F", "keep");
    writeFile(root / "Projects" / "ListNmPr", "F\r\n");
    saveAs("F", {true});
    EXPECT_EQ(prompter.take(),
              (std::vector<std::string>{"question: Проект  F  уже существует. Заменить его ? -> yes",
                                        "message: Невозможно сохранить файл !"}));
    // The dialog closes, the file keeps "keep", and the project stays modified because nothing was
    // saved.
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(readFile(root / "Projects" / "F"), "keep");
    EXPECT_TRUE(project.modified());

    // New, where the name list cannot be replaced: it stays as it was, and no folder of the name appears.
    files.setStepObserver([](const fs::path& touched) {
        if (touched.filename() == "ListNmPr") throw FileError("disk full");
    });
    saveAs("N");
    EXPECT_EQ(prompter.take(), std::vector<std::string>{"message: Невозможно сохранить файл  !"});
    EXPECT_EQ(nameList(), "F\r\n");
    // No N folder is left, and the list still holds only F.
    EXPECT_EQ(entries(root / "Projects"), (std::set<std::string>{"ListNmPr", "F"}));
}

TEST_F(ProjectFilesTest, NameListKeepsWhatItsReaderPassesOver) {
    fillSample();
    saveAs("P1");
    // Eight bytes starting with NUL, which the name reader passes over.
    const std::string unread = std::string("\0Other\r\n", 8);
    // A lone \r and a lone \n both end lines, and the leading blanks of "  Indented" are trimmed
    // when read.
    writeFile(root / "Projects" / "ListNmPr", "P1\r  Indented\n" + unread);

    openByName("P1");
    EXPECT_EQ(nameList(), "P1\r  Indented\n" + unread) << "opening leaves the list as it is";
    saveAs("P2");
    // Traced: "P1\r  Indented\n" + unread becomes "P1\r  Indented\nP2\r\n" + unread.
    EXPECT_EQ(nameList(), "P1\r  Indented\nP2\r\n" + unread) << "a new name comes after the last one read";
    deleteByName("P1");
    EXPECT_EQ(dialog.names(), (std::vector<std::string>{"Indented", "P2"}));
    // Only "P1\r" is removed. The other lines keep their original bytes and line endings.
    EXPECT_EQ(nameList(), "  Indented\nP2\r\n" + unread) << "only the deleted name's line goes";
}

TEST_F(ProjectFilesTest, MissingNameListStopsBeforeTheDialog) {
    fs::remove(root / "Projects" / "ListNmPr");
    EXPECT_THROW(files.beginOpen(dialog), FileError);
    EXPECT_THROW(files.beginSave(dialog, project), FileError);
    EXPECT_THROW(files.beginDelete(dialog), FileError);
    // Every begin call throws before the dialog opens.
    EXPECT_FALSE(dialog.isOpen());
}

TEST_F(ProjectFilesTest, DialogModesShowTheirControls) {
    writeFile(root / "Projects" / "ListNmPr", "A\r\n  B\r\n");
    // Edit1 is expected to start with this name.
    project.setProjectName("A");
    files.beginSave(dialog, project);
    EXPECT_EQ(dialog.names(), (std::vector<std::string>{"A", "B"})) << "the list is read flat";
    EXPECT_EQ(dialog.edit1(), "A") << "Edit1 starts with the open project's name";
    // Picking a listed name copies it into Edit1.
    dialog.pick(1);
    EXPECT_EQ(dialog.edit1(), "B");
    std::vector<std::string> shown;
    for (const auto& c : dialog.controls.names())
        if (dialog.visible(c)) shown.push_back(c);
    // Exactly these five controls are visible in save mode, in the order of
    // dialog.controls.names().
    EXPECT_EQ(shown,
              (std::vector<std::string>{"TV_Name_Project", "Label2", "Edit1", "OK_Save", "But_Cancel"}));
    dialog.close();
    // Closing the dialog empties its list.
    EXPECT_TRUE(dialog.names().empty());
    files.beginDelete(dialog);
    EXPECT_TRUE(dialog.visible("But_IsmKol"));
    EXPECT_FALSE(dialog.visible("Edit1"));
    EXPECT_THROW(dialog.visible("Edit2"), controls::UnknownControl) << "a name the dialog lacks is an error";
}

TEST_F(ProjectFilesTest, EachModeTakesTheKeyboardWhereItsFlowGoesOn) {
    writeFile(root / "Projects" / "ListNmPr", "A\r\n");
    using Button = std::optional<std::string_view>;
    struct Case {
        const char* mode;
        std::function<void()> begin;
        std::optional<std::string> focus;
        Button enter;        // the button Enter presses
        Button doubleClick;  // the button a double-click on a name presses
    };
    // There is no ProjectFiles call for quantity mode, so the dialog is set up directly; metres
    // decides which entry control is shown.
    const auto quantity = [this](bool metres) {
        dialog.show(SpecMesMode::Quantity);
        dialog.showQuantityControls(metres);
    };
    const Case cases[] = {
        {"open", [this] { files.beginOpen(dialog); }, "TV_Name_Project", "OK_Open", "OK_Open"},
        {"save", [this] { files.beginSave(dialog, project); }, "Edit1", "OK_Save", {}},
        {"delete", [this] { files.beginDelete(dialog); }, "TV_Name_Project", {}, {}},
        {"count", [&] { quantity(false); }, "Ed_IzmKol", "OK_Kol", {}},
        {"metres", [&] { quantity(true); }, "Mask_IzmKol", "OK_Kol", {}},
    };
    // Each mode is checked for the control that takes focus, the button Enter presses and the
    // button a double-click presses.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        c.begin();
        EXPECT_EQ(dialog.controls.takeFocus(), c.focus) << "typing goes where the mode is typed into";
        EXPECT_EQ(dialog.defaultButton(), c.enter);
        if (c.enter) {
            EXPECT_TRUE(dialog.visible(*c.enter)) << "Enter presses a button the mode shows";
        }
        EXPECT_EQ(dialog.nameDoubleClickButton(), c.doubleClick);
        // Quantity controls are hidden after each case so they do not carry into the next mode.
        dialog.hideQuantityControls();
        dialog.close();
        EXPECT_EQ(dialog.defaultButton(), Button()) << "closed";
    }
}

}  // namespace
}  // namespace brenvoll::project
