#include "core/error.h"
#include "core/quadratic.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

template <class Computation> std::string errorOf(Computation computation) {
    try {
        computation();
    } catch (const core::Error& error) {
        return error.what();
    }
    return "(no error)";
}

// The smallest a here is a double denormal, 2^-1040.
const double kTinyA = std::ldexp(1.0, -1040);

struct QuadraticCase {
    const char* what;
    double a;
    double b;
    double c;
    const char* firstLine;
    std::optional<std::string> secondLine;
};

const QuadraticCase kQuadraticCases[] = {
    {"two roots", 1, -3, 2, "1 розвязок x1=1", "2 розвязок x2=2"},
    {"x1 takes -sqrt(D) also when a < 0", -1, 3, -2, "1 розвязок x1=2", "2 розвязок x2=1"},
    {"irrational roots", 1, 0, -2, "1 розвязок x1=-1.4142135623731",
     "2 розвязок x2=1.4142135623731"},
    {"double root", 2, 4, 2, "1 розвязок-1", std::nullopt},
    {"double root at negative zero", 1, 0, 0, "1 розвязок0", std::nullopt},
    {"no roots", 1, 0, 1, "розвязків немає", std::nullopt},
    // b·b = 9e-600 and 4·a·c = 4e-600 differ in extended precision, but
    // their difference stored as a double is zero: one root.
    {"discriminant stored as zero", 1e-300, 3e-300, 1e-300, "1 розвязок-1.5", std::nullopt},
    // b·b = 2^54 + 2^28 + 1 needs 55 bits: in doubles D would be 0, in
    // extended precision it is 1.
    {"discriminant needs extended precision", 1, 134217729, 4503599694479360,
     "1 розвязок x1=-67108865", "2 розвязок x2=-67108864"},
    // -2^1040 lies past the double range; the roots are shown unstored.
    {"root past the double range", kTinyA, 1, 0, "1 розвязок x1=-1.17813617286337E313",
     "2 розвязок x2=0"},
};

TEST(SolveQuadratic, AnswersEachKindOfEquation) {
    for (const auto& row : kQuadraticCases) {
        SCOPED_TRACE(row.what);
        const auto answer = core::SolveQuadratic(row.a, row.b, row.c, U'.');
        EXPECT_EQ(answer.firstLine, row.firstLine);
        EXPECT_EQ(answer.secondLine, row.secondLine);
    }
}

TEST(SolveQuadratic, FailsAtTheStepThatFails) {
    const struct {
        const char* what;
        double a;
        double b;
        double c;
        const char* message;
    } rows[] = {
        {"a = 0, b = 0: zero over zero", 0, 0, 5, core::message::kInvalidOperation},
        {"all zero", 0, 0, 0, core::message::kInvalidOperation},
        {"a = 0, b > 0: -b - sqrt(D) over zero", 0, 3, 1, core::message::kZeroDivide},
        {"a = 0, b < 0: -b - sqrt(D) is zero", 0, -3, 1, core::message::kInvalidOperation},
        {"a negative zero", -0.0, 3, 1, core::message::kZeroDivide},
        {"b·b past the double range", 1, 1e200, 1, core::message::kOverflow},
        {"4·a·c past the double range", 1e200, 0, -1e200, core::message::kOverflow},
        {"D overflows before a = 0 divides", 0, 1e200, 0, core::message::kOverflow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(errorOf([&] { core::SolveQuadratic(row.a, row.b, row.c, U'.'); }), row.message);
    }
}

TEST(SolveIncompleteQuadratic, FirstRootIsAlwaysZero) {
    EXPECT_EQ(core::kIncompleteFirstLine, "x1=0");
}

TEST(SolveIncompleteQuadratic, SecondRootIsMinusBOverA) {
    const struct {
        double a;
        double b;
        const char* secondLine;
    } rows[] = {
        {2, 4, "x2=-2"},    {3, 0, "x2=0"},
        {-3, 0, "x2=0"}, // -0 / -3 is a positive zero, 0 / -3 a negative one
        {3, -0.0, "x2=0"},  {3, 1, "x2=-0.333333333333333"},
        {-4, 1, "x2=0.25"}, {kTinyA, 1, "x2=-1.17813617286337E313"}, // past the double range
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << "x2 + " << row.b << "x = 0");
        EXPECT_EQ(core::SolveIncompleteQuadratic(row.a, row.b, U'.'), row.secondLine);
    }
}

TEST(SolveIncompleteQuadratic, FailsWhenAIsZero) {
    EXPECT_EQ(errorOf([] { core::SolveIncompleteQuadratic(0, 5, U'.'); }),
              core::message::kZeroDivide);
    EXPECT_EQ(errorOf([] { core::SolveIncompleteQuadratic(-0.0, 5, U'.'); }),
              core::message::kZeroDivide);
    EXPECT_EQ(errorOf([] { core::SolveIncompleteQuadratic(0, 0, U'.'); }),
              core::message::kInvalidOperation);
}

TEST(SolveQuadratic, ShowsTheLocaleDecimalSymbol) {
    const auto answer = core::SolveQuadratic(1, -1, -0.75, U',');
    EXPECT_EQ(answer.firstLine, "1 розвязок x1=-0,5");
    EXPECT_EQ(answer.secondLine, "2 розвязок x2=1,5");
    EXPECT_EQ(core::SolveIncompleteQuadratic(4, 1, U','), "x2=-0,25");
}

} // namespace
