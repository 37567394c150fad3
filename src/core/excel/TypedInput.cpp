/*
 * Reads a number the way the program writes quantities. It copies the digits, turns the single
 * allowed comma into a dot, and parses the result with from_chars; any other text gives none.
 */
#include "core/excel/TypedInput.h"

#include <charconv>
#include <cmath>
#include <string>

namespace brenvoll::excel {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::optional<double> typedNumber(std::string_view text) {
    std::string dotted;
    dotted.reserve(text.size());
    bool seenComma = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            dotted += c;
            continue;
        }
        // A comma needs a digit on each side and may appear only once, so "7,5" becomes "7.5",
        // while ",5", "7,", "1,2,3", "-1" and " 12" give none.
        const bool digitsAround = i > 0 && i + 1 < text.size() && isDigit(text[i + 1]);
        if (c != ',' || seenComma || !digitsAround) return std::nullopt;
        seenComma = true;
        dotted += '.';
    }
    if (dotted.empty()) return std::nullopt;
    double value = 0;
    // from_chars ignores the C locale, which a desktop program sets from the user's environment.
    const auto [end, ec] = std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
    // The whole text must be consumed. A run of digits too long for a double fails with an error
    // code and also gives none.
    if (ec != std::errc() || end != dotted.data() + dotted.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace brenvoll::excel
