/*
 * Checks project totals against a six-product test catalog. computeTotals multiplies each product
 * row's per-unit mass, price and volume from the catalog by the row's quantity and sums them.
 * missingDataLines turns the rows whose figures could not be used into tooltip lines, and
 * rowFigures gives one row's figures by its position in the project. formatAmount writes amounts
 * with a comma and grouped thousands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogBuilder.h"
#include "ProjectRows.h"
#include "core/project/ProjectLists.h"
#include "core/project/Totals.h"
#include "core/text/Cp1251.h"

namespace brenvoll::project {
namespace {
using testing::productRow;

// 0 heading; 1 a tray sold by the metre; 2 a piece product; 3 no figures; 4 figures that are no numbers or
// zero; 5 a product the wizard's rows name by code only.
store::CatalogStore catalog() {
    // ODD-1's price '12.5' is written with a dot, yet the totals accept it: ten ZARN and two ODD-1
    // give 14,20 × 10 + 12,5 × 2 = 142 + 25, and only ODD-1's mass and volume are named as
    // missing.
    return testing::catalogOf({
        {.name = "Лотки"},
        {.code = "PLN-50.50",
         .name = "Лоток",
         .unit = "М",
         .length = "3",
         .weight = "1,3",
         .price = "195,40",
         .volume = "0,0025"},
        {.code = "ZARN",
         .name = "Анкер",
         .unit = "Шт",
         .weight = "0,035",
         .price = "14,20",
         .volume = "0,00002"},
        {.code = "NEW-1", .name = "Новинка", .unit = "Шт"},
        {.code = "ODD-1",
         .name = "Странный",
         .unit = "Шт",
         .weight = "около 2",
         .price = "12.5",
         .volume = "0,000"},
        {.code = "KVD20",
         .name = "Соединитель",
         .unit = "Шт",
         .weight = "0,05",
         .price = "30",
         .volume = "0,0001"},
    });
}

TEST(Totals, FiguresPerUnitTimesQuantityOverTheRowsThatHaveThem) {
    const store::CatalogStore store = catalog();
    struct Case {
        const char* name;
        std::vector<Row> rows;
        double mass, price, volume;
        std::vector<std::string> missing;  // the tooltip's lines, UTF-8
    };
    // Expected sums are worked out per row: three of the tray give 1,3 × 3 = 3,9, 195,40 × 3 =
    // 586,2 and 0,0025 × 3 = 0,0075, and the virt_01 row with index 9999 is neither counted nor
    // named. Tooltip rows are numbered from 1 in project order. A quantity that is no number, or
    // an index with no product, gets the row named. The tray with index 'x' still finds its
    // figures, and KVD20 with index 9999 gives 4 × 0,05 = 0,2, 4 × 30 = 120 and 4 × 0,0001 =
    // 0,0004.
    const std::vector<Case> cases = {
        {"empty project", {}, 0, 0, 0, {}},
        {"a whole and a decimal quantity",
         {productRow("PLN-50.50", "Лоток", "12", "М", "1"), productRow("ZARN", "Анкер", "7,5", "Шт", "2")},
         1.3 * 12 + 0.035 * 7.5,
         195.40 * 12 + 14.20 * 7.5,
         0.0025 * 12 + 0.00002 * 7.5,
         {}},
        {"comment and virtual rows count for nothing",
         {commentRow(text::w("Этаж 2")), productRow("PLN-50.50", "Лоток", "3", "М", "1"),
          productRow("virt_01", "Угол", "2", "Шт", "9999")},
         3.9,
         586.2,
         0.0075,
         {}},
        {"missing figures, figures that are no numbers and zero figures are named",
         {productRow("ZARN", "Анкер", "10", "Шт", "2"), productRow("NEW-1", "Новинка", "1", "Шт", "3"),
          productRow("ODD-1", "Странный", "2", "Шт", "4")},
         0.35,
         142 + 25,
         0.0002,
         {"нет данных: 2 строки", "2. NEW-1: масса, цена, объём", "3. ODD-1: масса, объём"}},
        {"a quantity that is no number and an index that is no product",
         {productRow("ZARN", "Анкер", "много", "Шт", "2"), productRow("GONE", "Снятый", "1", "Шт", "77"),
          productRow("PLN-50.50", "Лоток", "1", "М", "x")},
         1.3,
         195.4,
         0.0025,
         {"нет данных: 2 строки", "1. ZARN: масса, цена, объём", "2. GONE: масса, цена, объём"}},
        {"the wizard's rows with index 9999 are found by their code",
         {productRow("KVD20", "Соединитель", "4", "Шт", "9999")},
         0.2,
         120,
         0.0004,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectLists project;
        for (const Row& row : c.rows) project.append(row);
        const Totals totals = computeTotals(project, store);
        EXPECT_NEAR(totals.mass, c.mass, 1e-9);
        EXPECT_NEAR(totals.price, c.price, 1e-9);
        // Volumes are far smaller than masses and prices, so they get a tighter tolerance.
        EXPECT_NEAR(totals.volume, c.volume, 1e-12);
        std::vector<std::string> missing;
        for (const auto& line : missingDataLines(totals, project)) missing.push_back(text::toUtf8(line));
        EXPECT_EQ(missing, c.missing);
    }
}

TEST(Totals, RowFiguresPerUnitAndForTheRowsQuantity) {
    const store::CatalogStore store = catalog();
    ProjectLists project;
    project.append(productRow("PLN-50.50", "Лоток", "12", "М", "1"));
    project.append(productRow("NEW-1", "Новинка", "2", "Шт", "3"));
    project.append(productRow("ZARN", "Анкер", "много", "Шт", "2"));
    project.append(commentRow(text::w("Этаж 2")));

    // rowFigures takes the row's position in append order; position 0 is the tray row with
    // quantity 12.
    const auto tray = rowFigures(project, store, 0);
    ASSERT_TRUE(tray);
    EXPECT_DOUBLE_EQ(*tray->unitPrice, 195.40);
    EXPECT_DOUBLE_EQ(*tray->price(), 195.40 * 12);
    EXPECT_DOUBLE_EQ(*tray->mass(), 1.3 * 12);
    const auto unknown = rowFigures(project, store, 1);
    ASSERT_TRUE(unknown);
    // NEW-1 has no figures in the catalog, so all three stay empty rather than becoming zero.
    EXPECT_FALSE(unknown->unitPrice || unknown->price() || unknown->mass()) << "no figure, no guess";
    const auto noQuantity = rowFigures(project, store, 2);
    ASSERT_TRUE(noQuantity);
    // The quantity 'много' is no number, so only the figures that need a quantity are missing.
    EXPECT_DOUBLE_EQ(*noQuantity->unitPrice, 14.20) << "the unit price does not need the quantity";
    EXPECT_FALSE(noQuantity->price());
    // Position 3 is the comment row, which gets no figures object at all, unlike position 1, whose
    // fields are merely empty.
    EXPECT_FALSE(rowFigures(project, store, 3)) << "a comment row has no figures";
}

TEST(Totals, TheTooltipCountsInRussianAndNamesOnlyTheFirstRows) {
    const store::CatalogStore store = catalog();
    struct Case {
        size_t rows;
        std::string first;
    };
    // The heading uses the Russian plural of the count: 1 and 21 take строка, 3 takes строки, and
    // 5, 11 and 112 take строк, so the form depends on the final digits and 11 is not treated like
    // 1.
    for (const Case& c : std::vector<Case>{{1, "нет данных: 1 строка"},
                                           {3, "нет данных: 3 строки"},
                                           {5, "нет данных: 5 строк"},
                                           {11, "нет данных: 11 строк"},
                                           {21, "нет данных: 21 строка"},
                                           {112, "нет данных: 112 строк"}}) {
        SCOPED_TRACE(c.rows);
        ProjectLists project;
        for (size_t i = 0; i < c.rows; ++i) project.append(productRow("NEW-1", "Новинка", "1", "Шт", "3"));
        // With a limit of 4, the lines are the heading and at most four named rows, then a closing
        // '… и ещё' with the rest when there are more: 11 rows give 1 + 4 + 1 = 6 lines ending in
        // '… и ещё 7'.
        const auto lines = missingDataLines(computeTotals(project, store), project, 4);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(text::toUtf8(lines.front()), c.first);
        EXPECT_EQ(lines.size(), 1 + std::min<size_t>(c.rows, 4) + (c.rows > 4 ? 1 : 0));
        if (c.rows > 4) {
            EXPECT_EQ(text::toUtf8(lines.back()), "… и ещё " + std::to_string(c.rows - 4));
        }
    }
}

TEST(Totals, AmountsWithACommaAndThousandsApart) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Decimals are fixed, with a comma and a space between thousands. Rounding comes before
    // grouping, so 999,999 at two decimals carries to '1 000,00'. 0,00016 at four decimals becomes
    // 0,0002, and with 0 decimals no comma is written.
    for (const Case& c : std::vector<Case>{{0, 2, "0,00"},
                                           {7.5, 2, "7,50"},
                                           {1234.566, 2, "1 234,57"},
                                           {999.999, 2, "1 000,00"},
                                           {12345678.9, 1, "12 345 678,9"},
                                           {0.00016, 4, "0,0002"},
                                           {42, 0, "42"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatAmount(c.value, c.decimals), c.text);
    }
}

}  // namespace
}  // namespace brenvoll::project
