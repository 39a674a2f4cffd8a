// SPDX-License-Identifier: GPL-3.0-or-later
// The real-number sections answer for the numbers as typed: every box is read
// as its exact decimal, every computation is exact, and each shown number is
// the exact answer rounded once to 15 digits.

#include "core/numbers/real_reading.h"
#include "core/numbers/real_showing.h"
#include "core/numbers/wide.h"
#include "core/tasks/notation_writer.h"
#include "core/tasks/solution.h"
#include "sections.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using core::Operation;
using namespace sections_under_test;

// One row of a table test. The call is held back in `run` so that it happens inside expectAll,
// under a trace that names the row. `shows` is the whole text expected, whether an answer or an
// error message.
struct Example {
    const char* what;
    std::function<std::string()> run;
    const char* shows;
};

// Runs the rows in order. The trace lives for one pass of the loop, so a failure names its own
// row, and EXPECT_EQ rather than ASSERT_EQ lets the later rows run after a mismatch.
void expectAll(const std::vector<Example>& examples) {
    for (const auto& example : examples) {
        SCOPED_TRACE(example.what);
        EXPECT_EQ(example.run(), example.shows);
    }
}

using sections_under_test::kMany;
using sections_under_test::kNone;

// School problems that binary floating point answered wrongly.
TEST(ExactAnswers, DecimalSchoolProblems) {
    // These rows turn on an exact zero or on digits that cancel. For x² − 0.6x + 0.09 the
    // discriminant is 0.36 − 0.36 = 0, but binary fractions hold neither 0.6 nor 0.09 exactly and
    // could leave a tiny remainder, giving two roots or none. In the first system 1.1 · 6.6 and
    // 2.2 · 3.3 are both 7.26, so the determinant must vanish too.
    expectAll({
        {"x² − 0.6x + 0.09 = 0", [] { return quadratic("1", "-0.6", "0.09"); }, "1 розвязок0.3"},
        {"x² + 0.2x + 0.01 = 0", [] { return quadratic("1", "0.2", "0.01"); }, "1 розвязок-0.1"},
        {"−7.45x² − 12.9x = 0", [] { return quadratic("-7.45", "-12.9", "0"); },
         "1 розвязок x1=0 | 2 розвязок x2=-1.73154362416107"},
        {"x² − 1000000000x + 1 = 0", [] { return quadratic("1", "-1000000000", "1"); },
         "1 розвязок x1=1E-9 | 2 розвязок x2=1000000000"},
        {"1.1x + 2.2y = 3.3, 3.3x + 6.6y = 9.9",
         [] { return system("1.1", "2.2", "3.3", "3.3", "6.6", "9.9"); }, kMany},
        {"−16.4x + 34y = 47.5, 82x − 170y = −255.4",
         [] { return system("-16.4", "34", "47.5", "82", "-170", "-255.4"); }, kNone},
        {"−327x = 535", [] { return linear("-327", "535"); }, "-1.63608562691131"},
        {"0.1 + 0.7", [] { return calculator(Operation::Sum, "0.1", "0.7"); }, "0.8"},
        {"0.3 × 3", [] { return calculator(Operation::Product, "0.3", "3"); }, "0.9"},
        {"0.3 / 0.1", [] { return calculator(Operation::Quotient, "0.3", "0.1"); }, "3"},
        {"√0.09", [] { return calculator(Operation::SquareRoot, "0.09"); }, "0.3"},
    });
}

