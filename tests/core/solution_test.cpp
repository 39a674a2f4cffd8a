// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic's typed solution: its steps, verdict and roots for school
// inputs, and every step carrying the exact value its line in the working
// shows, read back from the line's text independently of how it was written.

#include "core/numbers/real_reading.h"
#include "core/tasks/notation_writer.h"
#include "core/tasks/solution.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using core::StepKind;
using core::Verdict;

// Reads with "." as the decimal symbol, the same one given to every Notation here, so this one
// reader serves both the tests' inputs and the numbers taken back out of the working.
core::Real exactOf(std::string_view text) {
    return core::ReadReal(text, U'.', core::Format::Double);
}

// A number as the working writes it ("−1.4142135623731", "1E−9", "−7/3")
// as a value: the minus sign read as "-", a fraction as its quotient.
core::Real writtenValue(std::string text) {
    // In UTF-8 the written minus takes three bytes and "-" takes one, so the replaced length comes
    // from the string itself. Searching from the start each time still ends, because the
    // replacement holds no "−". An exponent's minus is changed too: "1E−9" becomes "1E-9".
    for (std::size_t at; (at = text.find("−")) != std::string::npos;) {
        text.replace(at, std::string("−").size(), "-");
    }
    // The split is made after the minus signs are replaced, so "−7/3" is read as -7 divided by 3
    // and the sign stays with the numerator. Only the first "/" counts, so the text has to be a
    // single number or a single fraction.
    const std::size_t bar = text.find('/');
    if (bar != std::string::npos) {
        return exactOf(text.substr(0, bar)) / exactOf(text.substr(bar + 1));
    }
    return exactOf(text);
}

// Lower and upper bounds of an exact value, tight to far more than 15
// digits.
std::pair<core::Real, core::Real> boundsOf(const core::Exact& value) {
    // A value held as a Real is its own lower and upper bound. Callers rely on equal bounds
    // meaning that the value is known exactly.
    if (const auto* real = std::get_if<core::Real>(&value)) {
        return {*real, *real};
    }
    // Only a Real or a Surd may come here: std::get throws std::bad_variant_access for an Exact
    // holding a Wide, which is why writes() deals with integers before it calls this.
    const auto& surd = std::get<core::Surd>(value);
    // A surd that turns out rational also gets equal bounds. Without this step a root such as 0.5
    // held as a Surd would rest on the approximate bounds below, and the checks for values written
    // after "=" need the bounds to be equal.
    if (const auto rational = core::RationalValue(surd)) {
        return {*rational, *rational};
    }
    return core::Bounds(surd, 256);
}

// The line of the working that a step of `kind` writes: it starts with its
// formula in letters.
std::string lineOf(const std::vector<std::string>& lines, std::string_view formula) {
    // The first line with this beginning wins. When there is none the result is an empty string,
    // which the caller has to check before searching the line for a value.
    for (const std::string& line : lines) {
        if (line.starts_with(formula)) {
            return line;
        }
    }
    return {};
}

