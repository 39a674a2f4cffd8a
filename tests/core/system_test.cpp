#include "core/error.h"
#include "core/system.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using core::SystemOutcome;

// a1·x + b1·y = c1, a2·x + b2·y = c2
struct Coefficients {
    double a1, b1, c1, a2, b2, c2;
};

core::SystemAnswer solve(const Coefficients& k, char32_t decimalSymbol = U'.') {
    return core::SolveSystem(k.a1, k.b1, k.c1, k.a2, k.b2, k.c2, decimalSymbol);
}

TEST(SolveSystem, SolvesARegularSystem) {
    const struct {
        const char* what;
        Coefficients k;
        const char* xLine;
        const char* yLine;
    } rows[] = {
        {"x + y = 3, x - y = 1", {1, 1, 3, 1, -1, 1}, "x = 2", "y = 1"},
        {"2x + 3y = 8, x - y = -1", {2, 3, 8, 1, -1, -1}, "x = 1", "y = 2"},
        {"a negative zero shows as 0", {1, 1, 0, 1, -1, 0}, "x = 0", "y = 0"},
        {"fractions", {3, 0, 1, 0, 3, 2}, "x = 0.333333333333333", "y = 0.666666666666667"},
        // x = 1e-600 is stored as a double: zero.
        {"x below the double range", {1e300, 0, 1e-300, 0, 1, 1}, "x = 0", "y = 1"},
        // a1·b2 = 2^54 + 2^28 + 1 and b1·a2 = 2^54 + 2^28 are equal in doubles
        // but not in extended precision: the determinant is 1.
        {"determinant needs extended precision",
         {134217729, 134217728, 1, 134217730, 134217729, 1},
         "x = 1",
         "y = -1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto answer = solve(row.k);
        EXPECT_EQ(answer.outcome, SystemOutcome::OneSolution);
        EXPECT_EQ(answer.xLine, row.xLine);
        EXPECT_EQ(answer.yLine, row.yLine);
        EXPECT_EQ(answer.verdict, "");
    }
}

TEST(SolveSystem, GivesTheVerdictOfASingularSystem) {
    constexpr auto many = SystemOutcome::InfinitelyMany;
    constexpr auto none = SystemOutcome::NoSolution;
    const struct {
        const char* what;
        Coefficients k;
        SystemOutcome outcome;
    } rows[] = {
        {"the same line twice", {1, 2, 3, 2, 4, 6}, many},
        {"parallel lines", {1, 2, 3, 2, 4, 7}, none},
        {"all six zero", {0, 0, 0, 0, 0, 0}, many},
        {"all six zero, some negative", {-0.0, 0, 0, 0, -0.0, -0.0}, many},
        // The tests on b alone would hold for these: a and c must agree too.
        {"x = 1 with x = 2", {1, 0, 1, 1, 0, 2}, none},
        {"x = 1 with 2x = 2", {1, 0, 1, 2, 0, 2}, many},
        {"y = 1 with y = 2", {0, 1, 1, 0, 1, 2}, none},
        {"0 = 5 with x + y = 2", {0, 0, 5, 1, 1, 2}, none},
        {"x + y = 2 with 0 = 5", {1, 1, 2, 0, 0, 5}, none},
        {"0 = 0 with x + y = 2", {0, 0, 0, 1, 1, 2}, many},
        {"0 = 0 with 0 = 1", {0, 0, 0, 0, 0, 1}, none},
        // Proportional right-hand sides, but no x or y can make 0 = 5 true.
        {"0 = 5 twice", {0, 0, 5, 0, 0, 5}, none},
        // a1·b2 = (2^53 - 1)^2 rounds in extended precision to b1·a2 =
        // 2^106 - 2^54 exactly: the system counts as singular.
        {"products equal once rounded to extended",
         {9007199254740991, 9007199254740990, 1, 9007199254740992, 9007199254740991, 1},
         none},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto answer = solve(row.k);
        EXPECT_EQ(answer.outcome, row.outcome);
        EXPECT_EQ(answer.verdict, row.outcome == many ? "Система має  безліч   розв'язків  "
                                                      : "Система розв'язків не має  ");
        EXPECT_EQ(answer.xLine, "");
        EXPECT_EQ(answer.yLine, "");
    }
}

TEST(SolveSystem, FailsAtTheStepThatFails) {
    const struct {
        const char* what;
        Coefficients k;
        const char* message;
    } rows[] = {
        {"determinant past the double range", {1e200, 0, 1, 0, 1e200, 1}, core::message::kOverflow},
        {"x numerator past the double range", {1, 0, 1e200, 0, 1e200, 1}, core::message::kOverflow},
        {"y numerator past the double range", {1e200, 0, 1, 0, 1, 1e200}, core::message::kOverflow},
        {"x past the double range", {1e-300, 0, 1e300, 0, 1, 1}, core::message::kOverflow},
        {"y past the double range", {1, 0, 1, 0, 1e-300, 1e300}, core::message::kOverflow},
        // The products differ, but their difference is stored as zero.
        {"determinant stored as zero", {1e-200, 0, 1, 0, 1e-200, 1}, core::message::kZeroDivide},
        {"determinant and x numerator zero",
         {1e-200, 0, 0, 0, 1e-200, 1},
         core::message::kInvalidOperation},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        try {
            solve(row.k);
            ADD_FAILURE() << "no error";
        } catch (const core::Error& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

TEST(SolveSystem, ShowsTheLocaleDecimalSymbol) {
    const auto answer = solve({2, 0, 1, 0, 4, -6}, U',');
    EXPECT_EQ(answer.xLine, "x = 0,5");
    EXPECT_EQ(answer.yLine, "y = -1,5");
}

} // namespace
