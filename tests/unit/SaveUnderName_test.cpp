/*
 * Tests saveUnderItsName, which saves a project straight under its current name when that name is
 * usable and returns whether it dealt with the save itself. The fixture creates a Projects folder
 * whose ListNmPr name list already holds "Цех 2", and a project with one product row. After a good
 * write the project is no longer modified and a new name is added to the list. An unusable name
 * returns false and leaves everything as it was. A failed write returns true, shows a message and
 * keeps the project modified.
 */
#include "core/project/SaveUnderName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProjectRows.h"
#include "Prompters.h"
#include "TempFolder.h"
#include "core/store/HostFiles.h"

namespace brenvoll::project {
namespace {
using text::w;
namespace fs = std::filesystem;

struct SaveUnderNameTest : ::testing::Test {
    brenvoll::testing::TempFolder root{"quicksave"};
    fs::path projects = root / "Projects";
    ProjectFiles files{projects};
    ProjectLists project;
    brenvoll::testing::StrictPrompter prompter;

    void SetUp() override {
        fs::create_directory(projects);
        // The file is opened in binary mode so that the CRLF is written unchanged; w gives the
        // name in the file's code page.
        std::ofstream(projects / "ListNmPr", std::ios::binary) << w("Цех 2") << "\r\n";
        project.append(brenvoll::testing::productRow("T3", "Лоток", "12", "М", "1"));
    }
    std::string nameList() const { return store::readWholeFile(projects / "ListNmPr"); }
};

TEST_F(SaveUnderNameTest, ANamedProjectIsSavedAtOnceAndListedOnce) {
    for (const char* name : {"Цех 2", "Новый"}) {
        SCOPED_TRACE(name);
        project.setProjectName(w(name));
        project.append(commentRow("x"));
        ASSERT_TRUE(project.modified());
        // The first list loaded back equals the project's TVWirt column, so the rows themselves
        // were stored.
        EXPECT_TRUE(saveUnderItsName(files, project, prompter));
        EXPECT_FALSE(project.modified());
        EXPECT_EQ(files.load(w(name))[0], project.list(Column::TVWirt));
    }
    // "Новый" is appended once, and the already listed "Цех 2" is not repeated.
    EXPECT_EQ(nameList(), w("Цех 2") + "\r\n" + w("Новый") + "\r\n") << "a listed name is not added again";
    EXPECT_TRUE(prompter.take().empty());
}

TEST_F(SaveUnderNameTest, WithoutAUsableNameTheDialogIsLeftToAsk) {
    // An empty name, the name of the list file itself and a name with a slash are all refused; the
    // caller is then left to open a dialog.
    for (const char* name : {"", "ListNmPr", "a/b"}) {
        SCOPED_TRACE(name);
        project.setProjectName(name);
        EXPECT_FALSE(saveUnderItsName(files, project, prompter));
        EXPECT_TRUE(project.modified());
    }
    EXPECT_EQ(nameList(), w("Цех 2") + "\r\n");
}

TEST_F(SaveUnderNameTest, AFailedWriteSaysSoAndKeepsTheProjectChanged) {
    project.setProjectName(w("Цех 2"));
    fs::remove(projects / "ListNmPr");
    // With a directory in place of the list file, the write fails; true still means the save was
    // dealt with, here by the message.
    fs::create_directory(projects / "ListNmPr");  // the name list cannot be read
    EXPECT_TRUE(saveUnderItsName(files, project, prompter));
    EXPECT_EQ(prompter.take(), (std::vector<std::string>{"message: Невозможно сохранить файл !"}));
    EXPECT_TRUE(project.modified());
}

}  // namespace
}  // namespace brenvoll::project
