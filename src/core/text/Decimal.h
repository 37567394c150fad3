#pragma once
// Exact decimal numbers for lengths, piece lengths and spacings: counts derived from them must not depend on
// binary rounding (3 × 2,4 is exactly 7,2 here).
#include <cstdint>
#include <string>
#include <string_view>

namespace brenvoll::text {

class Decimal {
  public:
    static constexpr int kPlaces = 9;  // fraction digits kept

    Decimal() = default;
    static Decimal fromWhole(std::int64_t value);
    // Comma as separator (a point is taken too), blanks around ignored, an optional sign, at most kPlaces
    // fraction digits (further digits must be zeros), a whole part below 10^18. ConversionError naming the
    // text otherwise.
    static Decimal parse(std::string_view text);

    double toDouble() const;
    // The quantity text of a real number: 12, 7,5.
    std::string format() const;
    bool isZero() const { return units_ == 0; }

    // ConversionError "Слишком большое количество" when the product does not fit (a huge length times a huge
    // typed count).
    friend Decimal operator*(Decimal a, std::int64_t n);
    // The product cut toward zero at the kPlaces-th fraction digit (a load per metre times a spacing is
    // exact); ConversionError "Слишком большое количество" when it does not fit.
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator+(Decimal a, Decimal b) { return Decimal(a.units_ + b.units_); }
    friend Decimal operator-(Decimal a, Decimal b) { return Decimal(a.units_ - b.units_); }
    friend auto operator<=>(const Decimal&, const Decimal&) = default;

    // The whole number of times `part` fits into this, cut toward zero; part must not be zero. A count of a
    // billion or more is a ConversionError: no route holds that many pieces.
    std::int64_t wholeTimes(Decimal part) const;
    // This divided by divisor, cut toward zero to `places` fraction digits (0 … kPlaces); divisor must not be
    // zero. ConversionError when the quotient does not fit.
    Decimal quotient(Decimal divisor, int places) const;

  private:
    explicit Decimal(__int128 units) : units_(units) {}
    __int128 units_ = 0;  // value × 10^kPlaces
};

// Pieces needed to cover `length` with pieces of `piece`: the whole pieces, one more when a part remains.
std::int64_t piecesToCover(Decimal length, Decimal piece);
// Supports along `length` at `spacing`: the spans plus one, one more when a part-span remains.
std::int64_t supportsAlong(Decimal length, Decimal spacing);

}  // namespace brenvoll::text
