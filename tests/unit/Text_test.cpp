/*
 * Checks the text layer against literal bytes and values. It covers Windows-1251 conversion to and
 * from UTF-8, including refusal of malformed or unrepresentable input, and case folding. It also
 * covers the plain, tree and flat list file forms, fixed-width fields, and the comma-decimal
 * reading, writing and overflow-checked adding of quantities. Table-driven tests loop over a local
 * Case array under SCOPED_TRACE, so a failure reports the case's name or value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"
#include "core/text/ListFile.h"
#include "core/text/Quantity.h"

using namespace brenvoll;
using namespace brenvoll::text;

TEST(Cp1251, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    // b is an int so the loop can stop at 256; each value is narrowed to char on append, giving
    // every byte from 0x00 to 0xFF once, so the round trip covers the whole code page and not only
    // letters.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const auto back = fromUtf8(toUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all) << "0x98, the byte without a character, must survive too";
    EXPECT_EQ(toUtf8(w("Лоток Ёё №")), "Лоток Ёё №");
}

TEST(Cp1251, TextTheCodePageCannotHoldIsRefused) {
    EXPECT_FALSE(fromUtf8("日本").has_value());
    EXPECT_FALSE(fromUtf8("\xC3").has_value()) << "a cut UTF-8 sequence";
    // The lossy form writes one '?' for each character the code page lacks, not one per byte: the
    // three bytes of the middle character become a single '?'.
    EXPECT_EQ(fromUtf8Lossy("a日b"), "a?b");
}

TEST(Cp1251, InvalidUtf8GivesNoText) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each entry is malformed UTF-8 of a different kind, and the strict form must refuse every one
    // of them.
    const Case cases[] = {
        {"overlong '.'", "\xC0\xAE"},
        {"overlong '/' in three bytes", "\xE0\x80\xAF"},
        {"overlong NUL in four bytes", std::string("\xF0\x80\x80\x80", 4)},
        {"surrogate half", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"lead byte F8", "\xF8\x88\x80\x80\x80"},
        {"cut three-byte sequence", "a\xE2\x84"},
        {"lone continuation byte", "\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(fromUtf8(c.bytes).has_value());
        // For the overlong '.' this shows the lossy form does not decode it as a real dot; for the
        // other cases the same check only confirms that no dot appears.
        EXPECT_EQ(fromUtf8Lossy(c.bytes).find('.'), std::string::npos);
    }
    EXPECT_EQ(fromUtf8("\xE2\x84\x96"), w("№")) << "the shortest form of a three-byte character stays";
}

TEST(Cp1251, CaseFoldingCoversLatinAndEveryCyrillicLetter) {
    EXPECT_EQ(foldCase(w("ABC АБВЯ Ё ЂЃЉЊЌЋЏЎЈҐЄЇІЅ")), w("abc абвя ё ђѓљњќћџўјґєїіѕ"));
    EXPECT_TRUE(containsIgnoringCase(w("ЛОТОК QZN-100"), w("лоток qzn")));
    EXPECT_TRUE(containsIgnoringCase(w("Ёлка"), w("ЁЛ")));
    // Ё folds to ё and not to е, so 'ел' is not found in 'Ёлка'.
    EXPECT_FALSE(containsIgnoringCase(w("Ёлка"), w("ел")));
}

TEST(ListFile, PlainFormSplitsAtEveryKindOfLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> entries;
    };
    // A final unterminated line is kept, but a trailing line end adds no empty entry, so
    // "\r\n\r\nx\r\n" gives three entries, not four. The NUL case is built with an explicit length
    // of 9 so the zero byte and the text after it reach the parser, which returns only 'a' and
    // 'b'.
    const Case cases[] = {
        {"CR, LF, CR LF", "a\rb\nc\r\n", {"a", "b", "c"}},
        {"last line without end", "a\r\nb", {"a", "b"}},
        {"empty lines are entries", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"empty file", "", {}},
        {"NUL ends the text", std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
        {"no trimming", "  a \t\r\n", {"  a \t"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parsePlainList(c.bytes), c.entries);
    }
}

TEST(ListFile, TreeFormCountsIndentAsLevels) {
    // Each leading tab or space counts as one level: two tabs give level 2 and a single space
    // gives level 1.
    const auto lines = parseTreeList("A\r\n\tB\r\n\t\tC\r\n D\r\nE", "f");
    const std::vector<TreeLine> expected = {{0, "A"}, {1, "B"}, {2, "C"}, {1, "D"}, {0, "E"}};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(parseTreeList("\t\tFirst\r\nNext", "f")[0], (TreeLine{0, "First"}))
        << "the first line is top-level whatever its indent";
}

TEST(ListFile, TooDeepLineNamesFileLineAndText) {
    try {
        // The second line's two spaces put it two levels below a level-0 line. The error message
        // must carry the file name given as the second argument and the line's text. It must also
        // carry ' 2', which here is both the line number and the depth.
        parseTreeList("QZN\r\n  QZN-100", "FileTVCod");
        FAIL() << "a line two levels deeper must be refused";
    } catch (const FileError& e) {
        const std::string message = toUtf8(e.message());
        EXPECT_NE(message.find("FileTVCod"), std::string::npos) << message;
        EXPECT_NE(message.find("QZN-100"), std::string::npos) << message;
        EXPECT_NE(message.find(" 2"), std::string::npos) << message;
    }
}

TEST(ListFile, TreeWriterAndFlatReaderRoundTrip) {
    // The tree writer turns each level into that many tabs and ends every line with CR LF, writing
    // a jump from level 0 to 2 as given. The flat writer keeps text as is, while the flat reader
    // trims both ends, so a line of one space reads back empty.
    EXPECT_EQ(writeTreeList({{0, "A"}, {2, "B"}}), "A\r\n\t\tB\r\n");
    EXPECT_EQ(writeFlatList({" x", ""}), " x\r\n\r\n");
    EXPECT_EQ(parseFlatList("\t  a b\r\n \r\n"), (std::vector<std::string>{"a b", ""}));
}

TEST(Fields, FixedColumnsAreTrimmedAndMayBeShort) {
    // Columns 1 to 20 hold the code padded with ten spaces, and columns 21 to 25 hold '  12 '.
    // fixedField takes a 1-based start and a width and trims the result. A start past the end of
    // the record gives an empty field. padRight pads to the width but never cuts a longer text.
    const std::string record = std::string("QZN-100.35") + std::string(10, ' ') + "  12 ";
    EXPECT_EQ(fixedField(record, 1, 20), "QZN-100.35");
    EXPECT_EQ(fixedField(record, 21, 5), "12");
    EXPECT_EQ(fixedField(std::string(120, 'x'), 151, 5), "");
    EXPECT_EQ(padRight("ab", 4), "ab  ");
    EXPECT_EQ(padRight("abcdef", 4), "abcdef");
}

TEST(Quantity, RealsInShortestFormWithComma) {
    struct Case {
        double value;
        const char* text;
    };
    // Up to 15 significant digits are kept, with a comma separator: 0.1 + 0.2 shows as 0,3, a
    // third as fifteen 3s, and 1234567890123456789 rounds to 1,23456789012346E18. From a magnitude
    // of 1e15 up the exponent form is used without a plus sign, and 999999999999999.9 rounds at 15
    // digits to 1E15. Tiny values such as 1.25e-20 are written out in full decimal.
    const Case cases[] = {{12, "12"},
                          {7.5, "7,5"},
                          {0.1 + 0.2, "0,3"},
                          {10.5, "10,5"},
                          {0, "0"},
                          {-2.25, "-2,25"},
                          {123456789012345.0, "123456789012345"},
                          {1e-7, "0,0000001"},
                          {999999999999999.0, "999999999999999"},
                          {1e15, "1E15"},
                          {1e300 + 1e300, "2E300"},
                          {-1.5e20, "-1,5E20"},
                          {1234567890123456789.0, "1,23456789012346E18"},
                          {999999999999999.9, "1E15"},
                          {1.25e-20, "0,0000000000000000000125"},
                          {1.0 / 3, "0,333333333333333"}};
    for (const auto& c : cases) EXPECT_EQ(formatReal(c.value), c.text) << c.value;
}

TEST(Quantity, RealsReadBackAsTheNumberShown) {
    // Each of these values has at most 15 significant digits, so the shown text must parse back to
    // the identical double, not merely a close one.
    for (double value : {1e300, -2.5e300, 1e15, 123456789012345e10, 1.25e-20, 7.5, 1.7976931348623e308}) {
        const std::string text = formatReal(value);
        EXPECT_EQ(parseReal(text), value) << text;
        if (std::fabs(value) >= 1e15) {
            EXPECT_NE(text.find('E'), std::string::npos) << text;
        }
    }
    // Whichever of the two calls raises it, infinity must end in ConversionError rather than a
    // number.
    EXPECT_THROW(parseReal(formatReal(std::numeric_limits<double>::infinity())), ConversionError)
        << "an overflowing sum is no number";
}

TEST(Quantity, ReadingNumbers) {
    EXPECT_DOUBLE_EQ(parseReal(" 7,5 "), 7.5);
    EXPECT_DOUBLE_EQ(parseReal("3"), 3);
    EXPECT_THROW(parseReal("7.5"), ConversionError) << "the separator is the comma";
    EXPECT_THROW(parseReal(","), ConversionError);
    EXPECT_THROW(parseReal(""), ConversionError);
    EXPECT_EQ(parseWhole(" 9999 "), 9999);
    EXPECT_THROW(parseWhole("12a"), ConversionError);
    // readCount drops every non-digit, so '0 0 7' becomes 007, that is 7, and an empty text reads
    // as 0.
    EXPECT_EQ(readCount("0 0 7"), 7) << "a typed count keeps only its digits";
    EXPECT_EQ(readCount(""), 0);
}

TEST(Quantity, SumsThatDoNotFitAreRefusedNotWrapped) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max(),
                           least = std::numeric_limits<std::int64_t>::min();
    // Sums right at the limits are allowed, and least plus most is -1 with no overflow.
    EXPECT_EQ(addWhole(most - 1, 1), most);
    EXPECT_EQ(addWhole(-5, 3), -2);
    EXPECT_EQ(addWhole(least, most), -1);
    for (const auto& [held, added] : {std::pair{most, std::int64_t{1}}, std::pair{least, std::int64_t{-1}},
                                      std::pair{8883199993054584024, std::int64_t{631466666172948336}}}) {
        SCOPED_TRACE(std::to_string(held) + " + " + std::to_string(added));
        try {
            addWhole(held, added);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            // The message names both operands in their given order, joined by ' + '.
            EXPECT_EQ(toUtf8(e.message()),
                      "Слишком большое количество: " + std::to_string(held) + " + " + std::to_string(added));
        }
    }
}
