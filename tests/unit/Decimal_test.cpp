/*
 * Tests the fixed-point Decimal type: parsing of texts written with a comma or a point,
 * formatting, multiplication, division cut to a number of places, and the piece and support counts
 * drawn from a length and a step. The limits seen here are 9 places after the comma and 18 digits
 * before it. A text past those limits, and any count or product that does not fit, throws
 * ConversionError, whose message quotes the typed text.
 */
#include <gtest/gtest.h>

#include "core/text/Cp1251.h"
#include "core/text/Decimal.h"
#include "core/text/Errors.h"

namespace brenvoll::text {
namespace {

TEST(DecimalTest, CountsAreExactWhereBinaryRoundingWouldAddOne) {
    struct Case {
        const char* length;
        const char* step;
        std::int64_t pieces;    // pieces to cover the length
        std::int64_t supports;  // supports along it
    };
    // Pieces is the length divided by the step, rounded up, and supports is one more. For example,
    // 6,1 by 3 gives 3 pieces and 4 supports, 2 by 3 gives 1 and 2, and 7,2 by 2,4 divides exactly
    // into 3 and 4.
    const Case cases[] = {
        {"10", "3", 4, 5},    {"6", "3", 2, 3},      {"6,1", "3", 3, 4},  {"2", "3", 1, 2},
        {"7,2", "2,4", 3, 4}, {"9", "0,90", 10, 11}, {"9", "1,80", 5, 6}, {"12", "1,5", 8, 9},
        {"10", "1,5", 7, 8},  {"6", "1,6", 4, 5},    {"6", "2,00", 3, 4}, {"3,6", "1,2", 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " by " + c.step);
        EXPECT_EQ(piecesToCover(Decimal::parse(c.length), Decimal::parse(c.step)), c.pieces);
        EXPECT_EQ(supportsAlong(Decimal::parse(c.length), Decimal::parse(c.step)), c.supports);
    }
}

TEST(DecimalTest, ReadsTheProgramsNumberTextsAndRefusesOthers) {
    // Blanks around the number are dropped, and a point is read as the comma.
    EXPECT_EQ(Decimal::parse(" 1,5 ").format(), "1,5");
    EXPECT_EQ(Decimal::parse("1.5").format(), "1,5");
    EXPECT_EQ((Decimal::parse("1,2") * 3).format(), "3,6");
    EXPECT_EQ(Decimal::parse("0,00").isZero(), true);
    // Zeros past the nine kept places are accepted, since they change nothing.
    EXPECT_EQ(Decimal::parse("7,500000000000").format(), "7,5") << "trailing zeros past the kept places";
    // Eighteen nines is the largest whole part accepted, and format writes it shortened as "1E18".
    EXPECT_EQ(Decimal::parse("999999999999999999").format(), "1E18") << "the largest whole part taken";
    // "1,0000000001" has ten places, and "1000000000000000000" has nineteen digits, one past the
    // limit.
    for (const char* bad : {"", ",", "1,2,3", "1 2", "abc", "1,0000000001", "1000000000000000000",
                            "333333333333333333333333333333"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Decimal::parse(bad), ConversionError);
    }
}

TEST(DecimalTest, ANumberItCannotHoldIsRefusedWithTheReason) {
    struct Case {
        const char* typed;
        std::string message;
    };
    const Case cases[] = {
        {"3,0000000001", "'3,0000000001': слишком много знаков после запятой (не больше 9)"},
        {"1000000000000000000",
         "'1000000000000000000': слишком большое число (не больше 18 цифр до запятой)"},
        {"333333333333333333333333333333,5",
         "'333333333333333333333333333333,5': слишком большое число (не больше 18 цифр до запятой)"},
        {"1,00000000001x", "'1,00000000001x' не является числом"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        try {
            Decimal::parse(c.typed);
            ADD_FAILURE() << "taken";
        } catch (const ConversionError& e) {
            EXPECT_EQ(toUtf8(e.message()), c.message);
        }
    }
}

TEST(DecimalTest, RefusesACountPastABillionInsteadOfWrappingIt) {
    const Decimal length = Decimal::parse("999999999999999999"), piece = Decimal::parse("0,000000001");
    EXPECT_THROW(piecesToCover(length, piece), ConversionError);
    EXPECT_THROW(supportsAlong(length, piece), ConversionError);
    EXPECT_EQ(piecesToCover(Decimal::parse("999999999"), Decimal::parse("1")), 999999999);
}

TEST(DecimalTest, RefusesAProductThatDoesNotFit) {
    const Decimal longest = Decimal::parse("999999999999999999");
    // Eighteen nines times 10^8 still fits and formats as "1E26", but times 10^15 it does not fit,
    // whatever the sign.
    EXPECT_EQ((longest * 100'000'000).format(), "1E26");
    EXPECT_THROW(longest * 1'000'000'000'000'000, ConversionError)
        << "the largest length times a typed count";
    EXPECT_THROW(longest * -1'000'000'000'000'000, ConversionError);
}

TEST(DecimalTest, LoadArithmeticStaysExact) {
    struct Case {
        const char* a;
        const char* b;
        const char* product;
        const char* quotient;  // a / b cut to two places
    };
    const Case cases[] = {
        {"65,6", "1,5", "98,4", "43,73"},
        {"80", "65,6", "5248", "1,21"},  // 1,2195… cut, not rounded
        {"75", "62,4", "4680", "1,2"},
        {"0,1", "0,2", "0,02", "0,5"},  // where binary fractions would be off
        {"2,4", "3", "7,2", "0,8"},
        {"0,000000001", "0,5", "0", "0"},  // past the kept places: cut toward zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " and " + c.b);
        const Decimal a = Decimal::parse(c.a), b = Decimal::parse(c.b);
        EXPECT_EQ((a * b).format(), c.product);
        EXPECT_EQ(a.quotient(b, 2).format(), c.quotient);
    }
    // With nine places the quotient keeps the digits that two places cut away.
    EXPECT_EQ(Decimal::parse("80").quotient(Decimal::parse("65,6"), 9), Decimal::parse("1,219512195"));
    const Decimal longest = Decimal::parse("999999999999999999");
    // The largest length squared does not fit and must be refused.
    EXPECT_THROW(longest * longest, ConversionError);
}

}  // namespace
}  // namespace brenvoll::text
