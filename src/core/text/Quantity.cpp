/*
 * Text forms of quantities: formatReal writes a double with a comma and at most 15 significant
 * digits, parseReal and parseWhole read such text back and throw ConversionError on anything else,
 * addWhole checks sums for overflow, and readCount takes only the digits of typed input.
 */
#include "core/text/Quantity.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Fields.h"

namespace brenvoll::text {
namespace {

// Returned, not thrown, so callers write throw notANumber(...).
ConversionError notANumber(std::string_view text, bool real) {
    return ConversionError("'" + std::string(text) + "'" +
                           w(real ? " не является вещественным числом" : " не является целым числом"));
}

}  // namespace

std::string formatReal(double value) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // The 15 significant digits and the decimal exponent, rounded once: d.dddddddddddddde±x.
    char buf[32];
    // The magnitude gives one digit, a separator, 14 digits and the exponent: 7,5 gives
    // 7.50000000000000e+00; a carry from rounding lands in the exponent.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const std::string_view scientific(buf);
    const size_t e = scientific.find('e');
    // The lead digit and the 14 after the separator, 15 in all; trailing zeros then go, leaving 75
    // for 7,5.
    std::string digits = std::string(1, scientific[0]) + std::string(scientific.substr(2, e - 2));
    const int exponent = std::atoi(buf + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent >= 15) {
        // Plain digits would claim more precision than the 15 kept; the exponent form reads back as written.
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "," + digits.substr(1);
        out += "E" + std::to_string(exponent);
    } else if (exponent < 0) {
        // 1e-4: digits 1, exponent -4, giving 0,0001.
        out += "0," + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        // 12: digits 12, exponent 1, two whole digits, giving 12; 1200 pads to 1200; 7,5 splits
        // after one digit.
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + "," + digits.substr(whole);
        }
    }
    return out;
}

std::string formatWhole(std::int64_t value) {
    return std::to_string(value);
}

double parseReal(std::string_view text) {
    const std::string trimmed = trimBlanks(text);
    std::string s;
    // A comma becomes the point strtod reads; a point in the text is refused.
    for (char c : trimmed) {
        if (c == ',')
            s += '.';
        else if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E')
            s += c;
        else
            throw notANumber(text, true);
    }
    if (s.empty() || s == "." || s == "+" || s == "-") throw notANumber(text, true);
    const char* begin = s.c_str();
    if (*begin == '+') ++begin;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // Trailing text such as '1-2' and an overflow to infinity such as 1e400 are refused.
    if (end != s.c_str() + s.size() || std::isnan(value) || std::isinf(value)) throw notANumber(text, true);
    return value;
}

std::int64_t parseWhole(std::string_view text) {
    const std::string s = trimBlanks(text);
    std::string_view digits = s;
    // from_chars takes a minus but no plus, so a plus is dropped first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc{} || ptr != digits.data() + digits.size())
        throw notANumber(text, false);
    return value;
}

std::int64_t addWhole(std::int64_t held, std::int64_t added) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(held, added, &sum))
        throw ConversionError(w("Слишком большое количество: ") + formatWhole(held) + " + " +
                              formatWhole(added));
    return sum;
}

std::string addToWholeText(std::string_view held, std::int64_t added) {
    return formatWhole(addWhole(parseWhole(held), added));
}

std::int64_t readCount(std::string_view typed) {
    std::int64_t value = 0;
    for (char c : typed) {
        // Other characters are skipped: '1 200' reads 1200, '-5' reads 5.
        if (c < '0' || c > '9') continue;
        // Checked before multiplying, so the value stays far inside int64; a 16th digit is refused
        // when the first fifteen exceed 10^14.
        if (value > 100000000000000LL) throw notANumber(typed, false);
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace brenvoll::text