TEST(QuadraticSolution, StepsVerdictAndRoots) {
    // The discriminants behind the rows are 0.36 + 1.6 = 1.96, then 8, then 0.36 − 0.36 = 0, then
    // 4 − 20 = −16. With a = 0 no step is made at all, while b = 1e200 gives b² = 1e400, beyond a
    // double's largest value of about 1.8e308, so the solution fails but keeps its discriminant
    // step.
    const struct {
        const char* what;
        const char* a;
        const char* b;
        const char* c;
        Verdict verdict;
        std::vector<StepKind> steps;
    } rows[] = {
        {"two rational roots",
         "2",
         "-0.6",
         "-0.2",
         Verdict::TwoRoots,
         {StepKind::Discriminant, StepKind::DiscriminantRoot, StepKind::FirstRoot,
          StepKind::SecondRoot}},
        {"two irrational roots",
         "1",
         "0",
         "-2",
         Verdict::TwoRoots,
         {StepKind::Discriminant, StepKind::DiscriminantRoot, StepKind::FirstRoot,
          StepKind::SecondRoot}},
        {"one root",
         "1",
         "-0.6",
         "0.09",
         Verdict::OneRoot,
         {StepKind::Discriminant, StepKind::OneRoot}},
        {"no roots", "1", "2", "5", Verdict::NoRoots, {StepKind::Discriminant}},
        {"not quadratic", "0", "2", "5", Verdict::Failed, {}},
        {"D past the double range", "1", "1e200", "1", Verdict::Failed, {StepKind::Discriminant}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const core::Solution solution =
            core::SolveQuadraticExactly(exactOf(row.a), exactOf(row.b), exactOf(row.c));
        EXPECT_EQ(solution.verdict, row.verdict);
        // Comparing the whole list of kinds checks the order and the number of steps as well as
        // their presence.
        std::vector<StepKind> kinds;
        for (const core::Step& step : solution.steps) {
            kinds.push_back(step.kind);
        }
        EXPECT_EQ(kinds, row.steps);
        // A failure is present exactly when the verdict is Failed. "No roots" is an ordinary
        // outcome and carries none.
        EXPECT_EQ(solution.failure.has_value(), row.verdict == Verdict::Failed);
        const std::size_t roots = row.verdict == Verdict::TwoRoots  ? 2
                                  : row.verdict == Verdict::OneRoot ? 1
                                                                    : 0;
        EXPECT_EQ(solution.results.size(), roots);
    }
    // 2x² − 0.6x − 0.2 = 0: D = 1.96 from b = −0.6, a = 2, c = −0.2; the
    // roots −0.2 and 0.5 exactly.
    const core::Solution school = core::SolveQuadraticExactly(2, exactOf("-0.6"), exactOf("-0.2"));
    // The discriminant comes first among the steps, and its operands lie in the order in which the
    // formula names them, b, a, c, so operand 1 is a = 2 and not b.
    const core::Step& d = school.steps.front();
    EXPECT_EQ(d.formula, "D = b² − 4ac");
    ASSERT_EQ(d.operandCount, 3U);
    EXPECT_EQ(core::RealOf(school.operand(d, 0)), exactOf("-0.6"));
    EXPECT_EQ(core::RealOf(school.operand(d, 1)), 2);
    EXPECT_EQ(core::RealOf(school.operand(d, 2)), exactOf("-0.2"));
    EXPECT_EQ(std::get<core::Real>(d.value), exactOf("1.96"));
    // Results are held as Surd even when they are rational, so they go through RationalValue
    // before being compared. The smaller root comes first here: (0.6 − 1.4)/4 = −0.2, then (0.6 +
    // 1.4)/4 = 0.5.
    EXPECT_EQ(core::RationalValue(std::get<core::Surd>(school.result(0))), exactOf("-0.2"));
    EXPECT_EQ(core::RationalValue(std::get<core::Surd>(school.result(1))), exactOf("0.5"));
}

TEST(QuadraticSolution, EachStepCarriesTheValueItsLineShows) {
    // The value a line ends with, after its last "=" (the exact value) or
    // "≈" (rounded to 15 significant digits), is the step's value.
    const char* rows[][3] = {
        {"2", "-0.6", "-0.2"}, {"1", "0", "-2"}, {"1", "-0.6", "0.09"},     {"1", "2", "5"},
        {"-1", "3", "-2"},     {"3", "1", "-1"}, {"1", "-1000000000", "1"}, {"0.5", "1.5", "0.1"},
        {"7", "2", "-0.001"},  {"1", "1", "-1"},
    };
    for (const auto& [a, b, c] : rows) {
        SCOPED_TRACE(std::string(a) + " " + b + " " + c);
        const core::Solution solution =
            core::SolveQuadraticExactly(exactOf(a), exactOf(b), exactOf(c));
        core::Working working;
        core::Notation(U'.').WriteQuadratic(solution, &working);
        // Without any steps the loop below would check nothing and the row would pass.
        ASSERT_FALSE(solution.steps.empty());
        for (const core::Step& step : solution.steps) {
            SCOPED_TRACE(std::string(step.formula));
            const std::string line = lineOf(working.lines, step.formula);
            ASSERT_FALSE(line.empty());
            // The last sign decides, since a line may hold several. In a line ending "= √2 ≈
            // 1.4142135623731" the "≈" stands after the last "=", so the value counts as rounded
            // and only the text after "≈" is read.
            const std::size_t equals = line.rfind(" = ");
            const std::size_t about = line.rfind(" ≈ ");
            const bool rounded =
                about != std::string::npos && (equals == std::string::npos || about > equals);
            const std::size_t at = rounded ? about : equals;
            ASSERT_NE(at, std::string::npos) << line;
            // The two separators differ in length, three bytes for " = " and five for " ≈ ", so
            // the amount to skip depends on which one was found.
            const std::string written =
                line.substr(at + (rounded ? std::string(" ≈ ") : std::string(" = ")).size());
            const core::Real shown = writtenValue(written);
            const auto [low, high] = boundsOf(step.value);
            if (!rounded) {
                // After "=" the value must be exact: equal bounds show that the step's value is
                // rational, and the shown number has to be that very value.
                EXPECT_EQ(shown, low) << line;
                EXPECT_EQ(low, high) << line;
            } else {
                // Within half a unit of the 15th significant digit.
                const core::Real tolerance =
                    abs(shown) * core::Real(1, 2) / core::Real("100000000000000");
                // The number passes when the range around it, shown ± tolerance, meets the range
                // from low to high. The tolerance is |shown| · 0.5 · 10⁻¹⁴. For 1.41421356237310
                // it is about 0.7 · 10⁻¹⁴, not less than half a unit of the 15th digit, 0.5 ·
                // 10⁻¹⁴.
                EXPECT_LE(shown - tolerance, high) << line;
                EXPECT_GE(shown + tolerance, low) << line;
            }
        }
    }
}

// A solution and the working the notation writes from it.
struct Worked {
    std::string what;
    core::Solution solution;
    std::vector<std::string> lines;
};

// `write` is called with a Notation, the solution and a Working to fill. It has to run before the
// solution is moved into the result, since it reads the solution's steps and values.
template <typename Write> Worked worked(std::string what, core::Solution solution, Write write) {
    core::Working working;
    write(core::Notation(U'.'), solution, &working);
    return {std::move(what), std::move(solution), std::move(working.lines)};
}

// The value a line ends with, after its last "=" or "≈", and whether it is
// rounded.
std::pair<std::string, bool> lastValue(const std::string& line) {
    const std::size_t equals = line.rfind(" = ");
    const std::size_t about = line.rfind(" ≈ ");
    const bool rounded =
        about != std::string::npos && (equals == std::string::npos || about > equals);
    const std::size_t at = rounded ? about : equals;
    // A line without either sign, the empty line included, gives empty text. So "D = 25 − 24 = 1"
    // gives "1" and false, while "x = 1/3 ≈ 0.333" gives "0.333" and true.
    if (at == std::string::npos) {
        return {"", false};
    }
    return {line.substr(at + (rounded ? std::string(" ≈ ") : std::string(" = ")).size()), rounded};
}

// Whether a value written at the end of a line stands for a step's value:
// exactly after "=", within the rounding to 15 significant digits after "≈".
// A step that says its value needs rounding is written after "≈", or
// exactly as a fraction; one that does not, after "=".
bool writes(const std::string& line, const core::Step& step) {
    const core::Exact& value = step.value;
    const auto [written, rounded] = lastValue(line);
    // This also catches a step whose line was not found, because the searches hand over an empty
    // string in that case.
    if (written.empty()) {
        return false;
    }
    // The step's own claim about rounding has to agree with the sign on the line, except where a
    // fraction is written. A step for −7/3 may say that it needs rounding while its line ends
    // exactly, "= −7/3".
    if (step.rounded != rounded && written.find('/') == std::string::npos) {
        return false;
    }
    const core::Real shown = writtenValue(written);
    // Integers are compared here and never reach boundsOf, which cannot take them. The cast to
    // long means the cases have to keep their integers within its range.
    if (const auto* integer = std::get_if<core::Wide>(&value)) {
        return !rounded && shown == core::Real(static_cast<long>(*integer));
    }
    const auto [low, high] = boundsOf(value);
    if (!rounded) {
        return low == high && shown == low;
    }
    // The same tolerance as in the quadratic's test, written otherwise: 5 / 10¹⁵ equals 0.5 ·
    // 10⁻¹⁴ of the shown value.
    const core::Real tolerance = abs(shown) * 5 / core::Real("1000000000000000");
    return shown - tolerance <= high && shown + tolerance >= low;
}

// The integers of a line in their order: "1071 = 2·462 + 147" gives 1071,
// 2, 462, 147.
std::vector<long> integersOf(std::string_view line) {
    // Only runs of ASCII digits are collected. An index such as "₁" consists of other bytes and
    // adds no number, but a decimal like "0.5" would give 0 and 5, so this suits only lines of
    // whole numbers.
    std::vector<long> numbers;
    std::string digits;
    bool negative = false;
    // The loop goes one place past the end, where a space stands in for the missing character.
    // Without it a number that ends the line, like the 147 in "1071 = 2·462 + 147", would never be
    // stored.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const char c = i < line.size() ? line[i] : ' ';
        if (c >= '0' && c <= '9') {
            digits += c;
            continue;
        }
        if (!digits.empty()) {
            numbers.push_back(negative ? -std::stol(digits) : std::stol(digits));
            digits.clear();
        }
        negative = line.substr(i).starts_with("−");
    }
    return numbers;
}

