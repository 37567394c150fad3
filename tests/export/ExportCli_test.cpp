// brenvoll-export run as a script runs it: a saved project in, an .xlsx or PDF file out, and a clear error
// with a non-zero status otherwise.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProjectRows.h"
#include "TempFolder.h"
#include "XlsxReader.h"
#include "core/project/ProjectArchive.h"
#include "core/project/ProjectFiles.h"
#include "core/project/ProjectLists.h"
#include "core/text/Cp1251.h"

namespace brenvoll {
namespace {
namespace fs = std::filesystem;

// status is -1 when the command did not end by exiting; errors is the text the command wrote to
// standard error.
struct Outcome {
    int status = -1;
    std::string errors;  // standard error
};

// Wraps text in single quotes for the shell and writes each quote inside it as '\'' (close,
// escaped quote, reopen), so it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Reads the file's bytes unchanged; a file that cannot be opened gives an empty string.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ExportCliTest : public ::testing::Test {
  protected:
    // folder_ is built before this body runs, so every test gets the app folder, with its Projects
    // folder, inside it.
    ExportCliTest() { fs::create_directories(folder_ / "app" / "Projects"); }

    void saveProject(const std::string& utf8Name, const project::ProjectLists& project) {
        // The UTF-8 name goes through text::w before saving, so the saved project is found by the
        // same UTF-8 name passed in run's arguments.
        project::ProjectFiles(folder_ / "app" / "Projects").save(text::w(utf8Name), project);
    }

    Outcome run(const std::vector<std::string>& arguments) {
        // BRENVOLL_EXPORT is the exporter's path. Standard error goes to one file that each run
        // overwrites, and standard output is left alone.
        std::string command = quoted(BRENVOLL_EXPORT);
        for (const auto& argument : arguments) command += " " + quoted(argument);
        command += " 2> " + quoted((folder_ / "stderr").string());
        const int status = std::system(command.c_str());
        // WEXITSTATUS holds the code given to exit; a run ended by a signal reports -1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(folder_ / "stderr")};
    }

    std::string app() const { return (folder_ / "app").string(); }

