/*
 * Applies one key to the spacing field under the mask "9,99". The text is first laid over four
 * positions with the comma forced into position 1; the key then writes a digit, blanks positions
 * to '0' or moves the cursor, always stepping over the comma.
 */
#include "core/wizard/SpacingMask.h"

namespace brenvoll::wizard {

namespace {

constexpr int kPositions = kSpacingPositions;
constexpr int kComma = 1;

// The text laid over the mask: four positions with the comma in its place.
std::string overMask(std::string_view text) {
    // A longer text is cut and a shorter one padded with blanks: "250" becomes "2,0 ".
    std::string masked(text.substr(0, kPositions));
    masked.resize(kPositions, ' ');
    masked[kComma] = ',';
    return masked;
}

void blankPositions(std::string& text, int from, int to) {
    for (int i = from; i < to && i < kPositions; ++i)
        if (i != kComma) text[static_cast<size_t>(i)] = '0';
}

}  // namespace

std::optional<SpacingEdit> typeIntoSpacing(std::string_view field, int from, int to, char key) {
    SpacingEdit edit{overMask(field), from};
    if (key == kBackspaceKey) {
        if (to > from) {
            blankPositions(edit.text, from, to);
        } else {
            // A backspace right after the comma (from 2) moves to position 0 and blanks that
            // digit; at position 0 the cursor stays there and nothing is blanked.
            edit.cursor = from - 1 == kComma ? kComma - 1 : from - 1;
            if (edit.cursor < 0)
                edit.cursor = 0;
            else
                blankPositions(edit.text, edit.cursor, edit.cursor + 1);
        }
    } else if (key == kDeleteKey) {
        const int position = from == kComma ? kComma + 1 : from;
        if (to > from)
            blankPositions(edit.text, from, to);
        else
            blankPositions(edit.text, position, position + 1);
    } else if (key >= '0' && key <= '9') {
        // Typing '7' at position 0 over "1,50" gives "7,50" with the cursor at 2; a digit at
        // position 4 is refused.
        const int position = from == kComma ? kComma + 1 : from;
        if (position >= kPositions) return std::nullopt;
        blankPositions(edit.text, from, to);
        edit.text[static_cast<size_t>(position)] = key;
        edit.cursor = position + 1 == kComma ? kComma + 1 : position + 1;
    } else if (key == ',') {
        // The comma is stepped over, also when typed right after the digit that already stepped over it.
        if (from > kComma + 1) return std::nullopt;
        blankPositions(edit.text, from, to);
        edit.cursor = kComma + 1;
    } else {
        return std::nullopt;
    }
    return edit;
}

}  // namespace brenvoll::wizard