TEST(ExactAnswers, WorkedExamplesOfTheCalculator) {
    const auto calc = [](Operation operation, const char* first, const char* second = "") {
        // Captures by value because the closure runs after calc has returned. Only the pointers
        // are copied, which is enough since each caller passes string literals, and those live as
        // long as the program.
        return [=] { return calculator(operation, first, second); };
    };
    // Three limits are pinned here. Trailing zeros go after rounding: √2 to 15 digits is
    // 1.41421356237310, shown as 1.4142135623731. Fixed notation runs from 0.0001 up to fifteen
    // whole digits, so 0.00001 becomes 1E-5 and a sum of 10^15 becomes 1E15. Sums and products
    // accept 1e400, while quotients and roots report overflow for it and take 1e-400 as zero,
    // although a quotient itself may reach 1E600.
    expectAll({
        {"0.1 + 0.2", calc(Operation::Sum, "0.1", "0.2"), "0.3"},
        {"10 − 0.1", calc(Operation::Difference, "10", "0.1"), "9.9"},
        {"2.5 × 4", calc(Operation::Product, "2.5", "4"), "10"},
        {"−5 + 2", calc(Operation::Sum, "-5", "2"), "-3"},
        {"1 / 3", calc(Operation::Quotient, "1", "3"), "0.333333333333333"},
        {"2 / 3", calc(Operation::Quotient, "2", "3"), "0.666666666666667"},
        {"√2", calc(Operation::SquareRoot, "2"), "1.4142135623731"},
        {"√16", calc(Operation::SquareRoot, "16"), "4"},
        {"fifteen nines + 1", calc(Operation::Sum, "999999999999999", "1"), "1E15"},
        {"0.00001 + 0", calc(Operation::Sum, "0.00001", "0"), "1E-5"},
        {"0.0001 + 0", calc(Operation::Sum, "0.0001", "0"), "0.0001"},
        {"−0 × 5", calc(Operation::Product, "-0", "5"), "0"},
        {"5 − 5", calc(Operation::Difference, "5", "5"), "0"},
        {"1 / 0", calc(Operation::Quotient, "1", "0"), "Floating point division by zero"},
        {"0 / 0", calc(Operation::Quotient, "0", "0"), "Invalid floating point operation"},
        {"√−4", calc(Operation::SquareRoot, "-4"), "Invalid floating point operation"},
        {"√−0", calc(Operation::SquareRoot, "-0"), "0"},
        {"√ ignores the second box", calc(Operation::SquareRoot, "4", "x"), "2"},
        {"both boxes invalid", calc(Operation::Sum, "a", "b"),
         "'a' is not a valid floating point value"},
        {"empty first box", calc(Operation::Sum, "", "1"),
         "'' is not a valid floating point value"},
        {"1e400 + 0", calc(Operation::Sum, "1e400", "0"), "1E400"},
        {"1e308 × 10", calc(Operation::Product, "1e308", "10"), "1E309"},
        {"1e400 / 1", calc(Operation::Quotient, "1e400", "1"), "Floating point overflow"},
        {"√1e400", calc(Operation::SquareRoot, "1e400"), "Floating point overflow"},
        {"1 / 1e-400", calc(Operation::Quotient, "1", "1e-400"), "Floating point division by zero"},
        {"√1e-400", calc(Operation::SquareRoot, "1e-400"), "0"},
        {"1e300 / 1e-300", calc(Operation::Quotient, "1e300", "1e-300"), "1E600"},
        {"sum past the extended range", calc(Operation::Sum, "1e4932", "1e4932"),
         "Floating point overflow"},
        {"product below the extended range", calc(Operation::Product, "1e-4000", "1e-4000"), "0"},
    });
}

