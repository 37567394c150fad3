// The text of the window "О программе".
#include "core/app/About.h"

#include <gtest/gtest.h>

#include "core/text/Cp1251.h"

namespace {
using brenvoll::app::aboutText;
using brenvoll::text::toUtf8;

TEST(About, NamesTheProgramItsVersionItsPurposeAndItsLicence) {
    // The expected text is four lines joined by \n with no trailing newline, compared after
    // toUtf8.
    EXPECT_EQ(toUtf8(aboutText("2.7")),
              "Brenvoll\n"
              "Версия 2.7\n"
              "Каталог кабеленесущих систем производителя: просмотр каталога, спецификации проектов и расчёт "
              "кабельных трасс.\n"
              "Лицензия: Apache License 2.0");
}

TEST(About, ShowsTheProjectsVersion) {
    // The version CMake's project() gives: digits and dots.
    const std::string version(brenvoll::app::programVersion());
    ASSERT_FALSE(version.empty());
    // For example "2.7" passes, while an empty string or "2.7-dev" would fail.
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
    // Without an argument, aboutText carries programVersion on its own line, and the search runs
    // in the text's own encoding through w.
    EXPECT_NE(aboutText().find("\n" + brenvoll::text::w("Версия ") + version + "\n"), std::string::npos);
}

}  // namespace
