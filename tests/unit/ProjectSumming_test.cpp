/*
 * Tests sumRows, which merges project rows of the same catalog product into one row with the
 * quantities added, drops comment rows and reorders what is left. Rows name a catalog entry by
 * AbsIndex, its position in the catalog, so the two A entries at 0 and 4 stay separate products,
 * while rows at 9999 such as KVD20 are accepted with a catalog far shorter. Each test refills the
 * fixture's project with fill before calling sumRows. A failing sum must throw and leave the
 * lists, the selection and the modified flag as they were.
 */
#include <gtest/gtest.h>

#include "CatalogBuilder.h"
#include "ProjectRows.h"
#include "core/project/Summing.h"
#include "core/text/Errors.h"

namespace brenvoll::project {
namespace {
using testing::productRow;
using text::w;

class ProjectSumming : public ::testing::Test {
  protected:
    // Five entries at AbsIndex 0 to 4, so a row with AbsIndex 5 points past the end.
    const store::CatalogStore catalog = testing::catalogOf({
        {.code = "A", .name = "Лоток A", .unit = "М", .length = "3", .kind = "Лоток"},
        {.code = "H", .name = "Подвес H", .unit = "Шт", .kind = "Подвес"},
        {.code = "B", .name = "Болт B", .unit = "Шт", .kind = "Метиз"},
        {.code = "C", .name = "Крышка C", .unit = "М", .length = "3", .kind = "Крышка"},
        {.code = "A", .name = "Лоток A2", .unit = "М", .length = "3", .kind = "Лоток"},
    });
    // Rows named differently from the catalog, so a recomposed line shows.
    Row tray(std::string q, std::string note = "") { return productRow("A", "лоток", q, "М", "0", note); }
    Row hanger(std::string q) { return productRow("H", "подвес", q, "Шт", "1"); }
    Row bolt(std::string q) { return productRow("B", "болт", q, "Шт", "2"); }
    Row cover(std::string q) { return productRow("C", "крышка", q, "М", "3"); }
    // KVD20 and the virt rows use AbsIndex 9999, past the end of the five-entry catalog, yet
    // sumRows accepts them.
    Row kvd(std::string q) { return productRow("KVD20", "Соединитель", q, "Шт", "9999"); }
    Row virt(const char* code) { return productRow(code, "Угол", "1", "Шт", "9999"); }

    void fill(const std::vector<Row>& rows) {
        project.clear();
        for (const auto& r : rows) project.append(r);
    }
    std::vector<std::string> column(Column c) const { return project.list(c); }

