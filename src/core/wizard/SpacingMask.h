#pragma once
// The spacing between hangers, MaskEd_31, is typed through the mask "9,99": one digit, a comma, two digits.
// A typed digit overwrites the next digit position and steps over the comma; a deleted position shows "0";
// the field takes no other character.
#include <optional>
#include <string>
#include <string_view>

namespace brenvoll::wizard {

// The mask's positions: a digit, the comma, two digits.
inline constexpr int kSpacingPositions = 4;

// The keys that delete; every other key is the character it types (Windows-1251).
inline constexpr char kBackspaceKey = '\b';
inline constexpr char kDeleteKey = '\x7f';

struct SpacingEdit {
    std::string text;
    int cursor = 0;
};

// The field's text and cursor after key, pressed with the cursor at `from` or over the selection [from, to);
// none when the mask refuses the key (the window beeps).
std::optional<SpacingEdit> typeIntoSpacing(std::string_view text, int from, int to, char key);

}  // namespace brenvoll::wizard
