// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/shown_texts.h"
#include "sections.h"

#include <gtest/gtest.h>

namespace {

// a1·x + b1·y = c1, a2·x + b2·y = c2
struct Coefficients {
    // Each number is kept as the text a user would type, so decimals and out-of-range values reach
    // the solver unrounded. The rows fill the members by position: {"1", "1", "3", "1", "-1", "1"}
    // is x + y = 3 with x − y = 1.
    const char *a1, *b1, *c1, *a2, *b2, *c2;
};

// A solution, a verdict and an error message all come back as one string, which lets the three
// tables below share this call. The decimal symbol matters only to the last test; the others keep
// the point.
std::string solve(const Coefficients& k, char32_t decimalSymbol = U'.') {
    return sections_under_test::system(k.a1, k.b1, k.c1, k.a2, k.b2, k.c2, decimalSymbol);
}

using sections_under_test::kMany;
using sections_under_test::kNone;

// The answers can be checked by Cramer's rule. In the first row the determinant is 1·(−1) − 1·1 =
// −2 and the numerators are 3·(−1) − 1·1 = −4 and 1·1 − 1·3 = −2, so x = 2 and y = 1.
TEST(SolveSystem, SolvesARegularSystem) {
    const struct {
        const char* what;
        Coefficients k;
        const char* answer;
    } rows[] = {
        {"x + y = 3, x - y = 1", {"1", "1", "3", "1", "-1", "1"}, "x = 2 | y = 1"},
        {"2x + 3y = 8, x - y = -1", {"2", "3", "8", "1", "-1", "-1"}, "x = 1 | y = 2"},
        {"a negative zero shows as 0", {"1", "1", "0", "1", "-1", "0"}, "x = 0 | y = 0"},
        {"fractions",
         {"3", "0", "1", "0", "3", "2"},
         "x = 0.333333333333333 | y = 0.666666666666667"},
        {"decimals taken as typed", {"0.1", "0.2", "0.5", "0.3", "-0.1", "0.1"}, "x = 1 | y = 2"},
        // x = 1e-600 is below the double range: zero.
        {"x below the double range", {"1e300", "0", "1e-300", "0", "1", "1"}, "x = 0 | y = 1"},
        // a1·b2 = 2^54 + 2^28 + 1 and b1·a2 = 2^54 + 2^28: the determinant is 1.
        {"determinant needs every digit",
         {"134217729", "134217728", "1", "134217730", "134217729", "1"},
         "x = 1 | y = -1"},
        // The determinant 1e-400 is below the double range, but not zero.
        {"tiny determinant", {"1e-200", "0", "1", "0", "1e-200", "1"}, "x = 1E200 | y = 1E200"},
        {"tiny determinant, x numerator zero",
         {"1e-200", "0", "0", "0", "1e-200", "1"},
         "x = 0 | y = 1E200"},
        // a1·b2 = (2^53 − 1)² and b1·a2 = 2^106 − 2^54 are equal once rounded to
        // 64 bits, but the determinant is 1: the system has one solution.
        {"products that differ past 64 bits",
         {"9007199254740991", "9007199254740990", "1", "9007199254740992", "9007199254740991", "1"},
         "x = 1 | y = -1"},
    };
    // A failed EXPECT_EQ does not end the loop, so every row is checked, and the trace names the
    // row that failed.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(solve(row.k), row.answer);
    }
}

// Every row has the determinant 0, and the right-hand sides then decide. For 1, 2, 3 with 2, 4, 6
// the second row is twice the first; with 7 in place of 6 the lines never meet. The decimal rows
// need an exact zero too: −16.4·(−170) and 34·82 are both 2788.
TEST(SolveSystem, GivesTheVerdictOfASingularSystem) {
    const struct {
        const char* what;
        Coefficients k;
        const char* verdict;
    } rows[] = {
        {"the same line twice", {"1", "2", "3", "2", "4", "6"}, kMany},
        {"parallel lines", {"1", "2", "3", "2", "4", "7"}, kNone},
        {"all six zero", {"0", "0", "0", "0", "0", "0"}, kMany},
        {"all six zero, some negative", {"-0", "0", "0", "0", "-0", "-0"}, kMany},
        // The tests on b alone would hold for these: a and c must agree too.
        {"x = 1 with x = 2", {"1", "0", "1", "1", "0", "2"}, kNone},
        {"x = 1 with 2x = 2", {"1", "0", "1", "2", "0", "2"}, kMany},
        {"y = 1 with y = 2", {"0", "1", "1", "0", "1", "2"}, kNone},
        {"0 = 5 with x + y = 2", {"0", "0", "5", "1", "1", "2"}, kNone},
        {"x + y = 2 with 0 = 5", {"1", "1", "2", "0", "0", "5"}, kNone},
        {"0 = 0 with x + y = 2", {"0", "0", "0", "1", "1", "2"}, kMany},
        {"0 = 0 with 0 = 1", {"0", "0", "0", "0", "0", "1"}, kNone},
        // Proportional right-hand sides, but no x or y can make 0 = 5 true.
        {"0 = 5 twice", {"0", "0", "5", "0", "0", "5"}, kNone},
        {"proportional decimal rows", {"1.1", "2.2", "3.3", "3.3", "6.6", "9.9"}, kMany},
        {"parallel decimal rows", {"-16.4", "34", "47.5", "82", "-170", "-255.4"}, kNone},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(solve(row.k), row.verdict);
    }
}

// The rows follow the order of the steps: determinant, x numerator, y numerator, then the
// quotients. A step fails even where the final value would fit: in the second row x = 1e400 /
// 1e200 = 1e200, yet the numerator 1e400 is refused. The boxes report in order as well, so 1e400
// in b1 is named before the empty c1.
TEST(SolveSystem, FailsAtTheStepThatFails) {
    const struct {
        const char* what;
        Coefficients k;
        const char* message;
    } rows[] = {
        {"determinant past the double range",
         {"1e200", "0", "1", "0", "1e200", "1"},
         core::message::kOverflow},
        {"x numerator past the double range",
         {"1", "0", "1e200", "0", "1e200", "1"},
         core::message::kOverflow},
        {"y numerator past the double range",
         {"1e200", "0", "1", "0", "1", "1e200"},
         core::message::kOverflow},
        {"x past the double range",
         {"1e-300", "0", "1e300", "0", "1", "1"},
         core::message::kOverflow},
        {"y past the double range",
         {"1", "0", "1", "0", "1e-300", "1e300"},
         core::message::kOverflow},
        {"a coefficient past the double range",
         {"1", "1e400", "", "1", "1", "1"},
         core::message::kOverflow},
        {"the first unreadable box reports",
         {"1", "1", "x", "1", "y", "1"},
         "'x' is not a valid floating point value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(solve(row.k), row.message);
    }
}

// Here x = 1/2 and y = −6/4. The coefficients are whole numbers, so this checks the symbol in the
// answer and not how a typed comma is read.
TEST(SolveSystem, ShowsTheLocaleDecimalSymbol) {
    EXPECT_EQ(solve({"2", "0", "1", "0", "4", "-6"}, U','), "x = 0,5 | y = -1,5");
}

} // namespace