// The line of each step in the working, found by what the step is, and
// checked to carry the step's value: a named step by its formula, Euclid's
// divisions one per line in turn, the fraction steps by their lines' words.
void expectStepsShown(const Worked& w) {
    SCOPED_TRACE(w.what);
    // Counts the Division steps met so far, so that the n-th such step is compared with the n-th
    // division line.
    std::size_t division = 0;
    // Finds a line by its beginning and returns a copy, or an empty string when none matches. The
    // last return spells out std::string() because all returns of a lambda without a declared
    // result type must deduce the same type.
    const auto lineStarting = [&w](std::string_view start, std::size_t skip = 0) {
        for (const std::string& line : w.lines) {
            if (line.starts_with(start) && skip-- == 0) {
                return line;
            }
        }
        return std::string();
    };
    for (const core::Step& step : w.solution.steps) {
        SCOPED_TRACE(std::string(step.formula));
        switch (step.kind) {
        case StepKind::Discriminant:
        case StepKind::DiscriminantRoot:
        case StepKind::OneRoot:
        case StepKind::FirstRoot:
        case StepKind::SecondRoot:
        case StepKind::QuotientRoot:
        case StepKind::Determinant:
        case StepKind::FirstDeterminant:
        case StepKind::SecondDeterminant:
        case StepKind::UnknownX:
        case StepKind::UnknownY: {
            const std::string line = lineStarting(step.formula);
            EXPECT_TRUE(writes(line, step)) << line;
            break;
        }
        case StepKind::LinearRoot: {
            // This line is looked up by "x = " and not by the step's formula.
            const std::string line = lineStarting("x = ");
            EXPECT_TRUE(writes(line, step)) << line;
            break;
        }
        case StepKind::Calculation: {
            // A failed ASSERT leaves this helper only: the remaining steps of this case go
            // unchecked, but the calling test continues with its next case.
            ASSERT_EQ(w.lines.size(), 1U);
            EXPECT_TRUE(writes(w.lines[0], step)) << w.lines[0];
            break;
        }
        case StepKind::Division: {
            // "a = q·b + r", the remainder left out when it is zero.
            std::vector<std::vector<long>> divisions;
            for (const std::string& line : w.lines) {
                // Lines that begin with "НС" are left out even when they contain a "·", so that a
                // НСД or НСК line is not taken for one of Euclid's divisions and does not shift
                // the count.
                if (line.find("·") != std::string::npos && !line.starts_with("НС")) {
                    divisions.push_back(integersOf(line));
                }
            }
            ASSERT_LT(division, divisions.size());
            const std::vector<long>& numbers = divisions[division++];
            // For 1071 and 462 the divisions are 1071 = 2·462 + 147, 462 = 3·147 + 21 and 147 =
            // 7·21. The last has only three integers, so its remainder is taken as 0.
            const long remainder = numbers.size() > 3 ? numbers[3] : 0;
            EXPECT_EQ(numbers[0], static_cast<long>(core::WideOf(w.solution.operand(step, 0))));
            // The line names the quotient before the divisor, while the step keeps dividend,
            // divisor, quotient. That is why numbers[1] is compared with operand 2 and numbers[2]
            // with operand 1.
            EXPECT_EQ(numbers[1], static_cast<long>(core::WideOf(w.solution.operand(step, 2))));
            EXPECT_EQ(numbers[2], static_cast<long>(core::WideOf(w.solution.operand(step, 1))));
            EXPECT_EQ(remainder, static_cast<long>(core::WideOf(step.value)));
            break;
        }
        case StepKind::PrimeFactor: {
            // The factor column: what is left divided by a factor of it.
            const long left = static_cast<long>(core::WideOf(w.solution.operand(step, 0)));
            const long prime = static_cast<long>(core::WideOf(w.solution.operand(step, 1)));
            // Stops before the division below could be by zero. This case is checked by arithmetic
            // on the step alone, without looking for a line: with 12 left and the factor 2, the
            // step's value has to be 6.
            ASSERT_GT(prime, 1);
            EXPECT_EQ(left % prime, 0);
            EXPECT_EQ(left / prime, static_cast<long>(core::WideOf(step.value)));
            break;
        }
        case StepKind::GreatestDivisor:
        case StepKind::ReducingDivisor: {
            // The last НСД line.
            std::string line;
            for (const std::string& each : w.lines) {
                if (each.starts_with("НСД(")) {
                    line = each;
                }
            }
            EXPECT_TRUE(writes(line, step)) << line;
            break;
        }
        case StepKind::LeastMultiple: {
            const std::string line = lineStarting("НСК(");
            EXPECT_TRUE(writes(line, step)) << line;
            break;
        }
        case StepKind::CommonDenominator: {
            const std::string line = lineStarting("спільний знаменник: ");
            EXPECT_TRUE(writes(line, step)) << line;
            break;
        }
        case StepKind::AdditionalFactor: {
            // "додаткові множники: 12 : 4 = 3; 12 : 6 = 2": the factor of
            // its denominator.
            const std::vector<long> numbers = integersOf(lineStarting("додаткові множники: "));
            // The example gives 12, 4, 3, 12, 6, 2, two groups of three. The denominator 4 matches
            // numbers[1] and selects the first group with the factor 3. Any other denominator
            // selects the second, where the next check confirms that it really is the one written,
            // 6 with the factor 2.
            ASSERT_EQ(numbers.size(), 6U);
            const long denominator = static_cast<long>(core::WideOf(w.solution.operand(step, 1)));
            const std::size_t at = numbers[1] == denominator ? 0 : 3;
            EXPECT_EQ(numbers[at + 1], denominator);
            EXPECT_EQ(numbers[at + 2], static_cast<long>(core::WideOf(step.value)));
            break;
        }
        case StepKind::Numerator:
        case StepKind::Denominator: {
            // The operation's line, the first with a fraction and "=" that
            // is not the least common denominator's, the factors' or a НСД,
            // ends with the fraction before reduction.
            std::string line;
            for (const std::string& each : w.lines) {
                if (line.empty() && each.find('/') != std::string::npos &&
                    each.find(" = ") != std::string::npos && !each.starts_with("НСД") &&
                    !each.starts_with("спільний") && !each.starts_with("додаткові")) {
                    line = each;
                }
            }
            // Both kinds read the same line and differ only in the index. If (2/3)·(3/4) is shown
            // ending in 6/12, the Numerator step must carry 6 and the Denominator step 12.
            const std::vector<long> numbers = integersOf(lastValue(line).first);
            ASSERT_EQ(numbers.size(), 2U) << line;
            EXPECT_EQ(numbers[step.kind == StepKind::Numerator ? 0 : 1],
                      static_cast<long>(core::WideOf(step.value)))
                << line;
            break;
        }
        }
    }
}