    ProjectLists project;
};

TEST_F(ProjectSumming, WorkedExampleAndSummingTwice) {
    fill({tray("3", "первая"), hanger("2"), bolt("10"), tray("6", "вторая"), commentRow("к"), cover("1"),
          bolt("5")});
    sumRows(project, catalog);
    // Trace: trays 3 + 6 give A 9, bolts 10 + 5 give B 15, the comment row goes, trays lead, bolts
    // come last and H and C keep their input order.
    EXPECT_EQ(column(Column::TVW_Cod), (std::vector<std::string>{"A", "H", "C", "B"}));
    EXPECT_EQ(column(Column::TVW_Kol), (std::vector<std::string>{"9", "2", "1", "15"}));
    EXPECT_EQ(project.at(Column::TVWirt, 0), composeDisplayLine("A", w("Лоток A"), "9", w("М")))
        << "a merged line is recomposed from the catalog";
    EXPECT_EQ(project.at(Column::TVWirt, 1), hanger("2").line) << "an unmerged row keeps its own line";
    EXPECT_EQ(project.at(Column::TVW_Name, 0), w("лоток")) << "other fields stay those of the first row";
    EXPECT_EQ(project.at(Column::TVW_Prim, 0), w("первая"));

    const auto once = project.lists();
    sumRows(project, catalog);
    EXPECT_EQ(project.lists(), once) << "summing twice gives the result of summing once";
}

TEST_F(ProjectSumming, GroupsMergesAndDrops) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::vector<std::string> codes, quantities;
    };
    // In each case trays come first and bolts last while other rows keep their input order;
    // quantities keep the decimal comma and exponent form (7,5 + 3 gives 10,5, 1E300 + 1E300 gives
    // 2E300); in the wizard case the virt rows vanish and the two KVD20 rows merge to 4.
    const Case cases[] = {
        {"regrouped without repeats",
         {bolt("1"), cover("2"), tray("3"), hanger("4")},
         {"A", "C", "H", "B"},
         {"3", "2", "4", "1"}},
        {"comments only", {commentRow("a"), commentRow("")}, {}, {}},
        {"three rows into one", {hanger("2"), bolt("1"), hanger("3"), hanger("4")}, {"H", "B"}, {"9", "1"}},
        {"metres as reals", {tray("7,5"), tray("3")}, {"A"}, {"10,5"}},
        {"huge metres in exponent form", {tray("1E300"), tray("1E300")}, {"A"}, {"2E300"}},
        {"same code, other AbsIndex",
         {tray("3"), productRow("A", "лоток", "6", "М", "4")},
         {"A", "A"},
         {"3", "6"}},
        {"AbsIndex compared as a number",
         {hanger("2"), productRow("H", "подвес", "5", "Шт", "01")},
         {"H"},
         {"7"}},
        {"wizard rows merge by code among others",
         {bolt("4"), virt("virt_01"), kvd("2"), tray("3"), virt("virt_03"), kvd("2"), hanger("1")},
         {"A", "KVD20", "H", "B"},
         {"3", "4", "1", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.rows);
        sumRows(project, catalog);
        EXPECT_EQ(column(Column::TVW_Cod), c.codes);
        EXPECT_EQ(column(Column::TVW_Kol), c.quantities);
    }
    // The project still holds the wizard case: its merged KVD20 line is composed from the row's
    // own name and unit, and its AbsIndex stays 9999.
    EXPECT_EQ(project.at(Column::TVWirt, 1), composeDisplayLine("KVD20", w("Соединитель"), "4", w("Шт")));
    EXPECT_EQ(project.at(Column::TVW_AbsIndex, 1), "9999");
}

TEST_F(ProjectSumming, FailureLeavesTheProjectExactlyAsItWas) {
    struct Case {
        const char* name;
        Row bad;
        bool conversion;
    };
    const Case cases[] = {
        {"AbsIndex not a number", productRow("B", "болт", "1", "Шт", "x"), true},
        {"AbsIndex beyond the catalog", productRow("B", "болт", "1", "Шт", "5"), false},
        {"empty pasted row", Row{}, true},
        {"quantity not a number when merged", hanger("много"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The comment row at index 1 is the selected one; a successful sum would drop it, so
        // checking current() shows the selection was not touched.
        fill({hanger("2"), commentRow(""), c.bad});
        project.select(1);
        project.markUnmodified();
        const auto before = project.lists();
        // A bad AbsIndex, an empty row or a quantity that fails only when added throws
        // ConversionError; an index past the catalog throws AppError.
        if (c.conversion)
            EXPECT_THROW(sumRows(project, catalog), ConversionError);
        else
            EXPECT_THROW(sumRows(project, catalog), AppError);
        EXPECT_EQ(project.lists(), before);
        EXPECT_EQ(project.current(), 1u);
        EXPECT_FALSE(project.modified());
    }
}

TEST_F(ProjectSumming, CatalogIndex9999AndShortCatalogLists) {
    // 10000 entries put a real tray, REAL, at index 9999, where the KVD20 rows also point; REAL 3
    // + 6 gives 9 and leads as a tray, while KVD20 2 + 1 gives 3 and stays after H.
    std::vector<testing::ProductFields> nodes(10000, {.code = "X", .name = "Изделие", .unit = "Шт"});
    nodes[1] = {.code = "H", .name = "Подвес H", .unit = "Шт", .kind = "Подвес"};
    nodes[9999] = {.code = "REAL", .name = "Лоток R", .unit = "М", .length = "3", .kind = "Лоток"};
    const auto big = testing::catalogOf(nodes);
    fill({hanger("1"), kvd("2"), productRow("REAL", "лоток", "3", "М", "9999"), kvd("1"),
          productRow("REAL", "лоток", "6", "М", "9999")});
    sumRows(project, big);
    EXPECT_EQ(column(Column::TVW_Cod), (std::vector<std::string>{"REAL", "H", "KVD20"}))
        << "a real catalog product at 9999 keeps its kind";
    EXPECT_EQ(column(Column::TVW_Kol), (std::vector<std::string>{"9", "1", "3"}));

    const testing::ProductFields hangerH{.code = "H", .name = "Подвес H", .unit = "Шт", .kind = "Подвес"};
    // Two identical hangers, then an emptied name list: both rows at AbsIndex 1 must merge,
    // composing the merged line needs that list, and the error has to come before any change.
    auto shortNames = testing::catalogOf({hangerH, hangerH});
    shortNames.setList(store::List::TV_Name, {});
    fill({hanger("1"), productRow("H", "подвес", "1", "Шт", "1")});
    const auto before = project.lists();
    EXPECT_THROW(sumRows(project, shortNames), AppError);
    EXPECT_EQ(project.lists(), before) << "a merged line that cannot be composed stops before any change";
}

TEST_F(ProjectSumming, SummingMarksModifiedAndDropsTheSelection) {
    fill({hanger("1")});
    project.select(0);
    project.markUnmodified();
    // Even with a single row and nothing to merge, sumRows sets modified and leaves no current
    // row.
    sumRows(project, catalog);
    EXPECT_TRUE(project.modified());
    EXPECT_FALSE(project.current());
}

}  // namespace
}  // namespace brenvoll::project
