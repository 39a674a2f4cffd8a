// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/error.h"
#include "core/numbers/integer_conversions.h"
#include "core/tasks/notation_writer.h"
#include "core/tasks/solution.h"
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
    // Calls compute inside the try, so the tests hand over a lambda instead of a finished
    // Fraction: an Error thrown while solving or writing becomes text that a row can compare. An
    // exception of another type passes through, and GoogleTest fails the test.
    try {
        const Fraction result = compute();
        // Both parts are printed as they stand, with no reducing or moving of a sign here, so a
        // result of 2/-3 would show as such and fail against "-2/3". A whole result keeps its
        // denominator, as in "1/1".
        return IntegerToText(result.numerator) + "/" + IntegerToText(result.denominator);
    } catch (const Error& error) {
        return error.what();
    }
}

// The reduction and the operations as the sections run them: solved, then
// written without a working.
Fraction reduced(Wide numerator, Wide denominator) {
    return Notation(U'.').WriteReduction(SolveReductionExactly(numerator, denominator), nullptr);
}

// The parts are 32-bit, unlike the Wide ones of reduced, so a product of two of them reaches at
// most 2^62 in size and a sum of two such products 2^63.
Fraction calculated(FractionOperation operation, std::int32_t a, std::int32_t b, std::int32_t c,
                    std::int32_t d) {
    return Notation(U'.').WriteFractions(operation, SolveFractionsExactly(operation, a, b, c, d),
                                         nullptr);
}

// The sign ends up in the numerator whichever part carried it: 4/-6 gives -2/3, -4/-6 gives 2/3,
// and zero is 0/1 even over -5. Reducing may also leave the 32-bit range: kInt32Min over -1 is
// 2147483648/1, which a 32-bit negation could not hold. A zero denominator is an error even under
// a zero numerator.
TEST(ReduceFraction, GivesLowestTermsWithAPositiveDenominator) {
    const struct {
        // Wide, so that the last row can hold 65537·65537 = 4295098369; its first factor is made
        // Wide before the multiplication, which would overflow in int.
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
        EXPECT_EQ(outcome([&] { return reduced(c.numerator, c.denominator); }), c.reduced);
    }
}

TEST(ReduceFraction, ReadsAHexadecimalDenominator) {
    // The text is converted inside the lambda, so a refused entry would show as its message in the
    // comparison. "x8" reads as 8, and 4/8 reduces to 1/2.
    EXPECT_EQ(outcome([] { return reduced(4, TextToInteger("x8")); }), "1/2");
}

using FractionOp = FractionOperation;

// By hand, 1/6 + 1/3 is (1·3 + 6·1)/(6·3) = 9/18, reduced to 1/2, and 1/2 : (-1/4) is 4/(-2), so
// -2/1. The large rows catch products cut to 32 bits: 65536·65536 would become 0 and turn a valid
// answer into a division by zero, and 65537·65537 would become 131073.
TEST(FractionArithmetic, FormsTheResultExactlyAndReducesIt) {
    const struct {
        const char* name;
        FractionOp operation;
        std::int32_t a, b, c, d;
        const char* result;
    } cases[] = {
        {"add", FractionOp::Add, 1, 2, 1, 3, "5/6"},
        {"add", FractionOp::Add, 1, 6, 1, 3, "1/2"},
        {"add", FractionOp::Add, 1, 2, 1, 2, "1/1"},
        {"add", FractionOp::Add, 1, 2, 1, 1, "3/2"},
        {"add", FractionOp::Add, -1, 2, 1, 3, "-1/6"},
        {"add", FractionOp::Add, 1, -2, 1, 3, "-1/6"},
        {"add", FractionOp::Add, 1, kInt32Max, 1, 2147483646, "4294967293/4611686011984936962"},
        // a*d + b*c is 2^63 here, one past the 64-bit range.
        {"add", FractionOp::Add, kInt32Min, kInt32Min, kInt32Min, kInt32Min, "2/1"},
        {"subtract", FractionOp::Subtract, 3, 4, 1, 4, "1/2"},
        {"subtract", FractionOp::Subtract, 1, 2, 1, 2, "0/1"},
        {"subtract", FractionOp::Subtract, 1, 3, 1, 2, "-1/6"},
        {"subtract", FractionOp::Subtract, kInt32Min, 1, kInt32Max, 1, "-4294967295/1"},
        {"multiply", FractionOp::Multiply, 2, 3, 3, 4, "1/2"},
        {"multiply", FractionOp::Multiply, 1, 65537, 1, 65537, "1/4295098369"},
        {"multiply", FractionOp::Multiply, 1, 65536, 1, 65536, "1/4294967296"},
        {"multiply", FractionOp::Multiply, 0, 5, 1, 2, "0/1"},
        {"multiply", FractionOp::Multiply, -2, 3, 3, -4, "1/2"},
        {"multiply", FractionOp::Multiply, kInt32Min, 1, kInt32Min, 1, "4611686018427387904/1"},
        {"divide", FractionOp::Divide, 1, 2, 1, 4, "2/1"},
        {"divide", FractionOp::Divide, 0, 5, 1, 2, "0/1"},
        {"divide", FractionOp::Divide, 1, 2, -1, 4, "-2/1"},
        {"divide", FractionOp::Divide, 1, kInt32Min, kInt32Min, 1, "1/4611686018427387904"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.a) + "/" + std::to_string(c.b) +
                     ", " + std::to_string(c.c) + "/" + std::to_string(c.d));
        EXPECT_EQ(outcome([&] { return calculated(c.operation, c.a, c.b, c.c, c.d); }), c.result);
    }
}

// Looking only at the final denominator would not be enough: 1/2 : 3/0 multiplied crosswise gives
// (1·0)/(2·3) = 0/6, which would pass as zero. The row 0/0 times 1/2 shows that a zero numerator
// excuses nothing, and 1/2 : 0/3 that a zero divisor is refused although both denominators are
// valid.
TEST(FractionArithmetic, ReportsAZeroDenominatorOrAZeroDivisor) {
    const struct {
        const char* name;
        FractionOp operation;
        std::int32_t a, b, c, d;
    } cases[] = {
        {"add", FractionOp::Add, 1, 0, 1, 0},
        {"add", FractionOp::Add, 1, 0, 1, 2},
        {"add", FractionOp::Add, 0, 0, 0, 0},
        {"subtract", FractionOp::Subtract, 1, 2, 1, 0},
        {"multiply", FractionOp::Multiply, 1, 2, 1, 0},
        {"multiply", FractionOp::Multiply, 0, 0, 1, 2},
        {"divide", FractionOp::Divide, 1, 2, 3, 0},
        {"divide", FractionOp::Divide, 1, 0, 3, 4},
        {"divide", FractionOp::Divide, 1, 2, 0, 3},
        {"divide", FractionOp::Divide, 1, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.a) + "/" + std::to_string(c.b) +
                     ", " + std::to_string(c.c) + "/" + std::to_string(c.d));
        EXPECT_EQ(outcome([&] { return calculated(c.operation, c.a, c.b, c.c, c.d); }),
                  "Division by zero");
    }
}

} // namespace
} // namespace core