TEST(ExactAnswers, WorkedExamplesOfTheEquations) {
    // Some rows fix which failure wins. With a = 1e400 and an unreadable second box, the overflow
    // of the first box is reported. A quadratic with a = 0 still divides by 2a: for b = 3 the
    // numerator −b − √(b²) is −6, so it is a division by zero, and for b = −3 it is 3 − 3 = 0, so
    // 0 / 0 is an invalid operation.
    expectAll({
        {"2x = 4", [] { return linear("2", "4"); }, "2"},
        {"4x = 1", [] { return linear("4", "1"); }, "0.25"},
        {"−4x = 2", [] { return linear("-4", "2"); }, "-0.5"},
        {"0.5x = 3", [] { return linear("0.5", "3"); }, "6"},
        {"7x = −14", [] { return linear("7", "-14"); }, "-2"},
        {"3x = 1", [] { return linear("3", "1"); }, "0.333333333333333"},
        {"3x = 2", [] { return linear("3", "2"); }, "0.666666666666667"},
        {"0x = 0", [] { return linear("0", "0"); }, "безліч"},
        {"0x = 5", [] { return linear("0", "5"); }, "немає"},
        {"5x = 0", [] { return linear("5", "0"); }, "0"},
        {"−5x = 0", [] { return linear("-5", "0"); }, "0"},
        {"−0x = 0", [] { return linear("-0", "0"); }, "безліч"},
        {"−0x = 1", [] { return linear("-0", "1"); }, "немає"},
        {"1e-400x = 5", [] { return linear("1e-400", "5"); }, "немає"},
        {"1e-300x = 1e300", [] { return linear("1e-300", "1e300"); }, "Floating point overflow"},
        {"1e300x = 1e-300", [] { return linear("1e300", "1e-300"); }, "0"},
        {"1e300x = −1e-300", [] { return linear("1e300", "-1e-300"); }, "0"},
        {"a = 1e400", [] { return linear("1e400", "x"); }, "Floating point overflow"},
        {"empty a", [] { return linear("", "1"); }, "'' is not a valid floating point value"},

        {"x² − 3x + 2", [] { return quadratic("1", "-3", "2"); },
         "1 розвязок x1=1 | 2 розвязок x2=2"},
        {"−x² + 3x − 2", [] { return quadratic("-1", "3", "-2"); },
         "1 розвязок x1=2 | 2 розвязок x2=1"},
        {"2x² + 4x + 2", [] { return quadratic("2", "4", "2"); }, "1 розвязок-1"},
        {"x²", [] { return quadratic("1", "0", "0"); }, "1 розвязок0"},
        {"x² + 1", [] { return quadratic("1", "0", "1"); }, "розвязків немає"},
        {"empty c", [] { return quadratic("1", "2", ""); },
         "'' is not a valid floating point value"},
        {"a = b = 0", [] { return quadratic("0", "0", "7"); }, "Invalid floating point operation"},
        {"a = 0, b = 3", [] { return quadratic("0", "3", "1"); },
         "Floating point division by zero"},
        {"a = 0, b = −3", [] { return quadratic("0", "-3", "1"); },
         "Invalid floating point operation"},
        {"b = 1e200", [] { return quadratic("1", "1e200", "1"); }, "Floating point overflow"},
        {"2x² + 4x", [] { return incompleteQuadratic("2", "4"); }, "x2=-2"},
        {"3x²", [] { return incompleteQuadratic("3", "0"); }, "x2=0"},
        {"0x² + 5x", [] { return incompleteQuadratic("0", "5"); },
         "Floating point division by zero"},

        {"x + y = 3, x − y = 1", [] { return system("1", "1", "3", "1", "-1", "1"); },
         "x = 2 | y = 1"},
        {"2x + 3y = 8, x − y = −1", [] { return system("2", "3", "8", "1", "-1", "-1"); },
         "x = 1 | y = 2"},
        {"x + 2y = 3, 2x + 4y = 6", [] { return system("1", "2", "3", "2", "4", "6"); }, kMany},
        {"x + 2y = 3, 2x + 4y = 7", [] { return system("1", "2", "3", "2", "4", "7"); }, kNone},
        {"all zero", [] { return system("0", "0", "0", "0", "0", "0"); }, kMany},
        {"x + y = 0, x − y = 0", [] { return system("1", "1", "0", "1", "-1", "0"); },
         "x = 0 | y = 0"},
        {"an empty box", [] { return system("1", "1", "", "1", "-1", "0"); },
         "'' is not a valid floating point value"},
        {"determinant 1e400", [] { return system("1e200", "0", "1", "0", "1e200", "1"); },
         "Floating point overflow"},
    });
}

// A short random decimal: up to `digits` significant digits and up to
// `places` of them after the point, with a random sign.
struct ShortDecimal {
    std::int64_t units; // the value times 10^places
    int places;

