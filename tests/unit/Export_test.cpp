/*
 * Tests the spreadsheet export through a Transcript, a Spreadsheet that hands each call to a
 * SpreadsheetRecorder, collects the recorder's text lines and adds "release" itself. exportProject
 * opens 0_TELVA/BLANK/Spec.xlt under the working folder and writes numbered products from sheet
 * row 2. A comment takes one cell, and a virtual row takes nothing. It ends with a fixed centring
 * of B2:B1000 and a release. openReferenceTable opens a reference workbook the same way.
 * typedNumber, coverWithBlocks and exportRows, which turns project lists into export rows with
 * optional catalog figures, are tested as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CatalogBuilder.h"
#include "ProjectRows.h"
#include "TempFolder.h"
#include "core/excel/CellBlocks.h"
#include "core/excel/Export.h"
#include "core/excel/ExportRows.h"
#include "core/excel/SpreadsheetRecorder.h"
#include "core/excel/TypedInput.h"
#include "core/project/ProjectLists.h"
#include "core/store/HostFiles.h"
#include "core/text/Cp1251.h"

namespace brenvoll::excel {
namespace {
namespace fs = std::filesystem;

// The recorder's lines, plus "release" when the action lets the application go.
class Transcript final : public Spreadsheet {
  public:
    explicit Transcript(const fs::path& cwd)
        : recorder_(cwd, [this](const std::string& line) { lines.push_back(line); }) {}
    void createApplication() override { recorder_.createApplication(); }
    void openWorkbook(const fs::path& file) override { recorder_.openWorkbook(file); }
    void setVisible(bool visible) override { recorder_.setVisible(visible); }
    void setCellValue(int r, int c, const std::string& v) override { recorder_.setCellValue(r, c, v); }
    void setCellNumberFormat(int r, int c, const std::string& f) override {
        recorder_.setCellNumberFormat(r, c, f);
    }
    void setRangeHorizontalAlignment(const std::string& a, const std::string& b, int h) override {
        recorder_.setRangeHorizontalAlignment(a, b, h);
    }
    // release is not passed on to the recorder. The transcript records it itself, so a test can
    // see the application let go even after a failed open.
    void release() override { lines.push_back("release"); }

    std::vector<std::string> lines;

  private:
    SpreadsheetRecorder recorder_;
};

class ExportTest : public ::testing::Test {
  protected:
    // Writes a one-byte file under the working folder, creating its folders. The exports only need
    // the file to exist.
    void touch(const fs::path& relative) {
        fs::create_directories((cwd_ / relative).parent_path());
        std::ofstream(cwd_ / relative) << "x";
    }

    testing::TempFolder folder_{"export"};
    const fs::path cwd_ = folder_.path();
};

// Fields in order: code, second code, name (converted to Windows-1251), unit, quantity and note.
ExportRow product(std::string code, std::string code1, std::string name, std::string quantity) {
    return {std::move(code), std::move(code1), text::w(name), text::w("шт"), std::move(quantity), ""};
}
ExportRow comment(std::string text) {
    // The dashed code marks the row as a comment.
    return {"--------", "", text::w(text), "", "", ""};
}
ExportRow withFigures(ExportRow row) {
    row.figures =
        project::RowFigures{.quantity = 12, .unitMass = 4.2, .unitPrice = 812.4, .unitVolume = 0.011};
    return row;
}

// Builds the eight lines expected for product row r with running number p. Column A gets the
// number. Column B is set to text format before it gets the second code. C gets the code, D the
// name, E the unit and F the quantity, and G is left empty.
std::vector<std::string> productLines(int r, int p, const std::string& code1, const std::string& code,
                                      const std::string& name, const std::string& quantity) {
    const std::string c = "Cells(" + std::to_string(r) + ",";
    return {c + "1).Value = " + std::to_string(p),
            c + "2).NumberFormat = @",
            c + "2).Value = " + code1,
            c + "3).Value = " + code,
            c + "4).Value = " + name,
            c + "5).Value = шт",
            c + "6).Value = " + quantity,
            c + "7).Value = "};
}

const std::vector<std::string> kOpening = {
    "create Excel.Application", "WorkBooks.Open 0_TELVA/BLANK/Spec.xlt, 0, False, 1", "Visible = True"};
const std::vector<std::string> kClosing = {"Range(\"B2\",\"B1000\").HorizontalAlignment = -4108", "release"};

std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(ExportTest, WritesProductAndCommentRowsFromRowTwo) {
    touch("0_TELVA/BLANK/Spec.xlt");
    struct Case {
        const char* name;
        std::vector<ExportRow> rows;
        std::vector<std::string> expected;
    };
    // A comment row takes a sheet row but no running number. A row coded "virt_01" takes neither,
    // while "vir" and "Virtual" count as products. The figures attached by withFigures write no
    // cells.
    const std::vector<Case> cases = {
        {"three products",
         {product("QZN-100.35", "101", "Лоток", "12"), product("QZN-200.35", "102", "Крышка", "7,5"),
          product("QZN-60.60", "103", "Шпилька", "4")},
         join({kOpening, productLines(2, 1, "101", "QZN-100.35", "Лоток", "12"),
               productLines(3, 2, "102", "QZN-200.35", "Крышка", "7,5"),
               productLines(4, 3, "103", "QZN-60.60", "Шпилька", "4"), kClosing})},
        {"product, comment, product: the comment fills only D and takes no number",
         {product("QZN-100.35", "101", "Лоток", "1"), comment("Этаж 2, секция Б"),
          product("QZN-200.35", "102", "Крышка", "2")},
         join({kOpening,
               productLines(2, 1, "101", "QZN-100.35", "Лоток", "1"),
               {"Cells(3,4).Value = Этаж 2, секция Б"},
               productLines(4, 2, "102", "QZN-200.35", "Крышка", "2"),
               kClosing})},
        {"a virtual row takes no sheet row",
         {product("QZN-100.35", "101", "Лоток", "1"), product("virt_01", "", "Служебная", "1"),
          product("QZN-200.35", "102", "Крышка", "2")},
         join({kOpening, productLines(2, 1, "101", "QZN-100.35", "Лоток", "1"),
               productLines(3, 2, "102", "QZN-200.35", "Крышка", "2"), kClosing})},
        {"short codes and 'Virt' are products",
         {product("vir", "1", "А", "1"), product("Virtual", "2", "Б", "1")},
         join({kOpening, productLines(2, 1, "1", "vir", "А", "1"),
               productLines(3, 2, "2", "Virtual", "Б", "1"), kClosing})},
        {"second code with leading zeros goes as typed, after the text format",
         {product("QZN-100.60", "0012", "Лоток", "3")},
         join({kOpening, productLines(2, 1, "0012", "QZN-100.60", "Лоток", "3"), kClosing})},
        {"empty project: only the opening and the centring", {}, join({kOpening, kClosing})},
        {"the catalog's figures are no cells of the template",
         {withFigures(product("QZN-100.35", "101", "Лоток", "12"))},
         join({kOpening, productLines(2, 1, "101", "QZN-100.35", "Лоток", "12"), kClosing})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transcript sheet(cwd_);
        exportProject(sheet, cwd_, c.rows);
        EXPECT_EQ(sheet.lines, c.expected);
    }
}

TEST_F(ExportTest, RowsBeyondSheetRowThousandAreWrittenAndTheCentringStaysFixed) {
    touch("0_TELVA/BLANK/Spec.xlt");
    std::vector<ExportRow> rows;
    for (int i = 0; i < 1200; ++i) rows.push_back(product("QZN-100.35", "1", "Лоток", "1"));
    Transcript sheet(cwd_);
    exportProject(sheet, cwd_, rows);
    // 3 opening lines, 8 lines for each of 1200 products and 2 closing lines, which makes 9605.
    ASSERT_EQ(sheet.lines.size(), 3 + 1200 * 8 + 2u);
    // Product 1200 starts at index 3 + 1199 * 8 and sits in sheet row 1201, because products start
    // at row 2.
    EXPECT_EQ(sheet.lines[3 + 1199 * 8], "Cells(1201,1).Value = 1200") << "last product row and its number";
    EXPECT_EQ(sheet.lines[sheet.lines.size() - 2], kClosing[0]);
}

TEST_F(ExportTest, MissingFileStopsTheActionWithAnErrorNamingIt) {
    // Only Sovmest.xls exists, so the template and Nagruzki.xls are both missing and each action
    // must fail at its open.
    touch("0_TELVA/Sovmest.xls");
    struct Case {
        const char* name;
        std::function<void(Spreadsheet&)> action;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"template",
         [&](Spreadsheet& s) { exportProject(s, cwd_, {product("QZN-100.35", "1", "Лоток", "1")}); },
         "0_TELVA/BLANK/Spec.xlt"},
        {"reference workbook", [&](Spreadsheet& s) { openReferenceTable(s, cwd_, kLoadTable); },
         "0_TELVA/Nagruzki.xls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transcript sheet(cwd_);
        try {
            c.action(sheet);
            ADD_FAILURE() << "the action went on without its file";
        } catch (const SpreadsheetError& e) {
            // The file as the user's system writes its path.
            const fs::path missing = (cwd_ / c.file).make_preferred();
            EXPECT_NE(e.message().find(store::displayPath(missing)), std::string::npos)
                << text::toUtf8(e.message());
        }
        // The open is still tried and recorded, and release follows at once, with no Visible line
        // and no cells.
        const std::vector<std::string> expected = {"create Excel.Application",
                                                   "WorkBooks.Open " + c.file + ", 0, False, 1", "release"};
        EXPECT_EQ(sheet.lines, expected) << "nothing is written after the failed open";
    }
}

TEST_F(ExportTest, FindsFilesWhoseLetterCaseDiffers) {
    // Both files are stored with letter case that differs from the names the program asks for.
    touch("0_telva/Blank/SPEC.XLT");
    touch("0_telva/sovmest.xls");
    // A file system that ignores letter case (Windows) opens the names as the program asks for them; one
    // that does not opens the names as stored.
    const bool ignoresCase = fs::exists(cwd_ / "0_TELVA");
    Transcript sheet(cwd_);
    exportProject(sheet, cwd_, {});
    EXPECT_EQ(sheet.lines[1], ignoresCase ? "WorkBooks.Open 0_TELVA/BLANK/Spec.xlt, 0, False, 1"
                                          : "WorkBooks.Open 0_telva/Blank/SPEC.XLT, 0, False, 1");

    Transcript table(cwd_);
    // The compatibility table is opened and shown, then released, with no cells written.
    openReferenceTable(table, cwd_, kCompatibilityTable);
    const std::vector<std::string> expected = {"create Excel.Application",
                                               ignoresCase
                                                   ? "WorkBooks.Open 0_TELVA/Sovmest.xls, 0, False, 1"
                                                   : "WorkBooks.Open 0_telva/sovmest.xls, 0, False, 1",
                                               "Visible = True", "release"};
    EXPECT_EQ(table.lines, expected);
}

TEST(TypedInput, QuantityTextBecomesANumberAndEverythingElseStaysText) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // Only digits, with an optional comma between digits, become numbers, and leading zeros are
    // allowed. A point, a leading or trailing comma, a sign, blanks, an exponent, a formula or
    // other bytes all stay text.
    const std::vector<Case> cases = {
        {"12", 12},    {"7,5", 7.5},       {"007", 7},   {"0,25", 0.25},
        {"", {}},      {"7.5", {}},        {",5", {}},   {"5,", {}},
        {"1,2,3", {}}, {"-3", {}},         {" 12", {}},  {"12 ", {}},
        {"1e5", {}},   {"QZN-100.35", {}}, {"=1+1", {}}, {"\xcb\xee\xf2\xee\xea", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(typedNumber(c.text), c.number);
    }
}

TEST(CellBlocks, CoverExactlyTheWrittenCellsWithFewRectangles) {
    struct Case {
        const char* name;
        std::vector<CellPos> cells;
        std::vector<CellBlock> blocks;
    };
    // A cell is {row, column}, and a block is {top, left, bottom, right}. Rows whose runs cover
    // the same columns merge downwards. A different run, a gap within a row or a missing row
    // starts a new block.
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"product rows make one block", {{2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}, {{2, 1, 3, 3}}},
        {"a comment row splits the products",
         {{2, 1}, {2, 2}, {3, 2}, {4, 1}, {4, 2}},
         {{2, 1, 2, 2}, {3, 2, 3, 2}, {4, 1, 4, 2}}},
        {"a gap in a row makes two runs", {{2, 1}, {2, 3}, {3, 1}, {3, 3}}, {{2, 1, 3, 1}, {2, 3, 3, 3}}},
        {"a skipped row is not bridged", {{2, 2}, {4, 2}}, {{2, 2, 2, 2}, {4, 2, 4, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coverWithBlocks(c.cells), c.blocks);
    }
}

TEST(ExportRows, EveryProjectRowInListOrder) {
    project::ProjectLists project;
    project.append(testing::productRow("QZN-100.35", "Лоток", "12", "М", "2", "у окна"));
    project.append(project::commentRow(text::w("Этаж 2")));
    project.append(testing::productRow("virt_01", "Угол", "1", "Шт", "9999"));
    // The second code is "1" followed by the code. A comment row has dashes in its code, unit and
    // quantity fields and a single blank as its note. A product without a note gets an empty note.
    const ExportRows expected = {
        {"QZN-100.35", "1QZN-100.35", text::w("Лоток"), text::w("М"), "12", text::w("у окна")},
        {"--------", "--------", text::w("Этаж 2"), "----", "--------------", " "},
        {"virt_01", "1virt_01", text::w("Угол"), text::w("Шт"), "1", ""},
    };
    const ExportRows rows = exportRows(project);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].code, expected[i].code);
        EXPECT_EQ(rows[i].code1, expected[i].code1);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].unit, expected[i].unit);
        EXPECT_EQ(rows[i].quantity, expected[i].quantity);
        EXPECT_EQ(rows[i].note, expected[i].note);
        EXPECT_EQ(rows[i].figures, std::nullopt) << "no catalog, no figures";
    }

    // The catalog has a named heading, an empty entry and one product with code, name, unit and
    // weight "4,2".
    const store::CatalogStore catalog = testing::catalogOf(
        {{.name = "Лотки"}, {}, {.code = "QZN-100.35", .name = "Лоток", .unit = "М", .weight = "4,2"}});
    const ExportRows withCatalog = exportRows(project, catalog);
    ASSERT_EQ(withCatalog.size(), expected.size());
    ASSERT_TRUE(withCatalog[0].figures.has_value()) << "the product row";
    // The quantity text "12" becomes 12 and the weight "4,2" becomes 4.2. The price stays empty
    // because the catalog gives none.
    EXPECT_EQ(withCatalog[0].figures->quantity, 12);
    EXPECT_EQ(withCatalog[0].figures->unitMass, 4.2);
    EXPECT_EQ(withCatalog[0].figures->unitPrice, std::nullopt);
    EXPECT_EQ(withCatalog[1].figures, std::nullopt) << "the comment row";
    EXPECT_EQ(withCatalog[2].figures, std::nullopt) << "the virtual row";
}

}  // namespace
}  // namespace brenvoll::excel
