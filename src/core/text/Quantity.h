#pragma once
// Quantities are stored as decimal text with the comma as separator and converted at each use.
#include <cstdint>
#include <string>
#include <string_view>

namespace brenvoll::text {

// Shortest form with at most 15 significant digits and a comma: 12, 7,5, 0,0001; from 10^15 on in exponent
// form (1E15, 2,5E300), so that the text reads back as the number it shows. INF and NAN for what is no
// number.
std::string formatReal(double value);
std::string formatWhole(std::int64_t value);

// Comma as separator, blanks around the digits ignored; ConversionError otherwise.
double parseReal(std::string_view text);
// A whole decimal number with optional sign, blanks around ignored; ConversionError otherwise.
std::int64_t parseWhole(std::string_view text);
// held + added for counts that add up; ConversionError "Слишком большое количество: held + added" when the
// sum does not fit, rather than a wrapped number.
std::int64_t addWhole(std::int64_t held, std::int64_t added);
// The same for a count held as quantity text: the text of the sum.
std::string addToWholeText(std::string_view held, std::int64_t added);

// A count typed by the user: only its digits, read as a whole number (empty gives 0).
std::int64_t readCount(std::string_view typed);
// The keys a count field takes: digits and backspace ('\b'); any other is refused with a beep.
inline bool isCountKey(char key) {
    return (key >= '0' && key <= '9') || key == '\b';
}
// The key a decimal field's own filter judges: a typed point is its comma, as users type decimals with the
// point (and the numeric keypad's decimal key gives one on most layouts). Any other key stays as typed.
inline char decimalFieldKey(char typed) {
    return typed == '.' ? ',' : typed;
}

// The range of the spinners beside the count fields (the product card's and the quantity dialog's).
inline constexpr int kCountMinimum = 0;
inline constexpr int kCountMaximum = 32000;

}  // namespace brenvoll::text
