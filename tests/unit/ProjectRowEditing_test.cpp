/*
 * Tests the row commands that act on a project through an EditingState, which holds the clipboard
 * row and the comment and note panels. It also tests the SpecMesDialog quantity dialog and catalog
 * lookup. The fixture fills six rows R0 to R5 with quantities 1 to 6 and notes note0 to note5.
 * clickRow picks the current row each command works on. Without a current row, or before anything
 * is copied, the commands leave the project as it was.
 */
#include <gtest/gtest.h>

#include "CatalogBuilder.h"
#include "ProjectRows.h"
#include "Prompters.h"
#include "core/project/RowEditing.h"
#include "core/text/Errors.h"

namespace brenvoll::project {
namespace {
using testing::productRow;
using text::w;

class ProjectRowEditing : public ::testing::Test {
  protected:
    void SetUp() override {
        // Rows R0 … R5, each with its own note.
        for (int i = 0; i < 6; ++i)
            project.append(productRow("R" + std::to_string(i), "Изделие", std::to_string(i + 1), "Шт", "3",
                                      "note" + std::to_string(i)));
    }
    std::vector<std::string> codes() const { return project.list(Column::TVW_Cod); }
    // A moved or pasted row must bring all its lists along: code1 is "1" + code, and the display
    // line is rebuilt from the row's own fields.
    void expectRowsInStep() const {
        for (size_t i = 0; i < project.size(); ++i) {
            const Row r = project.row(i);
            EXPECT_EQ(r.code1, "1" + r.code);
            EXPECT_EQ(r.line, composeDisplayLine(r.code, r.name, r.quantity, r.unit));
        }
    }

