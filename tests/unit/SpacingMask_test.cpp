// The spacing field MaskEd_31 through its mask "9,99": which keys it takes, what they write and where the
// cursor goes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/text/Cp1251.h"
#include "core/wizard/SpacingMask.h"

namespace brenvoll::wizard {
namespace {

// Each case gives the text, a selection from..to, and one key; none means the key is refused, and
// the cursor is then not checked. For example, in "1,5 " with the cursor at 0, '2' writes "2,5 "
// and moves the cursor to 2, past the comma.
TEST(SpacingMask, EachKeyOverTheMask) {
    struct Case {
        const char* name;
        std::string text;
        int from, to;
        char key;
        std::optional<std::string> expected;  // none: refused
        int cursor;
    };
    const std::string cyrillic = text::w("б");
    const Case cases[] = {
        {"a digit overwrites and steps over the comma", "1,5 ", 0, 0, '2', "2,5 ", 2},
        {"a digit on the comma goes after it", "1,5 ", 1, 1, '7', "1,7 ", 3},
        {"the last position", "1,5 ", 3, 3, '7', "1,57", 4},
        {"no position left", "1,57", 4, 4, '3', std::nullopt, 0},
        {"a digit over a selection blanks the rest", "1,57", 0, 4, '3', "3,00", 2},
        {"a short text is laid over the mask", "1", 2, 2, '8', "1,8 ", 3},
        {"an empty text", "", 0, 0, '4', "4,  ", 2},
        {"the comma steps over itself", "1,5 ", 0, 0, ',', "1,5 ", 2},
        {"the comma right after itself", "1,5 ", 2, 2, ',', "1,5 ", 2},
        {"the comma blanks a selection", "1,57", 0, 4, ',', "0,00", 2},
        {"no comma among the fraction's digits", "1,5 ", 3, 3, ',', std::nullopt, 0},
        {"a letter", "1,5 ", 0, 0, 'a', std::nullopt, 0},
        {"a point (the window sends it as the comma)", "1,5 ", 0, 0, '.', std::nullopt, 0},
        {"a letter of the code page", "1,5 ", 0, 0, cyrillic[0], std::nullopt, 0},
        {"a blank", "1,5 ", 0, 0, ' ', std::nullopt, 0},
        {"backspace at the start", "1,5 ", 0, 0, kBackspaceKey, "1,5 ", 0},
        {"backspace after the comma deletes the digit before it", "1,5 ", 2, 2, kBackspaceKey, "0,5 ", 0},
        {"backspace at the end shows 0", "1,5 ", 4, 4, kBackspaceKey, "1,50", 3},
        {"backspace over a selection", "1,57", 0, 4, kBackspaceKey, "0,00", 0},
        {"delete on the comma deletes the digit after it", "1,5 ", 1, 1, kDeleteKey, "1,0 ", 1},
        {"delete at the start", "1,5 ", 0, 0, kDeleteKey, "0,5 ", 0},
        {"delete at the end", "1,5 ", 4, 4, kDeleteKey, "1,5 ", 4},
        {"delete over a selection", "1,57", 2, 4, kDeleteKey, "1,00", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto edit = typeIntoSpacing(c.text, c.from, c.to, c.key);
        // ASSERT stops the test if the key is taken or refused against the case's expectation,
        // before the text is compared.
        ASSERT_EQ(edit.has_value(), c.expected.has_value());
        if (!edit) continue;
        EXPECT_EQ(edit->text, *c.expected);
        EXPECT_EQ(edit->cursor, c.cursor);
    }
}

TEST(SpacingMask, TypingASpacingKeyByKey) {
    // The field entered by the keyboard is selected whole, so the first digit replaces the old value.
    std::string text = "1,5 ";
    int from = 0, to = 4;
    // Traced: '0' over the whole selection gives "0,00" with the cursor at 2; ',' right after the
    // comma keeps the cursor at 2; '9' gives "0,90" at 3; '0' gives "0,90" at 4.
    for (char key : std::string("0,90")) {
        const auto edit = typeIntoSpacing(text, from, to, key);
        ASSERT_TRUE(edit) << "refused " << key;
        text = edit->text;
        from = to = edit->cursor;
    }
    EXPECT_EQ(text, "0,90");
    EXPECT_EQ(from, 4);
    // With the cursor at 4 no position is left, so a fifth key is refused.
    EXPECT_FALSE(typeIntoSpacing(text, from, to, '5')) << "a fourth digit";
}

}  // namespace
}  // namespace brenvoll::wizard