    // Works on the digits without their sign and puts the sign back last, so the padding never
    // lands before a minus. Zero units give no sign: 0 with two places is "0.00".
    std::string text() const {
        std::string digits = std::to_string(units < 0 ? -units : units);
        if (places > 0) {
            if (static_cast<int>(digits.size()) <= places) {
                // Pads until one digit is left before the point. For 5 units and 2 places, "5"
                // becomes "005", and the point goes in at 3 − 2 = 1, giving "0.05".
                digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
            }
            digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
        }
        return (units < 0 ? "-" : "") + digits;
    }
    // Goes through the text, so a value used in a test is read from the same characters a box
    // would hold. The symbol passed must match the point that text() writes.
    core::Real value() const { return core::ReadReal(text(), U'.', core::Format::Extended); }
};

// A source of test numbers with a fixed seed, so a failure repeats on the next run. The engine's
// sequence is set by the C++ standard but the distributions are not, so another standard library
// may draw other numbers.
class RandomDecimals {
  public:
    explicit RandomDecimals(std::uint64_t seed) : random_(seed) {}

    // Both bounds are inclusive and zero can come up. The places scale the units down: next(999,
    // 2) may give 999, 99.9 or 9.99, so maxUnits also bounds the size of the value.
    ShortDecimal next(int maxUnits, int maxPlaces) {
        std::uniform_int_distribution<std::int64_t> units(-maxUnits, maxUnits);
        std::uniform_int_distribution<int> places(0, maxPlaces);
        // Braces evaluate their items from left to right, so the units are drawn before the
        // places. An order left open, as in function arguments, could change the sequence between
        // compilers.
        return {units(random_), places(random_)};
    }
    // Draws again until the units differ from zero, so maxUnits must be at least 1 or the loop
    // would not end. Each rejected draw still advances the engine.
    ShortDecimal nonzero(int maxUnits, int maxPlaces) {
        for (;;) {
            const ShortDecimal d = next(maxUnits, maxPlaces);
            if (d.units != 0) {
                return d;
            }
        }
    }

  private:
    std::mt19937_64 random_;
};

// The text the sections show for a short decimal: itself without trailing
// zeros, since it has fewer than 15 digits and lies in the fixed range.
std::string shown(const core::Real& value) {
    // Used for the failure message of the quadratics, where b and c are computed values with no
    // ShortDecimal behind them.
    return core::RealToText(value, U'.');
}

