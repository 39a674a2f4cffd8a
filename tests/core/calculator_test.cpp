// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections.h"

#include <gtest/gtest.h>
#include <string>

using core::Operation;
using sections_under_test::calculator;

namespace {

// Checks what the calculator shows for an operation and its typed boxes, be it a number or an
// error message. Two tables of cases go through the same helper, which compares text with text, so
// rounding, exponent form and the wording of failures are fixed together. A last test covers the
// comma as decimal symbol.
struct CalculatorCase {
    Operation operation;
    const char* first;
    const char* second;
    const char* result; // the shown text, or the error message
};

std::string outcome(const CalculatorCase& c) {
    return calculator(c.operation, c.first, c.second);
}

constexpr auto kSum = Operation::Sum;
constexpr auto kDifference = Operation::Difference;
constexpr auto kProduct = Operation::Product;
constexpr auto kQuotient = Operation::Quotient;
constexpr auto kRoot = Operation::SquareRoot;

TEST(Calculate, Results) {
    // Results show at most 15 significant digits: 2/3 ends in 7, and √2 rounds to
    // 1.41421356237310, whose last zero is dropped. 0.0001 stays plain while 0.00001 turns to
    // 1E-5. A root ignores the second box, even one that is not a number.
    const CalculatorCase cases[] = {
        {kSum, "0.1", "0.2", "0.3"},
        {kDifference, "10", "0.1", "9.9"},
        {kProduct, "2.5", "4", "10"},
        {kSum, "-5", "2", "-3"},
        {kQuotient, "1", "3", "0.333333333333333"},
        {kQuotient, "2", "3", "0.666666666666667"},
        {kRoot, "2", "", "1.4142135623731"},
        {kRoot, "16", "", "4"},
        {kSum, "999999999999999", "1", "1E15"},
        {kSum, "0.00001", "0", "1E-5"},
        {kSum, "0.0001", "0", "0.0001"},
        {kProduct, "-0", "5", "0"},
        {kDifference, "5", "5", "0"},
        {kRoot, "-0", "", "0"},
        {kRoot, "4", "not a number", "2"},
        {kSum, "1e400", "0", "1E400"},
        {kProduct, "1e308", "10", "1E309"},
        {kQuotient, "1e300", "1e-300", "1E600"},
        {kRoot, "1e-400", "", "0"},
        {kRoot, "-1e-400", "", "0"},
        {kProduct, "1e-4000", "1e-4000", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome(c), c.result) << c.first << " " << c.second;
    }
}

// Each failure in the order the steps run: the first box is converted and
// stored before the second is read.
TEST(Calculate, FailuresInStepOrder) {
    // With "1e400" and "b" the overflow is reported, as the first box fails before "b" is read. A
    // sum takes 1e400, but a quotient or root does not. A divisor of 1e-400 counts as zero, and 0
    // by -0 is an invalid operation, not a division by zero.
    const CalculatorCase cases[] = {
        {kSum, "", "1", "'' is not a valid floating point value"},
        {kRoot, " x ", "", "' x ' is not a valid floating point value"},
        {kProduct, "a", "b", "'a' is not a valid floating point value"},
        {kQuotient, "1e400", "b", "Floating point overflow"},
        {kRoot, "1e400", "", "Floating point overflow"},
        {kDifference, "1", "2.5.", "'2.5.' is not a valid floating point value"},
        {kQuotient, "1", "-1e309", "Floating point overflow"},
        {kSum, "1e4932", "1e4932", "Floating point overflow"},
        {kDifference, "-1e4932", "1e4932", "Floating point overflow"},
        {kProduct, "1e3000", "1e3000", "Floating point overflow"},
        {kQuotient, "1", "0", "Floating point division by zero"},
        {kQuotient, "1", "1e-400", "Floating point division by zero"},
        {kQuotient, "0", "-0", "Invalid floating point operation"},
        {kRoot, "-4", "", "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome(c), c.result) << c.first << " " << c.second;
    }
}

TEST(Calculate, CommaSeparatorInAndOut) {
    EXPECT_EQ(calculator(kSum, "2,5", "0,25", U','), "2,75");
    // The point is refused once the comma is the symbol, and the message quotes the box as typed.
    EXPECT_EQ(calculator(kSum, "2.5", "1", U','), "'2.5' is not a valid floating point value");
}

} // namespace
