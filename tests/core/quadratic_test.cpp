// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/shown_texts.h"
#include "sections.h"

#include <gtest/gtest.h>

namespace {

using sections_under_test::incompleteQuadratic;
using sections_under_test::quadratic;

// Expected texts fix the order of the roots as well as their values: x1 is (-b - √D) / 2a, so it
// is the larger root when a < 0. For -1, 3, -2, D = 9 - 8 = 1, which gives x1 = (-3 - 1) / -2 = 2
// and x2 = 1. Roots are shown to 15 significant digits with trailing zeros dropped, so √2 ends in
// 731, not 7310.
TEST(SolveQuadratic, AnswersEachKindOfEquation) {
    const struct {
        const char* what;
        const char* a;
        const char* b;
        const char* c;
        // The whole text, compared exactly. A double root has its own form, with the value right
        // after the word and no "x1=".
        const char* answer;
    } rows[] = {
        {"two roots", "1", "-3", "2", "1 розвязок x1=1 | 2 розвязок x2=2"},
        {"x1 takes -sqrt(D) also when a < 0", "-1", "3", "-2", "1 розвязок x1=2 | 2 розвязок x2=1"},
        {"irrational roots", "1", "0", "-2",
         "1 розвязок x1=-1.4142135623731 | 2 розвязок x2=1.4142135623731"},
        {"double root", "2", "4", "2", "1 розвязок-1"},
        {"double root at negative zero", "1", "0", "0", "1 розвязок0"},
        {"no roots", "1", "0", "1", "розвязків немає"},
        // D = 9e-600 − 4e-600 is tiny but positive: two roots, (−3 ∓ √5) / 2.
        {"tiny positive discriminant", "1e-300", "3e-300", "1e-300",
         "1 розвязок x1=-2.61803398874989 | 2 розвязок x2=-0.381966011250105"},
        // b·b = 2^54 + 2^28 + 1 needs 55 bits: D = 1.
        {"discriminant needs every digit", "1", "134217729", "4503599694479360",
         "1 розвязок x1=-67108865 | 2 розвязок x2=-67108864"},
        // a = 2^-1040 is a double denormal; the roots lie past the double range.
        {"root past the double range", "8.6e-314", "1", "0",
         "1 розвязок x1=-1.16279069767442E313 | 2 розвязок x2=0"},
        // x1 = (1e9 − √(1e18 − 4)) / 2 loses every digit to cancellation unless
        // the root is taken precisely enough.
        {"roots far apart", "1", "-1000000000", "1",
         "1 розвязок x1=1E-9 | 2 розвязок x2=1000000000"},
    };
    for (const auto& row : rows) {
        // Names the row in a failure message; EXPECT_EQ does not stop the loop, so the rows after
        // a failing one still run.
        SCOPED_TRACE(row.what);
        EXPECT_EQ(quadratic(row.a, row.b, row.c), row.answer);
    }
}

// Which message appears depends on the order of the steps: a is read before b, and D is worked out
// before the division. With a = 0, b = 3, c = 1, D = 9 and the numerator is -3 - 3 = -6, so a
// nonzero number is divided by zero; with b = -3 it is 3 - 3 = 0, and zero over zero is an invalid
// operation instead.
TEST(SolveQuadratic, FailsAtTheStepThatFails) {
    const struct {
        const char* what;
        const char* a;
        const char* b;
        const char* c;
        // The message takes the place of the whole answer: quadratic returns it as its result, and
        // no root is shown beside it.
        const char* message;
    } rows[] = {
        {"a = 0, b = 0: zero over zero", "0", "0", "5", core::message::kInvalidOperation},
        {"all zero", "0", "0", "0", core::message::kInvalidOperation},
        {"a = 0, b > 0: -b - sqrt(D) over zero", "0", "3", "1", core::message::kZeroDivide},
        {"a = 0, b < 0: -b - sqrt(D) is zero", "0", "-3", "1", core::message::kInvalidOperation},
        {"a negative zero", "-0", "3", "1", core::message::kZeroDivide},
        {"a below the double range is zero", "1e-400", "3", "1", core::message::kZeroDivide},
        {"b·b past the double range", "1", "1e200", "1", core::message::kOverflow},
        {"4·a·c past the double range", "1e200", "0", "-1e200", core::message::kOverflow},
        {"D overflows before a = 0 divides", "0", "1e200", "0", core::message::kOverflow},
        {"a past the double range", "1e309", "x", "1", core::message::kOverflow},
        {"c unreadable", "1", "2", "", "'' is not a valid floating point value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(quadratic(row.a, row.b, row.c), row.message);
    }
}

// This line does not depend on the coefficients, since x = 0 solves ax² + bx = 0 whatever they
// are; so the constant itself is checked.
TEST(SolveIncompleteQuadratic, FirstRootIsAlwaysZero) {
    EXPECT_EQ(core::answer::kIncompleteFirstRoot, "x1=0");
}

// A zero root is shown as "0" whichever of a and b carries a minus sign, never as "-0".
TEST(SolveIncompleteQuadratic, SecondRootIsMinusBOverA) {
    const struct {
        const char* a;
        const char* b;
        // Either the line with the root or, when the division fails, the bare message without
        // "x2=".
        const char* secondLine;
    } rows[] = {
        {"2", "4", "x2=-2"},
        {"3", "0", "x2=0"},
        {"-3", "0", "x2=0"},
        {"3", "-0", "x2=0"},
        {"3", "1", "x2=-0.333333333333333"},
        {"-4", "1", "x2=0.25"},
        {"-7.45", "-12.9", "x2=-1.73154362416107"},
        {"8.6e-314", "1", "x2=-1.16279069767442E313"}, // past the double range
        {"0", "5", core::message::kZeroDivide},
        {"-0", "5", core::message::kZeroDivide},
        {"0", "0", core::message::kInvalidOperation},
    };
    for (const auto& row : rows) {
        // Here "x2" stands for x squared, not the second root: the first row is traced as "2x2 +
        // 4x = 0".
        SCOPED_TRACE(testing::Message() << row.a << "x2 + " << row.b << "x = 0");
        EXPECT_EQ(incompleteQuadratic(row.a, row.b), row.secondLine);
    }
}

// One symbol serves both reading and showing: "-0,75" is read with the comma, D = 1 + 3 = 4, and
// the roots (1 ∓ 2) / 2 are written with it too.
TEST(SolveQuadratic, ShowsTheLocaleDecimalSymbol) {
    EXPECT_EQ(quadratic("1", "-1", "-0,75", U','), "1 розвязок x1=-0,5 | 2 розвязок x2=1,5");
    EXPECT_EQ(incompleteQuadratic("4", "1", U','), "x2=-0,25");
}

} // namespace