std::string written(const ShortDecimal& d) {
    std::string text = d.text();
    // Zeros are cut only after a point; without this check "100" would shrink to "1". "0.50"
    // becomes "0.5", while "3.00" first becomes "3." and then loses the bare point.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

// a(x − r1)(x − r2) with short decimal roots shows exactly r1 and r2.
TEST(ExactAnswers, QuadraticsBuiltFromTheirRootsShowTheirRoots) {
    RandomDecimals random(1);
    for (int n = 0; n < 2000; ++n) {
        const ShortDecimal a = random.nonzero(99, 1);
        const ShortDecimal r1 = random.next(999, 2);
        // Every fifth case repeats the root, since two random draws would seldom be equal and the
        // zero discriminant needs steady coverage.
        const ShortDecimal r2 = n % 5 == 0 ? r1 : random.next(999, 2);
        // Expands a(x − r1)(x − r2): b = −a(r1 + r2) and c = a · r1 · r2. For a = 2 and roots 1
        // and 3 that is b = −8 and c = 6. Any rounding in these two lines would move the roots and
        // spoil the expected text.
        const core::Real b = -a.value() * (r1.value() + r2.value());
        const core::Real c = a.value() * r1.value() * r2.value();
        const auto answer = core::Notation(U'.').WriteQuadratic(
            core::SolveQuadraticExactly(a.value(), b, c), nullptr);
        // Compares values, not units, because different draws can mean the same number: 10 units
        // with one place equal 1 unit with none. Such chance pairs must show a single root as
        // well.
        if (r1.value() == r2.value()) {
            EXPECT_EQ(answer.firstLine, "1 розвязок" + written(r1));
            continue;
        }
        // x1 takes −√D: the smaller root when a > 0.
        const bool smallerFirst = (a.units > 0) == (r1.value() < r2.value());
        // A negative a makes the divisor 2a negative and turns the order round, so x1 is then the
        // larger root. For −x² + 3x − 2 it is (−3 − 1) / −2 = 2.
        const ShortDecimal& x1 = smallerFirst ? r1 : r2;
        const ShortDecimal& x2 = smallerFirst ? r2 : r1;
        EXPECT_EQ(answer.firstLine, "1 розвязок x1=" + written(x1)) << shown(b) << " " << shown(c);
        EXPECT_EQ(answer.secondLine, "2 розвязок x2=" + written(x2));
    }
}

// Systems built from a short decimal solution show exactly that solution;
// proportional rows give the singular verdicts.
TEST(ExactAnswers, SystemsBuiltFromTheirSolutionShowIt) {
    RandomDecimals random(2);
    for (int n = 0; n < 2000; ++n) {
        const ShortDecimal x = random.next(9999, 2);
        const ShortDecimal y = random.next(9999, 2);
        const core::Real a1 = random.next(999, 1).value();
        const core::Real b1 = random.next(999, 1).value();
        const core::Real a2 = random.next(999, 2).value();
        const core::Real b2 = random.next(999, 2).value();
        // A zero determinant means there is no single solution to compare with, so the draw is
        // skipped. The loop below covers that case with its own expected verdicts.
        if (a1 * b2 == b1 * a2) {
            continue;
        }
        // The right sides are computed from the chosen solution, so x and y satisfy both rows
        // exactly and, with a determinant other than zero, nothing else does.
        const core::Real c1 = a1 * x.value() + b1 * y.value();
        const core::Real c2 = a2 * x.value() + b2 * y.value();
        const auto answer = core::Notation(U'.').WriteSystem(
            core::SolveSystemExactly(a1, b1, c1, a2, b2, c2), nullptr);
        EXPECT_EQ(answer.xLine, "x = " + written(x));
        EXPECT_EQ(answer.yLine, "y = " + written(y));
    }
    // a must not be zero: with a = b = 0 and c ≠ 0 the first row would have no solution, and the
    // proportional system would not give kMany. A nonzero shift is what makes the second system
    // contradict itself.
    for (int n = 0; n < 1000; ++n) {
        const core::Real a = random.nonzero(999, 2).value();
        const core::Real b = random.next(999, 2).value();
        const core::Real c = random.next(999, 2).value();
        const core::Real k = random.nonzero(99, 1).value();
        const core::Real shift = random.nonzero(99, 2).value();
        const core::Notation notation(U'.');
        EXPECT_EQ(
            notation.WriteSystem(core::SolveSystemExactly(a, b, c, k * a, k * b, k * c), nullptr)
                .verdict,
            kMany);
        // Shifting only the last right side leaves the determinant at zero, but a(kc + shift) − ka
        // · c = a · shift is not zero. With row 1, 2, 3, k = 2 and shift 1, the second row is 2x +
        // 4y = 7 against 2x + 4y = 6.
        EXPECT_EQ(notation
                      .WriteSystem(core::SolveSystemExactly(a, b, c, k * a, k * b, k * c + shift),
                                   nullptr)
                      .verdict,
                  kNone);
    }
}

// The correctly rounded value of n / d for integers, by long division in
// 128-bit integers: 15 significant digits, halfway rounding away from zero.
std::string roundedQuotient(core::Wide n, core::Wide d) {
    // Zero has no first digit, so the scaling loop below that multiplies n by ten would never end.
    // The divisor must not be zero either, or the loop before it would not stop.
    if (n == 0) {
        return "0";
    }
    // The sign is set aside and the digits come from the magnitudes, which is why halfway cases
    // round away from zero on both sides.
    const bool negative = (n < 0) != (d < 0);
    n = n < 0 ? -n : n;
    d = d < 0 ? -d : d;
    // Find the exponent of the first digit, then take 16 digits.
    int exponent = 0;
    // At most one of these two loops runs. Afterwards d <= n < 10d, so n / d is a single digit
    // from 1 to 9 and `exponent` is its power of ten. For 2 / 3, n becomes 20 and the exponent −1.
    while (n >= d * 10) {
        d *= 10;
        ++exponent;
    }
    while (n < d) {
        n *= 10;
        --exponent;
    }
    std::string digits;
    for (int k = 0; k < 15; ++k) {
        // The remainder is below d, so after the multiplication n stays below 10d and the next
        // quotient is again one digit.
        digits += static_cast<char>('0' + static_cast<int>(n / d));
        n = n % d * 10;
    }
    // Here n is already ten times the last remainder, hence 5 * d for one half. For 2 / 3 the
    // fifteen digits are all 6 and n is 20 against 15, so the last digit becomes 7.
    if (n >= 5 * d) { // the remainder is half a unit or more
        int k = 14;
        // The carry turns trailing nines into zeros until it meets a digit it can raise.
        while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') {
            digits[static_cast<std::size_t>(k--)] = '0';
        }
        // All fifteen digits were nines: a 1 goes in front, the last zero drops out to keep the
        // length, and the exponent grows by one.
        if (k < 0) {
            digits.insert(0, "1");
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(k)];
        }
    }
    // The first digit is never zero, so at least one digit is left.
    digits.erase(digits.find_last_not_of('0') + 1);
    // No quotient here reaches 1e15; small ones are written with an exponent.
    std::string text = negative ? "-" : "";
    // The same lower limit as in the calculator's table: exponent −4 is still written 0.0001, and
    // −5 becomes 1E-5.
    if (exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += "." + digits.substr(1);
        }
        text += "E" + std::to_string(exponent);
    } else if (exponent >= 0) {
        // Restores whole-number zeros that were just cut off: for 100 the digits are "1" and the
        // exponent 2, so they are filled up to "100".
        digits.resize(std::max(digits.size(), static_cast<std::size_t>(exponent) + 1), '0');
        text += digits.substr(0, static_cast<std::size_t>(exponent) + 1);
        if (digits.size() > static_cast<std::size_t>(exponent) + 1) {
            text += "." + digits.substr(static_cast<std::size_t>(exponent) + 1);
        }
    } else {
        // An exponent of −3 with digits "25" takes 3 − 1 = 2 zeros after the point, giving 0.0025.
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return text;
}

