// The project list as a table: its columns with the catalog's figures, comment rows across it, and the cells
// a user edits in place refusing at the key what the quantity dialog refuses.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <memory>

#include "CatalogBuilder.h"
#include "ProjectRows.h"
#include "Prompters.h"
#include "gui/common/Qt1251.h"
#include "gui/common/Views.h"
#include "gui/project/ProjectCellDelegate.h"
#include "gui/project/ProjectTableModel.h"

namespace brenvoll::ui {
namespace {
using testing::productRow;
using Table = ProjectTableModel;

// Rows are a product found in the catalog, a comment row, and NEW-1, which the catalog lists
// without length, weight or price. Tests address them as rows 0, 1 and 2, so the order in SetUp
// matters.
class ProjectTable : public ::testing::Test {
  protected:
    void SetUp() override {
        project.append(productRow("PLN-50.50", "Лоток", "12", "М", "1", "у окна"));
        project.append(project::commentRow(text::w("Этаж 2")));
        project.append(productRow("NEW-1", "Новинка", "2", "Шт", "2"));
    }
    QString cell(int row, int column) const { return model.index(row, column).data().toString(); }

    // The editor of a cell after the keys were typed into it, and what it handed on when committed.
    std::pair<QString, std::string> typeInto(int row, int column, const QString& keys) {
        // Stays as is when committing hands nothing on.
        std::string handed = "(nothing)";
        // The commit callback records the text it receives; row and column are ignored.
        ProjectCellDelegate delegate(
            project, prompter, [&](int, int, std::string text) { handed = std::move(text); }, nullptr);
        QWidget parent;
        const QModelIndex index = model.index(row, column);
        // Declared after parent, so the editor is destroyed first and leaves its parent before the
        // parent goes.
        std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, {}, index));
        auto* edit = qobject_cast<QLineEdit*>(editor.get());
        if (!edit) {
            ADD_FAILURE() << "no line editor";
            return {};
        }
        delegate.setEditorData(edit, index);
        // Selecting all makes the typed keys replace the text setEditorData put in.
        edit->selectAll();
        // Each character is a separate key event with Key_unknown, so only the text is judged, as
        // in real typing.
        for (QChar c : keys)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Committing is what calls the callback that fills handed.
        delegate.setModelData(edit, &model, index);
        return {edit->text(), handed};
    }

    const store::CatalogStore catalog = testing::catalogOf({
        {.name = "Лотки"},
        {.code = "PLN-50.50",
         .name = "Лоток",
         .unit = "М",
         .length = "3",
         .weight = "1,3",
         .price = "1195,40"},
        {.code = "NEW-1", .name = "Новинка", .unit = "Шт"},
    });
    project::ProjectLists project;
    testing::StrictPrompter prompter;
    Table model{project, catalog};
};

TEST_F(ProjectTable, ColumnsShowTheRowAndItsFiguresWhileTheRowStandsForItsLine) {
    ASSERT_EQ(model.rowCount(), 3);
    // Sum is 12 × 1195,40 = 14 344,80 and mass is 12 × 1,3 = 15,60. They are shown with a space
    // between thousands and a comma before decimals.
    const QStringList tray = {"PLN-50.50", "1PLN-50.50", "Лоток", "12",    "М",
                              "1 195,40",  "14 344,80",  "15,60", "у окна"};
    for (int column = 0; column < Table::ColumnCount; ++column)
        EXPECT_EQ(cell(0, column), tray[column]) << "column " << column;
    // The display role shows columns, while kDisplayLineRole still gives the project's TVWirt line
    // for the row.
    EXPECT_EQ(model.index(0, 0).data(kDisplayLineRole).toString(), qs(project.at(project::Column::TVWirt, 0)))
        << "the list's data stays the display line";

    EXPECT_TRUE(model.isComment(1));
    EXPECT_EQ(cell(1, Table::Code), QString::fromUtf8("Этаж 2"));
    EXPECT_FALSE(model.flags(model.index(1, Table::Quantity)) & Qt::ItemIsEditable);

    // NEW-1 has no price or weight in the catalog.
    for (int column : {Table::UnitPrice, Table::Sum, Table::Mass})
        EXPECT_EQ(cell(2, column), QString()) << "a missing figure is an empty cell, not 0";
    EXPECT_TRUE(model.flags(model.index(2, Table::Quantity)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(2, Table::Note)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(2, Table::Name)) & Qt::ItemIsEditable);
}

TEST_F(ProjectTable, CellEditorsRefuseWhatTheDialogsRefuse) {
    struct Case {
        const char* name;
        int row, column;
        QString keys;
        QString shown;
        std::string handed;
        int beeps;
    };
    // Row 2 is counted in Шт, so its quantity takes digits only. Row 0 is in М and takes a
    // fraction, with the point typed as the decimal comma.
    const Case cases[] = {
        {"a count takes digits only: the comma is refused with a beep", 2, Table::Quantity, "1,5", "15", "15",
         1},
        {"a length takes the point as its comma", 0, Table::Quantity, "2.5", "2,5", "2,5", 0},
        {"a note as typed", 2, Table::Note, QString::fromUtf8("к стене"), QString::fromUtf8("к стене"),
         text::w("к стене"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Beeps are counted per case, so earlier ones are cleared.
        prompter.shown.clear();
        const auto [shown, handed] = typeInto(c.row, c.column, c.keys);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(handed, c.handed);
        EXPECT_EQ(std::count(prompter.shown.begin(), prompter.shown.end(), "beep"), c.beeps);
    }
}

}  // namespace
}  // namespace brenvoll::ui
