#include "core/error.h"
#include "core/extended.h"
#include "core/linear.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct LinearCase {
    const char* what;
    double a;
    double c;
    const char* answer;
};

const LinearCase kLinearCases[] = {
    {"whole quotient", 2, 4, "2"},
    {"fraction", 4, 1, "0.25"},
    {"negative a", -4, 2, "-0.5"},
    {"a below one", 0.5, 3, "6"},
    {"negative c", 7, -14, "-2"},
    {"one third", 3, 1, "0.333333333333333"},
    {"two thirds", 3, 2, "0.666666666666667"},
    {"scientific notation", 1e-20, 1, "1E20"},
    {"largest double", 1, std::numeric_limits<double>::max(), "1.79769313486232E308"},
    {"everything solves 0x=0", 0, 0, "безліч"},
    {"nothing solves 0x=5", 0, 5, "немає"},
    {"c zero", 5, 0, "0"},
    {"c zero, a negative: no minus zero", -5, 0, "0"},
    {"c negative zero", 5, -0.0, "0"},
    {"a negative zero, c zero", -0.0, 0, "безліч"},
    {"a zero, c negative zero", 0, -0.0, "безліч"},
    {"a negative zero, c not zero", -0.0, 1, "немає"},
    // 1e-400 read into a double becomes zero.
    {"a below the double range", core::storeDouble(1e-400L), 5, "немає"},
    // x is stored as a double: below the double range it becomes zero...
    {"x below the double range", 1e300, 1e-300, "0"},
    {"negative x below the double range", 1e300, -1e-300, "0"},
    // ...and as a denormal it keeps only the digits a denormal holds.
    {"x a double denormal", 1e300, 1e-10, "9.99999999999997E-311"},
};

TEST(SolveLinear, AnswersEachKindOfEquation) {
    for (const auto& row : kLinearCases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(core::SolveLinear(row.a, row.c, U'.'), row.answer);
    }
}

TEST(SolveLinear, FailsWhenTheSolutionDoesNotFitADouble) {
    const struct {
        double a;
        double c;
    } rows[] = {{1e-300, 1e300}, {-1e-300, 1e300}, {0.5, 1e308}, {-0.5, 1e308}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " x = " << row.c);
        try {
            core::SolveLinear(row.a, row.c, U'.');
            ADD_FAILURE() << "no error";
        } catch (const core::Error& error) {
            EXPECT_STREQ(error.what(), core::message::kOverflow);
        }
    }
}

TEST(SolveLinear, ShowsTheLocaleDecimalSymbol) {
    EXPECT_EQ(core::SolveLinear(4, 1, U','), "0,25");
}

} // namespace