// Gives 1 for zero or negative places, since the loop then does not run.
core::Wide power10(int places) {
    core::Wide p = 1;
    while (places-- > 0) {
        p *= 10;
    }
    return p;
}

TEST(ExactAnswers, CalculatorShowsCorrectlyRoundedResults) {
    // Checks the reference on a known quotient before it judges the calculator, with a case that
    // needs rounding up.
    EXPECT_EQ(roundedQuotient(2, 3), "0.666666666666667");
    RandomDecimals random(3);
    for (int n = 0; n < 3000; ++n) {
        const ShortDecimal a = random.next(999999, 3);
        const ShortDecimal b = random.nonzero(999999, 3);
        // Both as integers over 10^3.
        const core::Wide ua = a.units * power10(3 - a.places);
        // For 1.5 the units are 15 with one place, so it becomes 15 · 100 = 1500. The subtraction
        // stays within 0 to 3 because both draws allow at most three places.
        const core::Wide ub = b.units * power10(3 - b.places);
        EXPECT_EQ(calculator(Operation::Sum, a.text(), b.text()), roundedQuotient(ua + ub, 1000));
        EXPECT_EQ(calculator(Operation::Difference, a.text(), b.text()),
                  roundedQuotient(ua - ub, 1000));
        // Two numbers over 10^3 multiply to one over 10^6, hence the larger divisor. In the
        // quotient below the two scales cancel, so ua / ub needs none.
        EXPECT_EQ(calculator(Operation::Product, a.text(), b.text()),
                  roundedQuotient(ua * ub, 1000000));
        EXPECT_EQ(calculator(Operation::Quotient, a.text(), b.text()), roundedQuotient(ua, ub))
            << a.text() << " / " << b.text();
    }
}

} // namespace
