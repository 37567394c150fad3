// The .xlsx file as a spreadsheet application reads it, where one is installed: a second code stays text,
// quantities are numbers, Cyrillic comes through, the header row is the template's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "core/excel/XlsxFile.h"
#include "core/text/Cp1251.h"

namespace brenvoll::excel {
namespace {
namespace fs = std::filesystem;

constexpr const char* kOffice = "/usr/lib/libreoffice/program/soffice";

TEST(XlsxInCalc, TheApplicationReadsTextAndNumbersAsWritten) {
    if (!fs::exists(kOffice)) GTEST_SKIP() << "no spreadsheet application on this machine";
    testing::TempFolder folder("xlsx-calc");
    saveXlsx({{"PLN-50.50", "007", text::w("Лоток прокатный"), text::w("М"), "7,5", text::w("у окна")},
              {"--------", "--------", text::w("Этаж 2"), "----", "--------------", " "},
              {"0012", "0012", text::w("Анкер"), text::w("Шт"), "12", ""}},
             folder / "project.xlsx");
    // A profile of its own, so an office the user runs is neither used nor disturbed.
    const std::string command =
        std::string(kOffice) + " --headless --norestore -env:UserInstallation=file://" +
        (folder / "profile").string() + " --convert-to fods --outdir " + folder.path().string() + " " +
        (folder / "project.xlsx").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(folder / "project.fods");
    std::stringstream read;
    read << in.rdbuf();
    const std::string sheet = read.str();
    ASSERT_FALSE(sheet.empty()) << "the application wrote nothing back";

    const auto holds = [&](const std::string& pattern) {
        return std::regex_search(sheet, std::regex(pattern));
    };
    EXPECT_TRUE(holds(R"(office:value-type="string"[^>]*>\s*<text:p>№ п/п</text:p>)")) << "the header row";
    EXPECT_TRUE(holds(R"(office:value-type="string"[^>]*>\s*<text:p>007</text:p>)")) << "second code as text";
    EXPECT_TRUE(holds(R"(office:value-type="float" office:value="7.5")")) << "a decimal quantity as a number";
    EXPECT_TRUE(holds(R"(office:value-type="float" office:value="12")")) << "a whole quantity as a number";
    EXPECT_TRUE(holds(R"(office:value-type="string"[^>]*>\s*<text:p>0012</text:p>)"))
        << "a numeric code as text";
    EXPECT_TRUE(holds("<text:p>Лоток прокатный</text:p>"));
    EXPECT_TRUE(holds("<text:p>Этаж 2</text:p>"));
}

}  // namespace
}  // namespace brenvoll::excel
