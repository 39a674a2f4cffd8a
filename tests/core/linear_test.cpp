// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/shown_texts.h"
#include "sections.h"

#include <gtest/gtest.h>

namespace {

using sections_under_test::linear;

// Each row is the equation a·x = c, with both numbers given as typed text and the answer compared
// as shown text. For "-4" and "2" it is 2 : (−4) = −0.5. Answers carry at most 15 significant
// digits, so 2/3 ends in 7, and the largest double is shown as 1.79769313486232E308, slightly
// above its real value.
TEST(SolveLinear, AnswersEachKindOfEquation) {
    const struct {
        const char* what;
        const char* a;
        const char* c;
        const char* answer;
    } rows[] = {
        {"whole quotient", "2", "4", "2"},
        {"fraction", "4", "1", "0.25"},
        {"negative a", "-4", "2", "-0.5"},
        {"a below one", "0.5", "3", "6"},
        {"negative c", "7", "-14", "-2"},
        {"one third", "3", "1", "0.333333333333333"},
        {"two thirds", "3", "2", "0.666666666666667"},
        // 535 / 327 = 1.63608562691131498…: the binary quotient showed …132.
        {"rounded once from the exact quotient", "-327", "535", "-1.63608562691131"},
        {"decimals taken as typed", "0.3", "0.9", "3"},
        {"scientific notation", "1e-20", "1", "1E20"},
        {"largest double", "1", "1.79769313486231570e308", "1.79769313486232E308"},
        {"everything solves 0x=0", "0", "0", "безліч"},
        {"nothing solves 0x=5", "0", "5", "немає"},
        {"c zero", "5", "0", "0"},
        {"c zero, a negative: no minus zero", "-5", "0", "0"},
        {"c negative zero", "5", "-0", "0"},
        {"a negative zero, c zero", "-0", "0", "безліч"},
        {"a zero, c negative zero", "0", "-0", "безліч"},
        {"a negative zero, c not zero", "-0", "1", "немає"},
        // 1e-400 read within the double range is zero.
        {"a below the double range", "1e-400", "5", "немає"},
        // x is kept within the double range: below it, it is zero...
        {"x below the double range", "1e300", "1e-300", "0"},
        {"negative x below the double range", "1e300", "-1e-300", "0"},
        // ...but a small x that a double could hold keeps all its digits.
        {"x in the denormal range", "1e300", "1e-10", "1E-310"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(linear(row.a, row.c), row.answer);
    }
}

// A root too small for a double becomes 0 in the test above, but one too large is a failure: 1e308
// : 0.5 = 2e308 is past the limit of about 1.8e308, whichever sign a has.
TEST(SolveLinear, FailsAtTheStepThatFails) {
    const struct {
        const char* a;
        const char* c;
        // The text linear gives back in place of an answer. It also tells which step failed: with
        // a = "1e400" and an unreadable c, the overflow of a must be the one reported.
        const char* message;
    } rows[] = {
        {"1e-300", "1e300", core::message::kOverflow},
        {"-1e-300", "1e300", core::message::kOverflow},
        {"0.5", "1e308", core::message::kOverflow},
        {"-0.5", "1e308", core::message::kOverflow},
        // a is read and held before c is looked at.
        {"1e400", "not a number", core::message::kOverflow},
        {"", "1", "'' is not a valid floating point value"},
        {"1", "1e309", core::message::kOverflow},
    };
    for (const auto& row : rows) {
        // These rows have no description, so the equation itself labels a failure.
        SCOPED_TRACE(testing::Message() << row.a << " x = " << row.c);
        EXPECT_EQ(linear(row.a, row.c), row.message);
    }
}

TEST(SolveLinear, ShowsTheLocaleDecimalSymbol) {
    // The third argument sets the symbol in the answer, 1 : 4 = 0,25. The other calls leave it out
    // and expect a point.
    EXPECT_EQ(linear("4", "1", U','), "0,25");
}

} // namespace
