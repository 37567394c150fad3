/*
 * Checks fitForShowing, which trims a parsed RTF document before it is shown. An ordinary page is
 * left unchanged. Oversized documents must end with kPageCutNote and stay within the size limits
 * without splitting a letter. Long text without blanks must be split into lines.
 */
#include "core/browser/PageLimits.h"

#include <gtest/gtest.h>

#include <variant>

#include "core/browser/RtfReader.h"
#include "core/text/Cp1251.h"

namespace brenvoll::browser {
namespace {

// A paragraph made of a single run with default formatting.
Paragraph paragraphOf(std::string text) {
    Paragraph p;
    p.content.push_back(Run{std::move(text), {}});
    return p;
}

size_t textSize(const std::vector<std::string>& lines) {
    size_t size = 0;
    for (const auto& line : lines) size += line.size();
    return size;
}

TEST(PageLimits, AnOrdinaryPageStaysAsItIs) {
    RtfDocument doc =
        parseRtf("{\\rtf1\\ansi Лоток\\par\\trowd\\cellx1000\\pard\\intbl a\\cell\\row word word\\par}");
    const auto before = plainLines(doc);
    fitForShowing(doc);
    EXPECT_EQ(plainLines(doc), before);
}

TEST(PageLimits, TooMuchIsCutWithANote) {
    struct Case {
        const char* name;
        RtfDocument doc;
    };
    std::vector<Case> cases(4);
    cases[0].name = "one paragraph of 1 MB";
    cases[0].doc.blocks.push_back(paragraphOf(std::string(1 << 20, 'x')));
    cases[1].name = "Cyrillic text cut between two letters";
    std::string cyrillic;
    for (size_t i = 0; i < kMostShownText; ++i) cyrillic += "Ж";
    // Each Ж takes two bytes in UTF-8 and the leading blank shifts them by one. The text therefore
    // exceeds kMostShownText bytes, and a cut by byte count could land inside a letter; the check
    // at the end of the loop catches that.
    cases[1].doc.blocks.push_back(paragraphOf(" " + cyrillic));
    cases[2].name = "more paragraphs than shown";
    for (size_t i = 0; i < kMostShownParagraphs + 5; ++i) cases[2].doc.blocks.push_back(paragraphOf("p"));
    cases[3].name = "a table of more cells than shown";
    Table table;
    // kMostShownParagraphs rows of two cells each hold twice as many cell paragraphs as may be
    // shown. The paragraph after the table lies beyond the limit.
    table.rows.resize(kMostShownParagraphs);
    for (auto& row : table.rows) row.cells = {TableCell{{paragraphOf("a")}}, TableCell{{paragraphOf("b")}}};
    cases[3].doc.blocks.push_back(table);
    cases[3].doc.blocks.push_back(paragraphOf("after the table"));

    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        fitForShowing(c.doc);
        const auto lines = plainLines(c.doc);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), kPageCutNote);
        EXPECT_LE(textSize(lines), kMostShownText + kMostShownParagraphs + kPageCutNote.size());
        for (const auto& line : lines) {
            EXPECT_TRUE(text::fromUtf8(line).has_value()) << "no letter is cut in half";
            EXPECT_LE(line.size(), kLongestUnbrokenText + 1);
        }
    }
}

TEST(PageLimits, LongTextWithoutABlankIsBrokenIntoLines) {
    RtfDocument doc;
    doc.blocks.push_back(paragraphOf("start " + std::string(1500, 'x')));
    // The x's run on across the two runs, 2500 in all. The expected lines break after every 1000
    // regardless of where the first run ends at 1500. "start " and " end" stay with their
    // neighbouring x's.
    std::get<Paragraph>(doc.blocks[0]).content.push_back(browser::Run{std::string(1000, 'x') + " end", {}});
    fitForShowing(doc);
    EXPECT_EQ(plainLines(doc),
              (std::vector<std::string>{"start " + std::string(1000, 'x'), std::string(1000, 'x'),
                                        std::string(500, 'x') + " end"}));
}

}  // namespace
}  // namespace brenvoll::browser