    testing::TempFolder folder_{"export-cli"};
};

// A product, a comment and a product with a note; in the sheet they land on rows 2, 3 and 4, under
// the header row.
project::ProjectLists threeRows() {
    project::ProjectLists project;
    project.append(testing::productRow("PLN-50.50", "Лоток прокатный 50х50", "12", "М", "5"));
    project.append(project::commentRow(text::w("Этаж 2")));
    project.append(testing::productRow("ZARN", "Анкер клиновой", "7,5", "Шт", "9", "на склад"));
    return project;
}

TEST_F(ExportCliTest, WritesTheSavedProjectAsAnXlsxWorkbook) {
    saveProject("Цех 2", threeRows());
    const fs::path out = folder_ / "Цех 2.xlsx";
    const Outcome done = run({"--app-dir", app(), "Цех 2", out.string()});
    ASSERT_EQ(done.status, 0) << done.errors;
    EXPECT_EQ(done.errors, "");
    const auto sheet = testing::readXlsx(out);
    EXPECT_EQ(sheet.cell("C2")->value, "PLN-50.50");
    EXPECT_EQ(sheet.cell("D3")->value, "Этаж 2");
    // The quantity written "7,5" in the project is stored as the number 7.5.
    EXPECT_EQ(sheet.cell("F4")->value, "7.5");
    EXPECT_TRUE(sheet.cell("F4")->number);
    EXPECT_EQ(sheet.cell("G4")->value, "на склад");
    EXPECT_EQ(sheet.cell("H2"), nullptr) << "no catalog in the app folder: no figures";
    EXPECT_EQ(sheet.cell("D5"), nullptr) << "and no totals row";
}

TEST_F(ExportCliTest, TheAppFoldersCatalogGivesPricesAmountsMassAndTotals) {
    // The small fixture: ZARN (AbsIndex 15, Шт: 0,03 kg, 12 руб., 0,00002 m³), QZN-100.35 (2, per metre:
    // 4,2 kg, 812,40 руб., 0,011 m³) and KM-1 (8, Компл: 1,5 kg, 0,002 m³; its price made 0, as catalogs
    // write a missing one).
    const std::string generate = "QT_QPA_PLATFORM=offscreen " + quoted(BRENVOLL_GENCAT) + " " +
                                 quoted(std::string(BRENVOLL_FIXTURES) + "/small.catalog") + " " +
                                 quoted(app()) + " > /dev/null 2>&1";
    // Builds the small catalog into the app folder under the offscreen Qt platform, and discards
    // the generator's output.
    ASSERT_EQ(std::system(generate.c_str()), 0);
    const fs::path prices = folder_ / "app" / "0_TELVA" / "Structure" / "FileTVP";
    std::string list = readText(prices);
    // The first line whose whole text is 250 is rewritten to 0, with the six bytes "\n250\r\n"
    // becoming "\n0\r\n"; that price is KM-1's.
    const size_t price = list.find("\n250\r\n");
    ASSERT_NE(price, std::string::npos) << list;
    list.replace(price, 6, "\n0\r\n");
    std::ofstream(prices, std::ios::binary) << list;

    project::ProjectLists project;
    project.append(testing::productRow("ZARN", "Анкер ZARN", "10", "Шт", "15"));
    project.append(testing::productRow("QZN-100.35", "Лоток прокатный 100х35", "7,5", "М", "2"));
    project.append(project::commentRow(text::w("Этаж 2")));
    project.append(testing::productRow("KM-1", "Комплект монтажный", "2", "Компл", "8"));
    saveProject("Цех 3", project);

    const fs::path xlsx = folder_ / "out.xlsx";
    const Outcome toXlsx = run({"--app-dir", app(), "Цех 3", xlsx.string()});
    ASSERT_EQ(toXlsx.status, 0) << toXlsx.errors;
    EXPECT_EQ(toXlsx.errors, "");
    const auto sheet = testing::readXlsx(xlsx);
    // ZARN: 10 × 12 = 120 and 10 × 0,03 = 0,3 kg. QZN-100.35: 7,5 × 812,40 = 6093 and 7,5 × 4,2 =
    // 31,5 kg. KM-1: 2 × 1,5 = 3 kg. The totals row 6 adds 120 + 6093 = 6213 and 0,3 + 31,5 + 3 =
    // 34,8.
    for (const auto& [ref, value] : std::vector<std::pair<std::string, std::string>>{{"H2", "12"},
                                                                                     {"I2", "120"},
                                                                                     {"J2", "0.3"},
                                                                                     {"I3", "6093"},
                                                                                     {"J3", "31.5"},
                                                                                     {"J5", "3"},
                                                                                     {"I6", "6213"},
                                                                                     {"J6", "34.8"}}) {
        ASSERT_NE(sheet.cell(ref), nullptr) << ref;
        EXPECT_EQ(sheet.cell(ref)->value, value) << ref;
        EXPECT_TRUE(sheet.cell(ref)->number) << ref;
    }
    // KM-1, on row 5, has price 0, so it gets no price cell and is the one row counted in G6.
    EXPECT_EQ(sheet.cell("H5"), nullptr) << "no price";
    // The volume is 10 × 0,00002 + 7,5 × 0,011 + 2 × 0,002 = 0,0002 + 0,0825 + 0,004 = 0,0867.
    EXPECT_EQ(sheet.cell("D6")->value, "Итого (объём 0,0867 куб. м)");
    EXPECT_EQ(sheet.cell("G6")->value, "нет данных: 1 строка");

    const fs::path pdf = folder_ / "out.pdf";
    // The same project again, now with a .pdf output name, which picks the format.
    const Outcome toPdf = run({"--app-dir", app(), "Цех 3", pdf.string()});
    ASSERT_EQ(toPdf.status, 0) << toPdf.errors;
    const fs::path textFile = folder_ / "out.txt";
    ASSERT_EQ(
        std::system(("pdftotext -layout " + quoted(pdf.string()) + " " + quoted(textFile.string())).c_str()),
        0);
    const std::string text = readText(textFile);
    // Returns the whole layout line holding part, padded with a blank on each side so that a
    // figure at the line's edge still matches " 12,00 "; no match gives "". On the first line
    // rfind gives npos, and npos + 1 wraps to 0.
    const auto lineWith = [&](const std::string& part) {
        const size_t at = text.find(part);
        if (at == std::string::npos) return std::string();
        const size_t begin = text.rfind('\n', at) + 1, end = text.find('\n', at);
        return " " + text.substr(begin, end - begin) + " ";
    };
    struct Line {
        std::string of;
        std::vector<std::string> holds;
    };
    // In the PDF, sums show two decimals with a blank between thousands ("6 093,00"), and masses
    // show three decimals ("31,500").
    for (const Line& line : std::vector<Line>{{"ZARN", {" 12,00 ", " 120,00 ", " 0,300 "}},
                                              {"QZN-100.35", {" 812,40 ", " 6 093,00 ", " 31,500 "}},
                                              {"KM-1", {" 3,000 "}},
                                              {"Итого", {"0,0867", " 6 213,00 ", " 34,800 "}}}) {
        const std::string shown = lineWith(line.of);
        ASSERT_NE(shown, "") << line.of << " missing:\n" << text;
        for (const auto& part : line.holds)
            EXPECT_NE(shown.find(part), std::string::npos) << part << " in " << shown;
    }
    // KM-1's line must hold no figure ending in ",00", the form that a price or an amount takes.
    EXPECT_EQ(lineWith("KM-1").find(",00 "), std::string::npos)
        << "no price, no amount: " << lineWith("KM-1");
    EXPECT_NE(text.find("нет данных"), std::string::npos);
    EXPECT_NE(text.find("Сумма, руб."), std::string::npos) << "the figures' captions";
}

TEST_F(ExportCliTest, AProjectFileIsReadAsASavedNameIsWhetherOrNotItEndsInBvp) {
    const fs::path bvp = folder_ / "Цех 2.bvp";
    project::writeProjectArchive(bvp, threeRows());
    const fs::path renamed = folder_ / "Цех 2.zip";
    fs::copy_file(bvp, renamed);
    // The file's path is given instead of a saved name, with no --app-dir, and a .zip copy must be
    // read the same way.
    for (const fs::path& file : {bvp, renamed}) {
        SCOPED_TRACE(file.filename().string());
        const fs::path out = folder_ / "out.xlsx";
        const Outcome done = run({file.string(), out.string()});
        ASSERT_EQ(done.status, 0) << done.errors;
        const auto sheet = testing::readXlsx(out);
        EXPECT_EQ(sheet.cell("C2")->value, "PLN-50.50");
        EXPECT_EQ(sheet.cell("G4")->value, "на склад");
    }

    const fs::path pdf = folder_ / "out.pdf";
    ASSERT_EQ(run({bvp.string(), pdf.string()}).status, 0);
    const fs::path textFile = folder_ / "out.txt";
    ASSERT_EQ(std::system(("pdftotext " + quoted(pdf.string()) + " " + quoted(textFile.string())).c_str()),
              0);
    EXPECT_NE(readText(textFile).find("Проект: Цех 2"), std::string::npos) << "the title names the file";

    const fs::path broken = folder_ / "broken.bvp";
    // A text file named .bvp that is not a project must fail with status 1 and leave no workbook
    // behind.
    std::ofstream(broken) << "not a project";
    const Outcome refused = run({broken.string(), (folder_ / "broken.xlsx").string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.errors.find("Файл \"" + broken.string() + "\" не является проектом или повреждён"),
              std::string::npos)
        << refused.errors;
    EXPECT_FALSE(fs::exists(folder_ / "broken.xlsx"));
    EXPECT_EQ(run({(folder_ / "missing.bvp").string(), "out.xlsx"}).status, 1) << "a path ending in .bvp";
}

TEST_F(ExportCliTest, ThePdfHoldsEveryRowsCodeAndQuantityInOrderAcrossPageBreaks) {
    project::ProjectLists project;
    std::vector<std::pair<std::string, std::string>> expected;  // code, quantity
    // Makes 130 rows, with a comment row before rows 25, 50, 75, 100 and 125. Every third quantity
    // has a fraction, as "3,5" for row 3.
    for (int i = 1; i <= 130; ++i) {
        if (i % 25 == 0) project.append(project::commentRow(text::w("Участок ") + std::to_string(i / 25)));
        const std::string code = "C-" + std::to_string(1000 + i);
        const std::string quantity = i % 3 == 0 ? std::to_string(i) + ",5" : std::to_string(i);
        // Every seventh name wraps onto further lines of its cell.
        const std::string name = i % 7 == 0
                                     ? "Лоток прокатный перфорированный с крышкой и перегородкой, длина "
                                       "секции три метра, оцинкованный горячим способом"
                                     : "Лоток прокатный";
        project.append(testing::productRow(code, name, quantity, "М", "5"));
        expected.emplace_back(code, quantity);
    }
    saveProject("Трасса", project);
    const fs::path out = folder_ / "out.pdf";
    const Outcome done = run({"--app-dir", app(), "Трасса", out.string()});
    ASSERT_EQ(done.status, 0) << done.errors;

    const fs::path textFile = folder_ / "out.txt";
    ASSERT_EQ(
        std::system(("pdftotext -layout " + quoted(out.string()) + " " + quoted(textFile.string())).c_str()),
        0);
    std::vector<std::string> lines;
    std::istringstream text(readText(textFile));
    // Each line is padded with blanks so codes and quantities match only as whole words, such as "
    // C-1003 ", never inside a longer figure.
    for (std::string line; std::getline(text, line);) lines.push_back(" " + line + " ");

    size_t at = 0;
    // at only moves forward, so a code printed before the code that precedes it in the project is
    // not found and fails the test.
    for (const auto& [code, quantity] : expected) {
        while (at < lines.size() && lines[at].find(" " + code + " ") == std::string::npos) ++at;
        ASSERT_LT(at, lines.size()) << code << " missing or out of order";
        EXPECT_NE(lines[at].find(" " + quantity + " "), std::string::npos)
            << "the quantity " << quantity << " on the line of " << code << ": " << lines[at];
    }
    // The test counts one "Страница " line per page, so the lines holding "Наименование" must
    // number the same as the pages.
    size_t headers = 0, pages = 0;
    for (const auto& line : lines) {
        headers += line.find("Наименование") != std::string::npos;
        pages += line.find("Страница ") != std::string::npos;
    }
    EXPECT_GT(pages, 2u) << "the project spans several pages";
    EXPECT_EQ(headers, pages) << "the header row repeated on every page";
    EXPECT_NE(readText(textFile).find("Проект: Трасса"), std::string::npos) << "the title names the project";
}

TEST_F(ExportCliTest, EachFailureSaysWhatAndEndsWithANonZeroStatus) {
    saveProject("Цех 2", threeRows());
    // taken.xlsx is made a folder, so writing a file under that name must fail.
    fs::create_directories(folder_ / "taken.xlsx");
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string says;
    };
    // Status 1 marks a failure while running; status 2 marks a call with wrong arguments, such as
    // an unknown output ending or no app folder. 日本 stands for a name with no form in the code
    // page.
    const std::vector<Case> cases = {
        {"a project that was never saved",
         {"--app-dir", app(), "Нет такого", "out.xlsx"},
         1,
         "no saved project \"Нет такого\""},
        {"a project name the code page cannot hold",
         {"--app-dir", app(), "日本", "out.xlsx"},
         1,
         "no saved project can be named"},
        {"a folder that does not exist",
         {"--app-dir", app(), "Цех 2", (folder_ / "missing" / "out.xlsx").string()},
         1,
         "Не удаётся записать файл \"" + (folder_ / "missing" / "out.xlsx").string() + "\""},
        {"a PDF into a folder that does not exist",
         {"--app-dir", app(), "Цех 2", (folder_ / "missing" / "out.pdf").string()},
         1,
         "Не удаётся записать файл"},
        {"a name that is a folder",
         {"--app-dir", app(), "Цех 2", (folder_ / "taken.xlsx").string()},
         1,
         "Не удаётся записать файл"},
        {"another kind of file",
         {"--app-dir", app(), "Цех 2", "out.ods"},
         2,
         "OUT must end in .xlsx or .pdf"},
        {"no app folder", {"Цех 2", "out.xlsx"}, 2, "usage: brenvoll-export"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome done = run(c.arguments);
        EXPECT_EQ(done.status, c.status);
        EXPECT_NE(done.errors.find(c.says), std::string::npos) << done.errors;
    }
    // None of the failed writes may create the missing folder on the way.
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

}  // namespace
}  // namespace brenvoll
