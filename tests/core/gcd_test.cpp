// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/failure.h"
#include "core/numbers/gcd.h"
#include "core/numbers/integer_conversions.h"
#include "core/tasks/solution.h"
#include "int32_range.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace core {
namespace {

// GoogleTest cannot print a Wide, so results are compared as the texts the
// section shows; a failure gives the error message instead.
std::string gcdText(Wide first, Wide second) {
    return IntegerToText(SubtractiveGcd(first, second));
}

// НСК as the section solves it, or the error box's message; the plain
// LeastCommonMultiple, which the fraction operations use, agrees with it.
std::string lcmText(Wide first, Wide second) {
    const Solution solution = SolveLcmExactly(first, second);
    if (solution.failure) {
        EXPECT_EQ(IntegerToText(LeastCommonMultiple(first, second)), "0");
        return ErrorBoxMessage(*solution.failure);
    }
    std::string multiple = IntegerToText(WideOf(solution.result(0)));
    EXPECT_EQ(IntegerToText(LeastCommonMultiple(first, second)), multiple);
    return multiple;
}

TEST(GcdAndLcm, OfTwoNumbers) {
    const struct {
        Wide first;
        Wide second;
        const char* gcd;
        const char* lcm;
    } cases[] = {
        {12, 18, "6", "36"},
        {4, 6, "2", "12"},
        {7, 7, "7", "7"},
        {1, kInt32Max, "1", "2147483647"},
        {kInt32Max, 2147483646, "1", "4611686011984936962"},
        {1836311903, 1134903170, "1", "2084036199823432510"}, // consecutive Fibonacci numbers
        // Products past 32 bits are exact, never wrapped.
        {65536, 32768, "32768", "65536"},
        {Wide{65537} * 65537, 65537, "65537", "4295098369"},
        // Zero: gcd(n, 0) = |n|, the multiple is 0, and 0 with 0 has no multiple.
        {0, 0, "0", "Division by zero"},
        {0, 5, "5", "0"},
        {-5, 0, "5", "0"},
        {kInt32Min, 0, "2147483648", "0"},
        // Signs: the divisor of the magnitudes, never negative.
        {-12, 18, "6", "36"},
        {12, -18, "6", "36"},
        {-12, -18, "6", "36"},
        {-7, -7, "7", "7"},
        {kInt32Min, kInt32Min, "2147483648", "2147483648"},
        {kInt32Min, kInt32Max, "1", "4611686016279904256"},
        {kInt32Min, -65536, "65536", "2147483648"},
        // Operands past 64 bits.
        {Wide{3} << 60, Wide{1} << 64, "1152921504606846976", "55340232221128654848"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(IntegerToText(c.first) + ", " + IntegerToText(c.second));
        EXPECT_EQ(gcdText(c.first, c.second), c.gcd);
        EXPECT_EQ(gcdText(c.second, c.first), c.gcd);
        EXPECT_EQ(lcmText(c.first, c.second), c.lcm);
        EXPECT_EQ(lcmText(c.second, c.first), c.lcm);
    }
}

TEST(GcdAndLcm, OfHexadecimalEntries) {
    EXPECT_EQ(gcdText(TextToInteger("$C"), TextToInteger("0x12")), "6");
}

// Subtracts the smaller number from the larger, one subtraction per step,
// until both are equal.
std::int32_t subtractionLoop(std::int32_t first, std::int32_t second) {
    while (first != second) {
        if (second < first) {
            first -= second;
        } else {
            second -= first;
        }
    }
    return first;
}

TEST(SubtractiveGcd, AgreesWithTheSubtractionLoopOnPositiveNumbers) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::int32_t> positive(1, 2000);
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t first = positive(random);
        const std::int32_t second = positive(random);
        const Wide g = SubtractiveGcd(first, second);
        ASSERT_TRUE(g == subtractionLoop(first, second))
            << first << ", " << second << " gave " << IntegerToText(g);
    }
}

} // namespace
} // namespace core
