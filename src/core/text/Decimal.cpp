/*
 * Exact fixed-point numbers: a Decimal holds its value times 10^9 in an __int128, parse reads text
 * into those units, and the operators work on units directly, checking magnitudes and throwing
 * ConversionError rather than wrapping. piecesToCover and supportsAlong turn a length and a step
 * into counts through wholeTimes. format goes through a double, so its text keeps at most 15
 * significant digits even though the units are exact.
 */
#include "core/text/Decimal.h"

#include <stdexcept>

#include "core/text/Cp1251.h"
#include "core/text/Errors.h"
#include "core/text/Quantity.h"

namespace brenvoll::text {

namespace {
// One whole in units: 2,4 is held as 2'400'000'000.
constexpr __int128 kScale = 1'000'000'000;  // 10^kPlaces
static_assert(Decimal::kPlaces == 9);
// Whole parts from 10^18 on are refused, so that sums of a few such numbers stay far inside __int128 (a
// product with a typed count is checked instead); counts from 10^9 on are refused, so that a count times a
// kit's quantity stays inside int64.
constexpr __int128 kWholeLimit = 1'000'000'000'000'000'000;
constexpr std::int64_t kCountLimit = 1'000'000'000;

[[noreturn]] void notANumber(std::string_view text) {
    throw ConversionError("'" + std::string(text) + w("' не является числом"));
}
}  // namespace

Decimal Decimal::fromWhole(std::int64_t value) {
    return Decimal(static_cast<__int128>(value) * kScale);
}

// Only spaces are trimmed; a TAB around the number is an invalid character.
Decimal Decimal::parse(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    const std::string_view body = text.substr(begin, end - begin);
    size_t i = 0;
    bool negative = false;
    if (i < body.size() && (body[i] == '-' || body[i] == '+')) negative = body[i++] == '-';
    __int128 whole = 0, fraction = 0;
    int wholeDigits = 0, fractionDigits = 0;
    bool separator = false, tooLarge = false, tooPrecise = false;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (c == ',' || c == '.') {
            if (separator) notANumber(text);
            separator = true;
        } else if (c >= '0' && c <= '9') {
            if (!separator) {
                // From 10^18 on, accumulation stops but digits still count, so a too-long whole
                // part gets the size message rather than overflowing; leading zeros never reach
                // the limit.
                if (!tooLarge) whole = whole * 10 + (c - '0');
                tooLarge = tooLarge || whole >= kWholeLimit;
                ++wholeDigits;
            } else if (fractionDigits < kPlaces) {
                fraction = fraction * 10 + (c - '0');
                ++fractionDigits;
            } else if (c != '0') {
                tooPrecise = true;
            }
        } else {
            notANumber(text);
        }
    }
    // '5,' reads as 5 and ',5' as 0,5; a sign or a separator alone is refused.
    if (wholeDigits + fractionDigits == 0) notANumber(text);
    // A number all the same: say what keeps it out.
    if (tooLarge)
        throw ConversionError("'" + std::string(text) +
                              w("': слишком большое число (не больше 18 цифр до запятой)"));
    if (tooPrecise)
        throw ConversionError("'" + std::string(text) +
                              w("': слишком много знаков после запятой (не больше ") +
                              std::to_string(kPlaces) + ")");
    // '7,5' gives fraction 5, padded to 500'000'000, and units 7'500'000'000.
    for (int k = fractionDigits; k < kPlaces; ++k) fraction *= 10;
    const __int128 units = whole * kScale + fraction;
    return Decimal(negative ? -units : units);
}

// Split so the fraction survives the double conversion of a large unit count; both parts truncate
// toward zero, so -7,5 is -7 plus -0,5.
double Decimal::toDouble() const {
    return static_cast<double>(units_ / kScale) +
           static_cast<double>(units_ % kScale) / static_cast<double>(kScale);
}

std::string Decimal::format() const {
    return formatReal(toDouble());
}

Decimal operator*(Decimal a, std::int64_t n) {
    constexpr unsigned __int128 kUnitsLimit = ~static_cast<unsigned __int128>(0) >> 1;
    const auto magnitude = [](__int128 v) {
        return v < 0 ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    };
    // A zero count skips the check, which would divide by zero.
    if (n != 0 && magnitude(a.units_) > kUnitsLimit / magnitude(n))
        throw ConversionError(w("Слишком большое количество: ") + a.format() + " * " + std::to_string(n));
    return Decimal(a.units_ * n);
}

Decimal operator*(Decimal a, Decimal b) {
    const auto magnitude = [](__int128 v) {
        return v < 0 ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    };
    constexpr unsigned __int128 kUnitsLimit = ~static_cast<unsigned __int128>(0) >> 1;
    if (b.units_ != 0 && magnitude(a.units_) > kUnitsLimit / magnitude(b.units_))
        throw ConversionError(w("Слишком большое количество: ") + a.format() + " * " + b.format());
    // The raw product is in units squared; dividing by kScale returns to units, cut toward zero:
    // 0,5 × 0,5 is 5e8 × 5e8 = 2,5e17, then 250'000'000, that is 0,25. The check above bounds that
    // raw product.
    return Decimal(a.units_ * b.units_ / kScale);
}

Decimal Decimal::quotient(Decimal divisor, int places) const {
    if (places < 0 || places > kPlaces) throw std::invalid_argument("quotient: places 0 to 9");
    __int128 step = 1;  // 10^(kPlaces - places): one unit of the last digit kept
    for (int k = places; k < kPlaces; ++k) step *= 10;
    // units / divisor gives the quotient in units; scaled first so that no digit is lost.
    const __int128 limit = (~static_cast<unsigned __int128>(0) >> 1) / kScale;
    if (units_ > limit || units_ < -limit)
        throw ConversionError(w("Слишком большое количество: ") + format() + " / " + divisor.format());
    // Scaling first keeps the quotient in units: 7,2 / 2,4 is 7,2e18 / 2,4e9 = 3e9 units, that is
    // 3.
    const __int128 units = units_ * kScale / divisor.units_;
    // 1 / 3 with places 2: 333'333'333 units, step 10^7, giving 330'000'000, that is 0,33.
    return Decimal(units / step * step);
}

std::int64_t Decimal::wholeTimes(Decimal part) const {
    const __int128 times = units_ / part.units_;
    if (times >= kCountLimit || times <= -kCountLimit)
        throw ConversionError(w("Слишком большое количество: ") + format() + " / " + part.format());
    return static_cast<std::int64_t>(times);
}

std::int64_t piecesToCover(Decimal length, Decimal piece) {
    const std::int64_t n = length.wholeTimes(piece);
    // 7,5 with pieces of 2,4: three pieces cover 7,2 and a rest remains, so 4; 7,2 gives exactly
    // 3.
    return length > piece * n ? n + 1 : n;
}

std::int64_t supportsAlong(Decimal length, Decimal spacing) {
    const std::int64_t spans = length.wholeTimes(spacing);
    // 7,2 at 2,4: three spans exactly, so 4 supports; 7,5: three spans and a part-span, so 5; a
    // zero length gets one.
    return spacing * spans < length ? spans + 2 : spans + 1;
}

}  // namespace brenvoll::text