TEST(Solutions, EachStepCarriesTheValueItsLineShows) {
    using core::FractionOperation;
    using core::Notation;
    using core::Solution;
    using core::Working;
    // These lambdas give the Write methods one common shape, so that worked() can call each of
    // them in the same way.
    const auto quadratic = [](const Notation& n, const Solution& s, Working* w) {
        n.WriteQuadratic(s, w);
    };
    const auto incomplete = [](const Notation& n, const Solution& s, Working* w) {
        n.WriteIncomplete(s, w);
    };
    const auto linear = [](const Notation& n, const Solution& s, Working* w) {
        n.WriteLinear(s, w);
    };
    const auto system = [](const Notation& n, const Solution& s, Working* w) {
        n.WriteSystem(s, w);
    };
    const auto gcd = [](const Notation& n, const Solution& s, Working* w) { n.WriteGcd(s, w); };
    const auto lcm = [](const Notation& n, const Solution& s, Working* w) { n.WriteLcm(s, w); };
    const auto reduction = [](const Notation& n, const Solution& s, Working* w) {
        n.WriteReduction(s, w);
    };
    const auto fractions = [](FractionOperation operation) {
        // The operation is captured by value because the returned lambda is called after the outer
        // one has finished and its parameter is gone.
        return [operation](const Notation& n, const Solution& s, Working* w) {
            n.WriteFractions(operation, s, w);
        };
    };
    const auto calculation = [](core::Operation operation) {
        return [operation](const Notation& n, const Solution& s, Working* w) {
            n.WriteCalculation(operation, s, w);
        };
    };
    // Decimals are passed as text through this short name: a literal 0.6 would be a double, which
    // is not exactly 0.6, and the exact comparisons would then work with a different number.
    const auto r = exactOf;
    // The cases cover the different endings of a working. The three systems have determinants −3,
    // 8 and 1·2 − 1·2 = 0, and the last of them has no solution but still must show steps. The
    // reduction of 4 and −6 puts the minus in the denominator, and its label gives it as −4/6.
    const Worked cases[] = {
        worked("x² − 3x + 2", core::SolveQuadraticExactly(1, -3, 2), quadratic),
        worked("x² − 2", core::SolveQuadraticExactly(1, 0, -2), quadratic),
        worked("3x² + x − 1", core::SolveQuadraticExactly(3, 1, -1), quadratic),
        worked("x² − 0.6x + 0.09", core::SolveQuadraticExactly(1, r("-0.6"), r("0.09")), quadratic),
        worked("2x² − 6x", core::SolveIncompleteExactly(2, -6), incomplete),
        worked("3x² + x", core::SolveIncompleteExactly(3, 1), incomplete),
        worked("3x = −7", core::SolveLinearExactly(3, -7), linear),
        worked("0.5x = 1.5", core::SolveLinearExactly(r("0.5"), r("1.5")), linear),
        worked("2x + y = 5; x − y = 1", core::SolveSystemExactly(2, 1, 5, 1, -1, 1), system),
        worked("3x + y = 1; x + 3y = 1", core::SolveSystemExactly(3, 1, 1, 1, 3, 1), system),
        worked("x + y = 1; 2x + 2y = 3", core::SolveSystemExactly(1, 1, 1, 2, 2, 3), system),
        worked("НСД(1071; 462)", core::SolveGcdExactly(1071, 462), gcd),
        worked("НСД(−12; 18)", core::SolveGcdExactly(-12, 18), gcd),
        worked("НСК(4; 6)", core::SolveLcmExactly(4, 6), lcm),
        worked("12/18", core::SolveReductionExactly(12, 18), reduction),
        worked("−4/6", core::SolveReductionExactly(4, -6), reduction),
        worked("1/4 + 1/6", core::SolveFractionsExactly(FractionOperation::Add, 1, 4, 1, 6),
               fractions(FractionOperation::Add)),
        worked("1/2 − 1/3", core::SolveFractionsExactly(FractionOperation::Subtract, 1, 2, 1, 3),
               fractions(FractionOperation::Subtract)),
        worked("(2/3)·(3/4)", core::SolveFractionsExactly(FractionOperation::Multiply, 2, 3, 3, 4),
               fractions(FractionOperation::Multiply)),
        worked("(1/2) : (3/4)", core::SolveFractionsExactly(FractionOperation::Divide, 1, 2, 3, 4),
               fractions(FractionOperation::Divide)),
        worked("1 : 3", core::SolveCalculationExactly(core::Operation::Quotient, 1, 3),
               calculation(core::Operation::Quotient)),
        worked("√2", core::SolveCalculationExactly(core::Operation::SquareRoot, 2, 0),
               calculation(core::Operation::SquareRoot)),
        worked("0.1 + 0.2", core::SolveCalculationExactly(core::Operation::Sum, r("0.1"), r("0.2")),
               calculation(core::Operation::Sum)),
    };
    for (const Worked& w : cases) {
        // expectStepsShown loops over the steps and would pass silently if there were none.
        // EXPECT, unlike ASSERT, lets the other cases run after a failure.
        EXPECT_FALSE(w.solution.steps.empty()) << w.what;
        expectStepsShown(w);
    }
}

} // namespace
