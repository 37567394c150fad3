// The store's fast reading of list files against the list-file reader it must agree with.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/store/ListLines.h"
#include "core/text/Errors.h"
#include "core/text/ListFile.h"

namespace brenvoll::store {
namespace {

// Turns each span that plainListSpans finds into the substring it marks, so the result can be
// compared string for string with text::parsePlainList.
std::vector<std::string> plainEntries(const std::string& bytes) {
    std::vector<std::string> entries;
    for (const EntrySpan& span : plainListSpans(bytes, "f"))
        entries.push_back(bytes.substr(span.offset, span.length));
    return entries;
}

// treeListSpans fills levels with one entry per returned span, so index k pairs a level with its
// span's text to form the TreeLine the reference reader would give.
std::vector<text::TreeLine> treeLines(const std::string& bytes) {
    std::vector<int> levels;
    const auto spans = treeListSpans(bytes, "f", &levels);
    std::vector<text::TreeLine> lines;
    for (size_t k = 0; k < spans.size(); ++k)
        lines.push_back({levels[k], bytes.substr(spans[k].offset, spans[k].length)});
    return lines;
}

// Runs longer than a word of eight bytes, so that lines are found inside words and across them.
const std::string kLong = "0123456789abcdefXYZ";

TEST(ListLines, PlainEntriesAsTheListFileReaderReadsThem) {
    const std::string cases[] = {
        "",
        "a",
        "a\r\nb\r\n",
        "a\rb\nc\r\n",
        "a\r\r\nb",
        "\r\n\r\n",
        "\r",
        "abc\r",
        "abc\r\r",
        "\n\n\r",
        kLong + "\r\n" + kLong + "\n" + kLong + "\r" + kLong,
        kLong + "\r\n" + kLong + "\rX\r\n",
        "a\r\nb" + std::string(1, '\0') + "c\r\nd",
        std::string(1, '\0') + "a\r\n",
        "\xc0\xe1\r\n\xff\xfe",
    };
    // Cases cover empty input, a bare CR, CR CR LF, trailing CRs, NUL bytes and bytes above 0x7f.
    // The kLong cases place line ends past an eight-byte boundary, so every line end must match
    // the reference reader's.
    for (const auto& bytes : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        EXPECT_EQ(plainEntries(bytes), text::parsePlainList(bytes));
    }
}

TEST(ListLines, TreeLevelsAndTextsAsTheListFileReaderReadsThem) {
    const std::string cases[] = {
        "S\r\n\tP\r\n\t\tx\r\n\t\ty\r\n\tQ\r\nT",
        "  first line deep\r\n one\r\n  two\r\nzero\r\n",
        " \t " + kLong + "\n\t" + kLong + "\n\t " + kLong + "\n",
        "a\r\n\t\r\n \r\n",
    };
    // Each case checks both the level and the text of every line; the second case's first line is
    // two spaces deep although nothing precedes it.
    for (const auto& bytes : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        EXPECT_EQ(treeLines(bytes), text::parseTreeList(bytes, "f"));
    }
}

TEST(ListLines, InvalidLevelIsTheListFileReadersError) {
    // The third line is two levels below the line before it, which the reference reader refuses.
    const std::string bytes = "a\r\n\tb\r\n\t\t\tc\r\nd\r\n";
    std::string expected;
    try {
        // The reference reader's message is taken first, and the ASSERT below makes sure it really
        // threw, so the comparison cannot pass on two empty messages.
        text::parseTreeList(bytes, "Structure/FileTVCod");
    } catch (const FileError& e) {
        expected = e.message();
    }
    ASSERT_FALSE(expected.empty());
    try {
        treeListSpans(bytes, "Structure/FileTVCod");
        FAIL() << "a line three levels below its predecessor is accepted";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), expected);
    }
}

// Many small files of the bytes that matter to line ends and levels, in every order.
TEST(ListLines, AgreesWithTheListFileReaderOnRandomBytes) {
    const char alphabet[] = {'a', 'b', ' ', '\t', '\r', '\n', '\0', '\xe0'};
    std::mt19937 random(14);
    // The fixed seed makes every failing round repeat; each file is 0 to 39 bytes long.
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(random() % 40, 'a');
        for (char& c : bytes) c = alphabet[random() % std::size(alphabet)];
        SCOPED_TRACE(::testing::PrintToString(bytes));
        ASSERT_EQ(plainEntries(bytes), text::parsePlainList(bytes));
        std::vector<text::TreeLine> expected;
        bool refused = false;
        try {
            expected = text::parseTreeList(bytes, "f");
        } catch (const FileError&) {
            refused = true;
        }
        // When the reference refuses a tree, only a FileError is required here, not the same
        // message.
        if (refused)
            ASSERT_THROW(treeListSpans(bytes, "f"), FileError);
        else
            ASSERT_EQ(treeLines(bytes), expected);
    }
}

}  // namespace
}  // namespace brenvoll::store
