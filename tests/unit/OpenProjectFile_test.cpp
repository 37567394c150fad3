/*
 * Tests opening a project archive that lies outside the Projects folder. The fixture holds a
 * changed, unsaved project in memory and a .bvp file with a different project.
 * beginOpenProjectFile asks about the unsaved changes, replaces the project in one undoable step,
 * names it after the file and opens the save dialog; files.confirmSave then writes it into
 * Projects or refuses the name. The tests cover cancel, undo and redo, name clashes, refusals
 * before or after the question, and file names that no project can take.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProjectRows.h"
#include "Prompters.h"
#include "TempFolder.h"
#include "core/project/OpenProjectFile.h"
#include "core/project/ProjectArchive.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/FileNames.h"

namespace brenvoll::project {
namespace {
using testing::productRow;
using text::w;
namespace fs = std::filesystem;

// The project inside the archive has two rows and one route, so both rows and routes can be
// checked after opening.
ProjectLists fileProject() {
    ProjectLists project;
    project.append(productRow("PLN-100.50", "Лоток прокатный 100х50", "12", "М", "2"));
    project.append(productRow("ZARN", "Анкер клиновой", "7,5", "Шт", "9", "на склад"));
    project.addRoute({w("Трасса 1"),
                      {.trayCode = "PLN-100.50", .length = "12"},
                      {{"PLN-100.50", "", w("Лоток прокатный 100х50"), w("М"), "12", "2"}}});
    return project;
}

class OpenProjectFileTest : public ::testing::Test {
  protected:
    OpenProjectFileTest() {
        // An empty ListNmPr gives the folder a readable name list with no names. Removing it makes
        // offering names fail, as the last case of the third test shows.
        fs::create_directories(files.dir());
        std::ofstream(files.dir() / "ListNmPr", std::ios::binary);
        // The project in memory: opened, then changed.
        project.append(productRow("B8", "Болт", "5", "Шт", "3"));
        project.setProjectName(w("Старый"));
        // The project is marked unmodified and then changed, so modified() is true and the last
        // undo step is the quantity change from 5 to 6. The tests check that both survive a
        // refused open.
        project.markUnmodified();
        project.setQuantity(0, "6");
        writeProjectArchive(file, fileProject());
    }

    // "Открыть файл…" up to the name question; the question about unsaved changes answers `discard` and
    // remembers what the project held when it was asked.
    bool begin(const fs::path& chosen, bool discard = true) {
        // The callback records the row count at the moment of asking. 1 means the in-memory
        // project was still there; 2 would mean the file's project had already come in.
        return beginOpenProjectFile(chosen, project, files, dialog, [&] {
            rowsWhenAsked.push_back(project.size());
            return discard;
        });
    }

    testing::TempFolder folder{"open-file"};
    const ProjectFiles files{folder / "Projects"};
    const fs::path file = folder / u8"Цех 2.bvp";
    ProjectLists project;
    SpecMesDialog dialog;
    testing::StrictPrompter prompter;
    std::vector<size_t> rowsWhenAsked;
};

TEST_F(OpenProjectFileTest, TheFilesProjectComesInAsOneStepAfterTheQuestionAndIsOfferedUnderTheFilesName) {
    const auto before = project.lists();
    ASSERT_TRUE(begin(file));
    EXPECT_EQ(rowsWhenAsked, std::vector<size_t>{1}) << "asked before the project was replaced";
    EXPECT_EQ(project.lists(), fileProject().lists());
    EXPECT_EQ(project.routes(), fileProject().routes()) << "the routes come with the rows";
    EXPECT_EQ(project.projectName(), w("Цех 2"));
    EXPECT_TRUE(project.modified()) << "not in Projects yet";
    EXPECT_EQ(dialog.mode(), SpecMesMode::Save);
    EXPECT_EQ(dialog.edit1(), w("Цех 2"));

    // Отмена keeps the project as it came; one undo gives back the project as it was, name and all.
    dialog.close();
    // The whole open was one undo step, so this single undo restores rows, routes and name
    // together.
    project.undo();
    EXPECT_EQ(project.lists(), before);
    EXPECT_TRUE(project.routes().empty());
    EXPECT_EQ(project.projectName(), w("Старый"));
    // Still modified, because the project was unsaved before the open.
    EXPECT_TRUE(project.modified());
    project.redo();
    EXPECT_EQ(project.lists(), fileProject().lists());

    // OK saves it into Projects under the offered name.
    ASSERT_TRUE(begin(file, true));
    // confirmSave takes the name from the dialog's edit field, which here still holds the offered
    // file name.
    files.confirmSave(project, dialog, prompter);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_FALSE(project.modified());
    EXPECT_EQ(files.readNameList(), std::vector<std::string>{w("Цех 2")});
    EXPECT_EQ(files.load(w("Цех 2")), fileProject().lists());
    EXPECT_EQ(files.loadRoutes(w("Цех 2")).routes, fileProject().routes());
}

TEST_F(OpenProjectFileTest, AProjectOfTheSameNameIsReplacedOnlyAfterTheQuestion) {
    // A project already saved under the file's name. Its TV_Kol bytes are kept to prove that a
    // declined replace writes nothing.
    files.save(w("Цех 2"), project, true);
    const std::string kept = store::readWholeFile(files.dir() / u8"Цех 2" / "TV_Kol");
    ASSERT_TRUE(begin(file));
    // The dialog offers the names already saved in Projects.
    EXPECT_EQ(dialog.names(), std::vector<std::string>{w("Цех 2")});
    // The replace question is answered no, so the save stops and the dialog stays open for another
    // name.
    prompter.queue(false);
    files.confirmSave(project, dialog, prompter);
    EXPECT_EQ(prompter.take(),
              std::vector<std::string>{"question: Проект  Цех 2  уже существует. Заменить его ? -> no"});
    EXPECT_TRUE(dialog.isOpen()) << "the name can be changed";
    EXPECT_EQ(store::readWholeFile(files.dir() / u8"Цех 2" / "TV_Kol"), kept);

    // A free name saves without a question. The project takes that name, and the name list then
    // holds both names.
    dialog.setEdit1Utf8("Цех 3");
    files.confirmSave(project, dialog, prompter);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(files.readNameList(), (std::vector<std::string>{w("Цех 2"), w("Цех 3")}));
    EXPECT_EQ(project.projectName(), w("Цех 3"));
}

TEST_F(OpenProjectFileTest, ARefusedFileADeclinedQuestionOrAnUnreadableNameListLeaveTheProjectAsItWas) {
    const fs::path broken = folder / "broken.bvp";
    std::ofstream(broken, std::ios::binary) << "not a project";
    struct Case {
        const char* name;
        fs::path file;
        bool discard;
        bool nameList;
        bool throws;
        size_t questions;
    };
    // Missing or non-project files throw before the question is asked (0 questions). Declining
    // asks once and returns false without throwing. A missing name list throws only after the
    // question was answered.
    const std::vector<Case> cases = {
        {"a file that is not a project, refused before the question", broken, true, true, true, 0},
        {"a missing file", folder / "missing.bvp", true, true, true, 0},
        {"the unsaved changes kept", file, false, true, false, 1},
        {"no name list to offer names from", file, true, false, true, 1},
    };
    const auto lists = project.lists();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rowsWhenAsked.clear();
        // The case that removes ListNmPr comes last, because the file stays removed for any case
        // after it.
        if (!c.nameList) fs::remove(files.dir() / "ListNmPr");
        bool begun = false;
        if (c.throws) {
            EXPECT_THROW(begun = begin(c.file, c.discard), FileError);
        } else {
            begun = begin(c.file, c.discard);
        }
        // Every case must leave begun false, whether begin returned or threw.
        EXPECT_FALSE(begun);
        EXPECT_EQ(rowsWhenAsked.size(), c.questions);
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_EQ(project.lists(), lists);
        EXPECT_EQ(project.projectName(), w("Старый"));
        EXPECT_TRUE(project.modified());
        // The undo must reach the user's own quantity change, so a refused open leaves no step of
        // its own in the history.
        project.undo();
        EXPECT_EQ(project.at(Column::TVW_Kol, 0), "5") << "the last step is still the user's own";
        project.redo();
    }
}

TEST_F(OpenProjectFileTest, AFileNameThatCannotNameAProjectIsOfferedAsItIsAndRefusedOnOk) {
    struct Case {
        const char* stem;
        std::string projectName;  // UTF-8
        std::string refusal;
    };
    // Three stems come in with an empty project name and are refused only when OK is pressed: one
    // the project text cannot hold, the name of the list file itself, and one starting with a
    // blank.
    const std::vector<Case> cases = {
        {"Цех 4", "Цех 4", ""},
        {"日本", "", text::toUtf8(unholdableNameMessage())},
        {"ListNmPr", "", "Имя «ListNmPr» занято списком проектов !"},
        {" Цех", "", "Имя проекта не может начинаться с пробела или табуляции !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stem);
        const fs::path named = folder / text::pathFromUtf8(std::string(c.stem) + ".bvp");
        fs::copy_file(file, named);
        ASSERT_TRUE(begin(named));
        EXPECT_EQ(project.projectName(), w(c.projectName));
        EXPECT_EQ(text::toUtf8(dialog.edit1()), text::fromUtf8(c.stem) ? c.stem : "??");
        files.confirmSave(project, dialog, prompter);
        if (c.refusal.empty()) {
            EXPECT_TRUE(prompter.take().empty());
            EXPECT_FALSE(dialog.isOpen());
        } else {
            EXPECT_EQ(prompter.take(), std::vector<std::string>{"message: " + c.refusal});
            EXPECT_TRUE(dialog.isOpen());
            // Closed so that the next case begins with no dialog open.
            dialog.close();
        }
    }
}

}  // namespace
}  // namespace brenvoll::project
