/*
 * Tests that saving export rows writes an .xlsx workbook as expected: cell values and which of
 * them are numbers, comment and virtual rows, the catalog's price, amount and mass figures with a
 * totals row, column captions and widths from the template, replacing an existing file only after
 * a complete write, and a second sheet of routes. Each test saves through saveXlsx into the
 * fixture's temporary folder and reads the result back with testing::readXlsx. rowOf flattens one
 * sheet row into a string, so one comparison checks a whole row, including which cells are absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CatalogBuilder.h"
#include "ProjectRows.h"
#include "TempFolder.h"
#include "XlsxReader.h"
#include "core/excel/ReplaceFile.h"
#include "core/excel/SheetLayout.h"
#include "core/excel/XlsxFile.h"
#include "core/text/Cp1251.h"
#include "core/text/Errors.h"

namespace brenvoll::excel {
namespace {
namespace fs = std::filesystem;
using testing::XlsxContent;
using text::w;

// The second code lands in column B and the code in C, the name and note go through w, and the
// unit is always "шт".
ExportRow product(std::string code, std::string code1, std::string name, std::string quantity,
                  std::string note = "") {
    return {std::move(code), std::move(code1),    text::w(name),
            text::w("шт"),   std::move(quantity), text::w(note)};
}
ExportRow comment(std::string text) {
    // The dashed code, unit and quantity fields give the row the shape the writer treats as a
    // comment; the tests expect only its text in column D.
    return {"--------", "--------", text::w(text), "----", "--------------", " "};
}

class XlsxFileTest : public ::testing::Test {
  protected:
    XlsxContent saveAndRead(const ExportRows& rows) {
        // Every call writes the same file name, so each call overwrites the previous workbook.
        const fs::path file = folder_ / "project.xlsx";
        saveXlsx(rows, file);
        return testing::readXlsx(file);
    }
    std::vector<std::string> leftovers() const {
        // Lists plain file names in the folder, so a stray temporary file left beside project.xlsx
        // makes the comparison fail.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path()))
            names.push_back(entry.path().filename());
        return names;
    }

    testing::TempFolder folder_{"xlsx"};
};

// What a row of the sheet holds, as "A=1# B=101 C=…" with # after a number; absent cells are left out.
std::string rowOf(const XlsxContent& sheet, int row) {
    std::string line;
    // Only columns A to J are read; any cell beyond J is invisible to these checks.
    for (char column = 'A'; column <= 'J'; ++column) {
        const std::string ref = std::string(1, column) + std::to_string(row);
        const auto* cell = sheet.cell(ref);
        // A row with no cells yields "", which the tests use to mean that nothing was written
        // there.
        if (!cell) continue;
        if (!line.empty()) line += " ";
        line += std::string(1, column) + "=" + cell->value + (cell->number ? "#" : "");
    }
    return line;
}

TEST_F(XlsxFileTest, HoldsTheExportsCellsWithNumbersWhereTheyAreNumbers) {
    struct Case {
        const char* name;
        ExportRows rows;
        std::vector<std::string> sheetRows;  // from row 2
    };
    // "7,5" with a comma becomes the number 7.5, while "7.5" with a point stays text; a code
    // starting with "virt" gets no sheet row, and numbering continues from 2.
    const std::vector<Case> cases = {
        {"three products: numbered 1 to 3, whole and decimal quantities",
         {product("PLN-50.50", "511050", "Лоток прокатный", "12", "у окна"),
          product("KPL-50", "516050", "Крышка", "7,5"), product("ZARN", "526100", "Анкер", "4")},
         {"A=1# B=511050 C=PLN-50.50 D=Лоток прокатный E=шт F=12# G=у окна",
          "A=2# B=516050 C=KPL-50 D=Крышка E=шт F=7.5#", "A=3# B=526100 C=ZARN D=Анкер E=шт F=4#"}},
        {"product, comment, product: the comment in D only, unnumbered",
         {product("PLN-50.50", "511050", "Лоток", "1"), comment("Этаж 2, секция Б"),
          product("KPL-50", "516050", "Крышка", "2")},
         {"A=1# B=511050 C=PLN-50.50 D=Лоток E=шт F=1#", "D=Этаж 2, секция Б",
          "A=2# B=516050 C=KPL-50 D=Крышка E=шт F=2#"}},
        {"a virtual row takes no row",
         {product("PLN-50.50", "511050", "Лоток", "1"), product("virt_01", "99", "Угол", "1"),
          product("KPL-50", "516050", "Крышка", "2")},
         {"A=1# B=511050 C=PLN-50.50 D=Лоток E=шт F=1#", "A=2# B=516050 C=KPL-50 D=Крышка E=шт F=2#"}},
        {"second code 007 and a numeric code stay text; a quantity that is no number stays text",
         {product("0012", "007", "Лоток", "7.5")},
         {"A=1# B=007 C=0012 D=Лоток E=шт F=7.5"}},
        {"empty project: the header row only", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XlsxContent sheet = saveAndRead(c.rows);
        // Row 1 is the header, so case row i is sheet row i + 2.
        for (size_t i = 0; i < c.sheetRows.size(); ++i)
            EXPECT_EQ(rowOf(sheet, static_cast<int>(i) + 2), c.sheetRows[i]) << "sheet row " << i + 2;
        // With three rows that is row 5; for the empty project it is row 2.
        EXPECT_EQ(rowOf(sheet, static_cast<int>(c.sheetRows.size()) + 2), "") << "nothing after the last row";
    }
}

TEST_F(XlsxFileTest, TheCatalogsFiguresGiveAmountsAndATotalsRow) {
    // The first entry has a name only; the products follow it.
    const store::CatalogStore catalog = testing::catalogOf({
        {.name = "Лотки"},
        {.code = "PLN-50.50",
         .name = "Лоток",
         .unit = "М",
         .weight = "1,3",
         .price = "195,40",
         .volume = "0,002"},
        {.code = "ZARN",
         .name = "Анкер",
         .unit = "Шт",
         .weight = "0,035",
         .price = "14,20",
         .volume = "0,0001"},
        {.code = "NEW-1", .name = "Новинка", .unit = "Шт", .weight = "0,5", .volume = "0,002"},
    });
    project::ProjectLists project;
    project.append(testing::productRow("ZARN", "Анкер", "10", "Шт", "2"));
    project.append(testing::productRow("PLN-50.50", "Лоток", "7,5", "М", "1"));
    project.append(project::commentRow(text::w("Этаж 2")));
    // NEW-1 has a weight and volume but no price, so it has a mass and no amount.
    project.append(testing::productRow("NEW-1", "Новинка", "2", "Шт", "3"));
    const XlsxContent sheet = saveAndRead(exportRows(project, catalog));

    EXPECT_EQ(sheet.cell("H1")->value, "Цена, руб.");
    EXPECT_EQ(sheet.cell("I1")->value, "Сумма, руб.");
    EXPECT_EQ(sheet.cell("J1")->value, "Масса, кг");
    // Amount is quantity times price and mass is quantity times weight: 10 × 14,20 = 142 and 10 ×
    // 0,035 = 0.35.
    EXPECT_EQ(rowOf(sheet, 2), "A=1# B=1ZARN C=ZARN D=Анкер E=Шт F=10# H=14.2# I=142# J=0.35#");
    EXPECT_EQ(rowOf(sheet, 3), "A=2# B=1PLN-50.50 C=PLN-50.50 D=Лоток E=М F=7.5# H=195.4# I=1465.5# J=9.75#")
        << "figures per metre times metres";
    // The comment row adds nothing to the totals.
    EXPECT_EQ(rowOf(sheet, 4), "D=Этаж 2") << "a comment row has no figures";
    EXPECT_EQ(rowOf(sheet, 5), "A=3# B=1NEW-1 C=NEW-1 D=Новинка E=Шт F=2# J=1#")
        << "no price: its price and amount cells stay empty";
    // Amounts 142 + 1465.5 = 1607.5, masses 0.35 + 9.75 + 1 = 11.1, volume 10 × 0,0001 + 7,5 ×
    // 0,002 + 2 × 0,002 = 0.020; G counts the one product that has no price.
    EXPECT_EQ(rowOf(sheet, 6), "D=Итого (объём 0,0200 куб. м) G=нет данных: 1 строка I=1607.5# J=11.1#");
    EXPECT_EQ(rowOf(sheet, 7), "");
    // Prices and amounts show two decimals and masses three, in product rows and the totals row
    // alike.
    for (const char* ref : {"H2", "I3", "I6"}) EXPECT_EQ(sheet.styleOf(ref).numberCode, "#,##0.00") << ref;
    for (const char* ref : {"J2", "J6"}) EXPECT_EQ(sheet.styleOf(ref).numberCode, "#,##0.000") << ref;
}

TEST_F(XlsxFileTest, HeaderWidthsAndTheSecondCodeColumnComeFromTheTemplate) {
    const XlsxContent sheet = saveAndRead({product("PLN-50.50", "007", "Лоток", "1")});
    const SheetLayout& layout = fileLayout();
    const SheetLayout& spec = specLayout();
    EXPECT_EQ(sheet.sheetName, spec.sheetName);
    // The layout's 10 columns are the template's 7 plus the price, amount and mass columns H to J.
    ASSERT_EQ(spec.columns.size(), 7u);
    ASSERT_EQ(layout.columns.size(), 10u) << "the template's and the figures' columns";
    EXPECT_EQ(layout.columns[0].caption, "№ п/п") << "the template's first caption, Cyrillic and all";
    double width = 0;
    for (size_t c = 0; c < layout.columns.size(); ++c) {
        const std::string ref = std::string(1, static_cast<char>('A' + c)) + "1";
        SCOPED_TRACE(ref);
        EXPECT_EQ(sheet.cell(ref)->value, layout.columns[c].caption);
        if (c < spec.columns.size()) {
            EXPECT_EQ(layout.columns[c].caption, spec.columns[c].caption);
            // Columns D and G are exempt from this check; D is checked below to be narrower than
            // in the template.
            if (c != 3 && c != 6) {
                EXPECT_EQ(layout.columns[c].widthCm, spec.columns[c].widthCm) << "not narrowed";
            }
        }
        // Wider layout columns are wider sheet columns, in the layout's proportions.
        EXPECT_NEAR(sheet.widths.at(static_cast<int>(c) + 1) / sheet.widths.at(4),
                    layout.columns[c].widthCm / layout.columns[3].widthCm, 0.1);
        // The sum is compared with the printable width of a landscape A4 page, 29.7 cm less the
        // 2.5 cm of margins.
        width += layout.columns[c].widthCm;
    }
    EXPECT_LT(layout.columns[3].widthCm, spec.columns[3].widthCm) << "a narrower name";
    EXPECT_LE(width, 29.7 - 2.5) << "the columns fit A4 landscape within the template's margins";
    // Format 49 is the built-in text format ("@"), so a second code like "007" keeps its leading
    // zeros.
    EXPECT_EQ(sheet.styleOf("B2").numberFormat, 49) << "second code as a text cell";
    EXPECT_EQ(sheet.styleOf("B2").horizontal, "center") << "column B centred";
    EXPECT_EQ(sheet.styleOf("C2").numberFormat, 0);
}

TEST_F(XlsxFileTest, RowsBeyondAThousandAreWrittenAndCentredAlike) {
    ExportRows rows;
    for (int i = 0; i < 1500; ++i)
        rows.push_back(product("C" + std::to_string(i), "0" + std::to_string(i), "Лоток", "1"));
    const XlsxContent sheet = saveAndRead(rows);
    // The last product (i = 1499) is numbered 1500 and sits on row 1501 under the header.
    EXPECT_EQ(rowOf(sheet, 1501), "A=1500# B=01499 C=C1499 D=Лоток E=шт F=1#");
    EXPECT_EQ(sheet.styleOf("B1501").horizontal, "center");
    EXPECT_EQ(sheet.styleOf("B1501").numberFormat, 49);
}

TEST_F(XlsxFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const fs::path file = folder_ / "project.xlsx";
    std::ofstream(file) << "old";
    // The writer puts partial content into the temporary file and then throws, as a failed write
    // would.
    EXPECT_THROW(replaceFile(file,
                             [](const fs::path& temporary) {
                                 std::ofstream(temporary) << "half";
                                 throw FileError("disk full");
                             }),
                 FileError);
    // The temporary file is gone and the original is untouched.
    EXPECT_EQ(leftovers(), std::vector<std::string>{"project.xlsx"});
    std::ifstream in(file);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "old");

    try {
        // The folder does not exist, so the save must fail with a FileError rather than return
        // normally.
        saveXlsx({product("PLN-50.50", "1", "Лоток", "1")}, folder_ / "no such folder" / "project.xlsx");
        ADD_FAILURE() << "a file in a missing folder was reported written";
    } catch (const FileError& e) {
        // The message must name the target path, written with forward slashes.
        EXPECT_NE(text::toUtf8(e.message()).find("no such folder/project.xlsx"), std::string::npos)
            << text::toUtf8(e.message());
    }

    // A successful save to the same path replaces the "old" text file with a real workbook.
    saveXlsx({product("PLN-50.50", "1", "Лоток", "1")}, file);
    EXPECT_EQ(testing::readXlsx(file).cell("C2")->value, "PLN-50.50") << "the old file replaced";
    EXPECT_EQ(leftovers(), std::vector<std::string>{"project.xlsx"});
}

TEST_F(XlsxFileTest, RoutesFollowOnASecondSheetEachWithItsChoicesAndRows) {
    project::ProjectLists project;
    project.append(testing::productRow("TRAY", "Лоток", "12", "М", "3"));
    // The record holds the route's name, its choices and its rows; rows are set just below.
    project::RouteRecord first{
        w("Трасса 1"), {.trayType = w("Прокатный"), .trayCode = "TRAY", .length = "10"}, {}};
    first.rows = {{"TRAY", "511", w("Лоток"), w("М"), "12", "3"},
                  {"KN", "", w("Консоль"), w("Шт"), "9", "4"}};
    project.addRoute(first);
    // The copy shares the choices but starts with no rows.
    project.addRoute({w("Копия"), first.choices, {}});
    const fs::path file = folder_ / "routes.xlsx";
    // This overload writes the project on sheet 1 and the route sections on sheet 2.
    saveXlsx(exportRows(project), routeSections(project), file);

    EXPECT_EQ(rowOf(testing::readXlsx(file, 1), 2), "A=1# B=1TRAY C=TRAY D=Лоток E=М F=12#")
        << "the project's sheet as without routes";
    const XlsxContent routes = testing::readXlsx(file, 2);
    // Each route opens with a heading in D built from its choices; the step is empty, leaving two
    // spaces before "М".
    EXPECT_EQ(rowOf(routes, 2), "D=Трасса 1: Лоток TRAY (Прокатный); длина 10 М; шаг  М");
    EXPECT_EQ(rowOf(routes, 3), "A=1# B=511 C=TRAY D=Лоток E=М F=12#");
    EXPECT_EQ(rowOf(routes, 4), "A=2# B= C=KN D=Консоль E=Шт F=9#");
    EXPECT_EQ(rowOf(routes, 5), "") << "an empty row between routes";
    EXPECT_EQ(rowOf(routes, 6), "D=Копия: Лоток TRAY (Прокатный); длина 10 М; шаг  М")
        << "a copy has no rows yet";

    // With no route sections only one sheet is written, so reading sheet 2 must throw.
    saveXlsx(exportRows(project), {}, file);
    EXPECT_THROW(testing::readXlsx(file, 2), std::runtime_error) << "no routes, no second sheet";
}

}  // namespace
}  // namespace brenvoll::excel
