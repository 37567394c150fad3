// Undo and redo of project changes: every list and the name come back exactly, the changed state follows
// the saved one, and a step keeps only the rows it changed.
#include <gtest/gtest.h>

#include <functional>

#include "ProjectRows.h"
#include "core/project/ProjectFiles.h"
#include "core/project/ProjectHistory.h"
#include "core/project/ProjectLists.h"
#include "core/project/RowEditing.h"
#include "core/text/Cp1251.h"

namespace brenvoll::project {
namespace {

using testing::productRow;

// Five rows with a comment and a note, as a saved project opened under a name.
ProjectLists sampleProject() {
    ProjectLists project;
    // Rows 0 and 4 share the code A1, so the code-index check after each redo starts from two
    // matching rows.
    project.append(productRow("A1", "Лоток", "12", "М", "3", "у окна"));
    project.append(productRow("B2", "Крышка", "6", "М", "4"));
    project.append(commentRow(text::w("второй этаж")));
    project.append(productRow("C3", "Болт", "40", "Шт", "7"));
    project.append(productRow("A1", "Лоток", "3", "М", "3"));
    project.setProjectName(text::w("Цех 2"));
    // Marked unmodified after the name is set, so every case starts from a saved state and one
    // undo must bring modified() back to false.
    project.markUnmodified();
    return project;
}

TEST(ProjectHistory, EveryChangeIsUndoneAndRedoneExactly) {
    struct Case {
        const char* name;
        // The change also gets an EditingState because cut, paste and comments keep their
        // clipboard row and comment text there.
        std::function<void(ProjectLists&, EditingState&)> change;
    };
    const Case cases[] = {
        {"add at the end",
         [](ProjectLists& p, EditingState&) { p.append(productRow("D4", "Гайка", "5", "Шт", "8")); }},
        {"delete a row",
         [](ProjectLists& p, EditingState&) {
             p.select(1);
             deleteRow(p);
         }},
        {"cut and paste",
         [](ProjectLists& p, EditingState& e) {
             // Row 0 goes to the clipboard in e, and pasting with row 2 current puts it back
             // elsewhere, so this one step both removes and inserts a row.
             p.select(0);
             cutRow(p, e);
             p.select(2);
             pasteRow(p, e);
         }},
        {"change a quantity", [](ProjectLists& p, EditingState&) { p.setQuantity(3, "41"); }},
        {"a note", [](ProjectLists& p, EditingState&) { p.setNote(1, text::w("срочно")); }},
        {"a comment",
         [](ProjectLists& p, EditingState& e) {
             p.select(1);
             openCommentPanel(e);
             setCommentText(e, text::w("подвал"));
             addComment(p, e);
         }},
        {"everything replaced (a summing, an open)",
         [](ProjectLists& p, EditingState&) {
             // Every list loses its last entry, so all of them keep the same length; replaceAll
             // refuses uneven lists.
             auto lists = p.takeAll();
             for (auto& list : lists) list.pop_back();
             p.replaceAll(std::move(lists));
             // The name changes in the same step, so undo must bring the name back along with the
             // lists.
             p.setProjectName(text::w("Другой"));
         }},
        {"emptied and filled again (a finish that deletes the rows)",
         [](ProjectLists& p, EditingState&) {
             // Clearing and refilling happen inside one step: undo must restore all five rows, not
             // the empty state in between.
             p.clear();
             p.append(productRow("Z9", "Суппорт", "9", "Шт", "11"));
         }},
        {"closed", [](ProjectLists& p, EditingState&) { closeProject(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectLists project = sampleProject();
        EditingState editing;
        const auto before = project.lists();
        const std::string nameBefore = project.projectName();
        {
            // Everything the change does inside this scope is checked below as one step: a single
            // undo must reach the saved state.
            const ProjectStep step(project);
            c.change(project, editing);
        }
        const auto after = project.lists();
        const std::string nameAfter = project.projectName();
        ASSERT_TRUE(project.canUndo());

        project.undo();
        EXPECT_EQ(project.lists(), before) << "all eight lists as they were";
        EXPECT_EQ(project.projectName(), nameBefore);
        EXPECT_FALSE(project.modified()) << "back to what was saved: the change was one step";

        project.redo();
        EXPECT_EQ(project.lists(), after);
        EXPECT_EQ(project.projectName(), nameAfter);
        EXPECT_FALSE(project.canRedo());
        // after[1] is taken as the code list. Counting A1 there after the redo checks that
        // rowsWithCode is rebuilt when history replays, not only on direct edits.
        EXPECT_EQ(project.rowsWithCode("A1").size(),
                  static_cast<size_t>(std::count(after[1].begin(), after[1].end(), "A1")))
            << "the code index follows the rows";
    }
}

TEST(ProjectHistory, TheChangedStateFollowsTheSavedOne) {
    ProjectLists project = sampleProject();
    // Each setNote made outside a ProjectStep is its own undo step, so two undos are needed below
    // to reach the saved rows.
    project.setNote(0, "x");
    project.setNote(0, "y");
    EXPECT_TRUE(project.modified());
    project.undo();
    project.undo();
    EXPECT_FALSE(project.modified());
    project.redo();
    EXPECT_TRUE(project.modified());
    project.markUnmodified();  // saved after the first change
    project.redo();
    EXPECT_TRUE(project.modified());
    project.undo();
    EXPECT_FALSE(project.modified()) << "undone back to the saved state";
    project.undo();
    EXPECT_TRUE(project.modified()) << "past the saved state";

    project.setQuantity(3, "1");  // a new change drops the steps undone, and the saved state with them
    EXPECT_FALSE(project.canRedo());
    // The saved point sat after the first change, which the new change dropped. Undoing the new
    // change therefore lands on the original rows, which are not what was saved, so the project
    // stays modified.
    project.undo();
    EXPECT_TRUE(project.modified());
}

// Undo and redo with an empty history do nothing. The later step appends and removes the same row
// and clears the selection, so the lists end as they began. No step is kept, and the redo step
// left by the earlier undo survives.
TEST(ProjectHistory, NothingToUndoDoesNothingAndAStepThatChangedNothingLeavesNoTrace) {
    ProjectLists project;
    project.undo();
    project.redo();
    EXPECT_TRUE(project.empty());
    // This append and its undo leave exactly one step to redo.
    project.append(commentRow("x"));
    project.undo();
    {
        const ProjectStep step(project);
        project.append(commentRow("x"));
        project.remove(0);
        project.select(std::nullopt);
    }
    EXPECT_FALSE(project.canUndo());
    EXPECT_TRUE(project.canRedo()) << "the steps undone stay";
}

// Each cell holds its column and row number, so no two rows are alike and the diff matches only
// rows that are equal. at is the first row that differs; before and after count the rows the
// splice takes out and puts in.
TEST(ProjectHistory, AStepKeepsOnlyTheRowsItChanged) {
    ColumnLists big;
    for (int i = 0; i < 20000; ++i)
        for (size_t c = 0; c < big.size(); ++c) big[c].push_back(std::to_string(c) + ":" + std::to_string(i));
    struct Case {
        const char* name;
        std::function<void(ColumnLists&)> change;
        size_t at, before, after;
    };
    const Case cases[] = {
        {"a row deleted",
         [](ColumnLists& l) {
             for (auto& list : l) list.erase(list.begin() + 500);
         },
         500, 1, 0},
        {"a row appended",
         [](ColumnLists& l) {
             // Appending gives at equal to the old row count, 20000, one past the last row.
             for (auto& list : l) list.push_back("new");
         },
         20000, 0, 1},
        {"a quantity changed", [](ColumnLists& l) { l[4][19999] = "7"; }, 19999, 1, 1},
        {"a row inserted before a like one",
         [](ColumnLists& l) {
             // The copy of row 3 goes in before row 3, so rows 0 to 3 still match. The first
             // difference is at 4, where the original row 3 now stands against old row 4, counted
             // as one row put in.
             for (auto& list : l) list.insert(list.begin() + 3, list[3]);
         },
         4, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnLists after = big;
        c.change(after);
        const auto splice = diffRows(big, after);
        ASSERT_TRUE(splice);
        EXPECT_EQ(splice->at, c.at);
        EXPECT_EQ(splice->before[0].size(), c.before);
        EXPECT_EQ(splice->after[0].size(), c.after);
        ColumnLists replayed = big;
        // true replays the splice forward from big to after; false plays it backward.
        applySplice(replayed, *splice, true);
        EXPECT_EQ(replayed, after);
        applySplice(replayed, *splice, false);
        EXPECT_EQ(replayed, big);
    }
    // Identical lists give no splice at all.
    EXPECT_FALSE(diffRows(big, big));
}

}  // namespace
}  // namespace brenvoll::project