    // The first entry has only a name. T3 has pieces of 3 metres, K0 is sold in metres with no
    // length, and R in pieces. Their positions 0 to 3 are the node numbers findInCatalog returns.
    const store::CatalogStore catalog = testing::catalogOf({
        {.name = "Лотки"},
        {.code = "T3", .name = "Лоток прокатный", .unit = "М", .length = "3", .kind = "Лоток", .level = 1},
        {.code = "K0", .name = "Кабель", .unit = "М", .level = 1},
        {.code = "R", .name = "Изделие", .unit = "Шт"},
    });
    ProjectLists project;
    EditingState state;
    SpecMesDialog dialog;
    testing::StrictPrompter prompter;
};

// Paste inserts before the current row, so R3 moves to the front and carries its note with it.
TEST_F(ProjectRowEditing, CutRow3AndPasteBeforeRow0) {
    clickRow(project, state, 3);
    cutRow(project, state);
    clickRow(project, state, 0);
    pasteRow(project, state);
    EXPECT_EQ(codes(), (std::vector<std::string>{"R3", "R0", "R1", "R2", "R4", "R5"}));
    EXPECT_EQ(project.at(Column::TVW_Prim, 0), "note3");
    expectRowsInStep();
}

// Pasting R4 before row 1 gives R0,R4,R1,R2,R3,R4,R5. Appending with row 2 current adds R4 at the
// end as an eighth row and keeps row 2 current. deleteRow then removes R1 from place 2.
TEST_F(ProjectRowEditing, CopyPasteAndAppendUseTheClipboardRow) {
    clickRow(project, state, 4);
    copyRow(project, state);
    clickRow(project, state, 1);
    pasteRow(project, state);
    EXPECT_EQ(project.row(1), project.row(5)) << "the pasted row is the copied one, its note included";
    clickRow(project, state, 2);
    appendClipboardRow(project, state);
    EXPECT_EQ(project.row(project.size() - 1), project.row(5)) << "append goes to the end";
    EXPECT_EQ(project.size(), 8u);
    deleteRow(project);
    EXPECT_EQ(codes(), (std::vector<std::string>{"R0", "R4", "R2", "R3", "R4", "R5", "R4"}));
}

// Paste and append before any copy do nothing. After a copy, clearing the selection makes every
// command a no-op: nothing opens and nothing is found.
TEST_F(ProjectRowEditing, NothingHappensWithoutCurrentRowOrCopiedRow) {
    const auto before = project.lists();
    clickRow(project, state, 2);
    pasteRow(project, state);
    appendClipboardRow(project, state);
    EXPECT_EQ(project.lists(), before) << "paste and append before anything was copied";

    copyRow(project, state);
    project.select(std::nullopt);
    deleteRow(project);
    cutRow(project, state);
    pasteRow(project, state);
    appendClipboardRow(project, state);
    addNote(project, state);
    openNotePanel(project, state);
    EXPECT_FALSE(beginChangeQuantity(project, dialog));
    EXPECT_FALSE(findInCatalog(project, catalog));
    EXPECT_EQ(project.lists(), before);
    EXPECT_FALSE(state.controls.visible("Panel_Input_Prim"));
    EXPECT_FALSE(dialog.isOpen());
}

// Rows 6 and 7 are metre products, so the dialog shows the Mask_IzmKol length field. Row 0 is
// counted in pieces and shows Ed_IzmKol. The row-0 cases run in turn on the same row, so each
// starts from the previous expected value.
TEST_F(ProjectRowEditing, ChangeQuantity) {
    project.append(productRow("T3", "Лоток прокатный", "3", "М", "1"));
    project.append(productRow("K0", "Кабель", "3", "М", "2"));
    struct Case {
        const char* name;
        size_t row;
        std::string count, metres;
        bool ok;
        std::string expected;
    };
    const Case cases[] = {
        {"pieces to 40", 0, "40", "", true, "40"},
        {"cancel leaves the row", 0, "50", "", false, "40"},
        {"empty count keeps the old quantity", 0, "", "", true, "40"},
        {"typed 007 becomes 7", 0, "007", "", true, "7"},
        {"metres 10 with piece 3", 6, "", "10", true, "12"},
        {"metre product without piece length refused", 7, "", "10", true, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Row before = project.row(c.row);
        clickRow(project, state, c.row);
        ASSERT_TRUE(beginChangeQuantity(project, dialog));
        const bool metres = !c.metres.empty();
        // Row 7, K0 without a piece length, also gets the length field and is refused only on
        // apply, with one message.
        EXPECT_EQ(dialog.visible("Mask_IzmKol"), metres);
        EXPECT_EQ(dialog.visible("Ed_IzmKol"), !metres);
        EXPECT_TRUE(dialog.visible("OK_Kol"));
        // The count field is emptied at each showing, even after the last case typed into it.
        EXPECT_EQ(dialog.controls.text("Ed_IzmKol"), "") << "the count field is empty at every showing";
        dialog.controls.setText("Ed_IzmKol", c.count);
        dialog.controls.setText("Mask_IzmKol", c.metres);
        if (c.ok)
            applyChangeQuantity(project, catalog, dialog, prompter);
        else
            cancelChangeQuantity(dialog);
        // On row 6, ten metres of 3-metre pieces become four pieces, written 12.
        EXPECT_EQ(project.at(Column::TVW_Kol, c.row), c.expected);
        EXPECT_EQ(project.at(Column::TVWirt, c.row),
                  composeDisplayLine(before.code, before.name, c.expected, before.unit));
        EXPECT_EQ(prompter.take().size(), c.row == 7 ? 1u : 0u);
        // OK and cancel both close the dialog and hide every control it showed.
        EXPECT_FALSE(dialog.isOpen());
        for (auto control : {"Label3", "OK_Kol", "Ed_IzmKol", "UpD1", "Mask_IzmKol"})
            EXPECT_FALSE(dialog.visible(control)) << control;
    }
}

TEST_F(ProjectRowEditing, ChangeQuantityWithNoNumberLeavesTheRow) {
    project.append(productRow("T3", "Лоток прокатный", "3", "М", "1"));
    clickRow(project, state, 6);
    beginChangeQuantity(project, dialog);
    // A lone comma fits the length mask but holds no number. Applying it throws ConversionError,
    // leaves the row as it was, and still closes the dialog.
    dialog.controls.setText("Mask_IzmKol", ",");
    const Row before = project.row(6);
    EXPECT_THROW(applyChangeQuantity(project, catalog, dialog, prompter), ConversionError);
    EXPECT_EQ(project.row(6), before);
    EXPECT_FALSE(dialog.isOpen());
}

// Edits typed straight into the table. A change that leaves the row's value the same does not mark
// the project. Once marked, the flag stays true through the later cases.
TEST_F(ProjectRowEditing, EditsInPlaceTakeTheDialogsChecksAndLeaveAnUnchangedRowUnmodified) {
    project.append(productRow("T3", "Лоток прокатный", "3", "М", "1"));
    project.append(commentRow(w("Этаж")));
    project.markUnmodified();
    struct Case {
        const char* name;
        size_t row;
        bool note;
        std::string typed, quantity, notes;
        bool modified;
    };
    // A note is cut to 60 characters and may be cleared here. Metre rows are raised to whole
    // pieces: 7,5 metres of 3-metre pieces need three pieces, so 9.
    const Case cases[] = {
        {"the same count is no change", 1, false, "2", "2", "note1", false},
        {"a count", 1, false, "15", "15", "note1", true},
        {"a length raised to whole pieces", 6, false, "7,5", "9", "", true},
        {"no digit keeps the old count", 1, false, "", "15", "note1", true},
        {"a note cut to 60 characters", 1, true, std::string(70, 'n'), "15", std::string(60, 'n'), true},
        {"a cleared note", 1, true, "", "15", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.note)
            changeRowNote(project, c.row, c.typed);
        else
            changeRowQuantity(project, catalog, c.row, c.typed, prompter);
        EXPECT_EQ(project.at(Column::TVW_Kol, c.row), c.quantity);
        EXPECT_EQ(project.at(Column::TVW_Prim, c.row), c.notes);
        EXPECT_EQ(project.modified(), c.modified);
        const Row r = project.row(c.row);
        EXPECT_EQ(r.line, composeDisplayLine(r.code, r.name, r.quantity, r.unit));
    }
    // A non-numeric length on a metre row throws rather than keeping the old count.
    EXPECT_THROW(changeRowQuantity(project, catalog, 6, "x", prompter), ConversionError);
    EXPECT_TRUE(editableInPlace(project, 6));
    EXPECT_FALSE(editableInPlace(project, 7)) << "a comment is one line across the table";
    // Row 8 is past the last row, since rows 0 to 7 exist.
    EXPECT_FALSE(editableInPlace(project, 8));
}

// stepCount adds the steps to the number in the field. Non-digits are dropped first, so 1x2 counts
// as 12 and becomes 13. The result stays between 0 and 32000: 31999 + 5 gives 32000, and 0 − 1
// gives 0.
TEST(QuantityDialog, SpinnerAndLengthMask) {
    struct Step {
        const char* typed;
        int steps;
        const char* expected;
    };
    const Step steps[] = {
        {"", 3, "3"}, {"", -1, "0"}, {"31999", 5, "32000"}, {"1x2", 1, "13"}, {"007", 0, "7"}};
    SpecMesDialog dialog;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        dialog.controls.setText("Ed_IzmKol", s.typed);
        dialog.stepCount(s.steps);
        EXPECT_EQ(dialog.controls.text("Ed_IzmKol"), s.expected);
    }
    // The length mask takes up to five digits and, after one comma, up to two more. A point, a
    // sign, a space, a sixth digit, a third decimal or a second comma is refused.
    for (const char* fits : {"", "12345", "12345,67", ",", "1,", ",5"})
        EXPECT_TRUE(SpecMesDialog::fitsLengthMask(fits)) << fits;
    for (const char* refused : {"123456", "1,234", "1,2,3", "1.5", "-1", "1 "})
        EXPECT_FALSE(SpecMesDialog::fitsLengthMask(refused)) << refused;
}

// A comment is appended after the last row whatever row is current, and the current row stays 1.
// Kol_Simv shows the comment's length, which is cut to 80.
TEST_F(ProjectRowEditing, CommentsGoToTheEnd) {
    clickRow(project, state, 1);
    openCommentPanel(state);
    addComment(project, state);
    EXPECT_EQ(project.row(6), commentRow(""));
    EXPECT_EQ(project.at(Column::TVWirt, 6), std::string(89, '-'));
    EXPECT_EQ(state.controls.text("Kol_Simv"), "0");
    setCommentText(state, std::string(85, 'k'));
    EXPECT_EQ(state.controls.text("Kol_Simv"), "80") << "the field holds at most 80 characters";
    addComment(project, state);
    EXPECT_EQ(project.at(Column::TVWirt, 7), "--------" + std::string(80, 'k') + "-");
    EXPECT_TRUE(state.controls.visible("Panel_Input_Koment")) << "the panel stays open for more comments";
    EXPECT_EQ(project.current(), 1u);
    setCommentText(state, "a\tb");
    EXPECT_EQ(state.controls.text("EdKoment"), "a b") << "a comment is one line of a list file";
}

// Opening the note panel hides the comment panel and loads the current row's note into EdPrim.
// Each click on another row reloads the field, so the note added to row 2 is shown again on
// return.
TEST_F(ProjectRowEditing, NoteAddedThenReloadedByClicking) {
    clickRow(project, state, 2);
    openCommentPanel(state);
    openNotePanel(project, state);
    EXPECT_TRUE(state.controls.visible("Panel_Input_Prim"));
    EXPECT_FALSE(state.controls.visible("Panel_Input_Koment")) << "one panel at a time";
    EXPECT_EQ(state.controls.text("EdPrim"), "note2");
    setNoteText(state, w("Новое примечание"));
    addNote(project, state);
    clickRow(project, state, 5);
    EXPECT_EQ(state.controls.text("EdPrim"), "note5");
    clickRow(project, state, 2);
    EXPECT_EQ(state.controls.text("EdPrim"), w("Новое примечание"));
    setNoteText(state, "");
    addNote(project, state);
    EXPECT_EQ(project.at(Column::TVW_Prim, 2), w("Новое примечание")) << "an empty field changes nothing";
}

// Rows are matched by name, not by code. Row 0's R0 still finds the entry R at node 3. Row 6's
// short name fits both entry 0 and entry 1, and entry 0 wins as first in tree order. An empty
// name, an unknown name and a name differing only in case find nothing.
TEST_F(ProjectRowEditing, FindInCatalogTakesTheFirstNodeInTreeOrder) {
    project.append(productRow("T3", "Лот", "3", "М", "1"));
    project.append(productRow("T3", "нет такого", "3", "М", "1"));
    project.append(productRow("", "", "3", "М", "1"));
    project.append(productRow("T3", "Лоток", "3", "М", "1"));
    project.append(productRow("T3", "лоток", "3", "М", "1"));
    const std::pair<size_t, std::optional<int>> cases[] = {{6, 0}, {7, std::nullopt},  {8, std::nullopt},
                                                           {9, 1}, {10, std::nullopt}, {0, 3}};
    for (const auto& [row, node] : cases) {
        SCOPED_TRACE(row);
        clickRow(project, state, row);
        EXPECT_EQ(findInCatalog(project, catalog), node);
    }
}

}  // namespace
}  // namespace brenvoll::project
