#include "core/error.h"
#include "core/fractions.h"
#include "core/integer_conversions.h"
#include "int32_range.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace core {
namespace {

// "numerator/denominator" as the section shows the two parts, or the error
// message.
template <typename Compute> std::string outcome(Compute compute) {
    try {
        const Fraction result = compute();
        return IntegerToText(result.numerator) + "/" + IntegerToText(result.denominator);
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(ReduceFraction, GivesLowestTermsWithAPositiveDenominator) {
    const struct {
        Wide numerator;
        Wide denominator;
        const char* reduced;
    } cases[] = {
        {12, 18, "2/3"},
        {18, 12, "3/2"},
        {5, 5, "1/1"},
        {7, 3, "7/3"},
        {100, 10, "10/1"},
        {0, 0, "Division by zero"},
        {5, 0, "Division by zero"},
        {0, 5, "0/1"},
        {0, -5, "0/1"},
        {-4, 6, "-2/3"},
        {4, -6, "-2/3"},
        {-4, -6, "2/3"},
        {1, -1, "-1/1"},
        {kInt32Max, 1, "2147483647/1"},
        {kInt32Min, kInt32Min, "1/1"},
        {kInt32Min, 2, "-1073741824/1"},
        {2, kInt32Min, "-1/1073741824"},
        {kInt32Min, -1, "2147483648/1"},
        {Wide{65537} * 65537, 65537, "65537/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(IntegerToText(c.numerator) + "/" + IntegerToText(c.denominator));
        EXPECT_EQ(outcome([&] { return ReduceFraction(c.numerator, c.denominator); }), c.reduced);
    }
}

TEST(ReduceFraction, ReadsAHexadecimalDenominator) {
    EXPECT_EQ(outcome([] { return ReduceFraction(4, TextToInteger("x8")); }), "1/2");
}

using Operation = Fraction (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                               core::Working*);

TEST(FractionArithmetic, FormsTheResultExactlyAndReducesIt) {
    const struct {
        const char* name;
        Operation operation;
        std::int32_t a, b, c, d;
        const char* result;
    } cases[] = {
        {"add", AddFractions, 1, 2, 1, 3, "5/6"},
        {"add", AddFractions, 1, 6, 1, 3, "1/2"},
        {"add", AddFractions, 1, 2, 1, 2, "1/1"},
        {"add", AddFractions, 1, 2, 1, 1, "3/2"},
        {"add", AddFractions, -1, 2, 1, 3, "-1/6"},
        {"add", AddFractions, 1, -2, 1, 3, "-1/6"},
        {"add", AddFractions, 1, kInt32Max, 1, 2147483646, "4294967293/4611686011984936962"},
        // a*d + b*c is 2^63 here, one past the 64-bit range.
        {"add", AddFractions, kInt32Min, kInt32Min, kInt32Min, kInt32Min, "2/1"},
        {"subtract", SubtractFractions, 3, 4, 1, 4, "1/2"},
        {"subtract", SubtractFractions, 1, 2, 1, 2, "0/1"},
        {"subtract", SubtractFractions, 1, 3, 1, 2, "-1/6"},
        {"subtract", SubtractFractions, kInt32Min, 1, kInt32Max, 1, "-4294967295/1"},
        {"multiply", MultiplyFractions, 2, 3, 3, 4, "1/2"},
        {"multiply", MultiplyFractions, 1, 65537, 1, 65537, "1/4295098369"},
        {"multiply", MultiplyFractions, 1, 65536, 1, 65536, "1/4294967296"},
        {"multiply", MultiplyFractions, 0, 5, 1, 2, "0/1"},
        {"multiply", MultiplyFractions, -2, 3, 3, -4, "1/2"},
        {"multiply", MultiplyFractions, kInt32Min, 1, kInt32Min, 1, "4611686018427387904/1"},
        {"divide", DivideFractions, 1, 2, 1, 4, "2/1"},
        {"divide", DivideFractions, 0, 5, 1, 2, "0/1"},
        {"divide", DivideFractions, 1, 2, -1, 4, "-2/1"},
        {"divide", DivideFractions, 1, kInt32Min, kInt32Min, 1, "1/4611686018427387904"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.a) + "/" + std::to_string(c.b) +
                     ", " + std::to_string(c.c) + "/" + std::to_string(c.d));
        EXPECT_EQ(outcome([&] { return c.operation(c.a, c.b, c.c, c.d, nullptr); }), c.result);
    }
}

TEST(FractionArithmetic, ReportsAZeroDenominatorOrAZeroDivisor) {
    const struct {
        const char* name;
        Operation operation;
        std::int32_t a, b, c, d;
    } cases[] = {
        {"add", AddFractions, 1, 0, 1, 0},           {"add", AddFractions, 1, 0, 1, 2},
        {"add", AddFractions, 0, 0, 0, 0},           {"subtract", SubtractFractions, 1, 2, 1, 0},
        {"multiply", MultiplyFractions, 1, 2, 1, 0}, {"multiply", MultiplyFractions, 0, 0, 1, 2},
        {"divide", DivideFractions, 1, 2, 3, 0},     {"divide", DivideFractions, 1, 0, 3, 4},
        {"divide", DivideFractions, 1, 2, 0, 3},     {"divide", DivideFractions, 1, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.a) + "/" + std::to_string(c.b) +
                     ", " + std::to_string(c.c) + "/" + std::to_string(c.d));
        EXPECT_EQ(outcome([&] { return c.operation(c.a, c.b, c.c, c.d, nullptr); }),
                  "Division by zero");
    }
}

} // namespace
} // namespace core
