// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own working, fed back to «Перевір себе» line by line from
// its first line (the task), checks all ✓ with the answer right: whatever
// the working writes, the check reads and accepts, in both decimal symbols.

#include "core/check/pupil_check.h"
#include "core/numbers/failure.h"
#include "core/tasks/sections.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace own_working_test {

using core::Task;

using core::Method;

// A task and its boxes, written with the decimal point (the comma's run
// writes them with the comma), and the method its working follows.
struct OwnWorkingCase {
    Task task;
    std::vector<std::string> boxes;
    Method method = Method::Default;
};

const std::vector<OwnWorkingCase> kCases = {
    // The calculator: exact results, and "≈" chains that end in a number
    // rounded to 15 significant digits.
    {Task::CalculatorSum, {"8.25", "1E15"}},
    {Task::CalculatorSum, {"2.5", "1.5"}},
    {Task::CalculatorSum, {"0.1", "0.2"}},
    {Task::CalculatorDifference, {"2.5", "7"}},
    {Task::CalculatorProduct, {"-3", "-4"}},
    {Task::CalculatorProduct, {"0.2", "0.3"}},
    {Task::CalculatorProduct, {"1E200", "1E200"}},
    {Task::CalculatorQuotient, {"1", "3"}},
    {Task::CalculatorQuotient, {"1", "8"}},
    {Task::CalculatorQuotient, {"2", "7"}},
    {Task::CalculatorSquareRoot, {"2"}},
    {Task::CalculatorSquareRoot, {"9"}},
    {Task::CalculatorSquareRoot, {"0.5"}},
    {Task::CalculatorSquareRoot, {"2E180"}},
    // Numbers of more digits than are shown, rounded before the operation.
    {Task::CalculatorProduct, {"-216.8812520568612", "-221.1881224"}},
    {Task::CalculatorQuotient, {"-216.8812520568612", "-226.8811224"}},
    {Task::CalculatorProduct, {"9007199254740991", "9007199254740992"}},
    {Task::CalculatorSquareRoot, {"0.12345678901234567"}},
    // Linear: a decimal, a fraction, a mixed number, a negative root, no
    // roots and every number.
    {Task::Linear, {"2", "5"}},
    {Task::Linear, {"-2", "6"}},
    {Task::Linear, {"3", "1"}},
    {Task::Linear, {"12", "17"}},
    {Task::Linear, {"6", "-4"}},
    {Task::Linear, {"0.5", "2"}},
    {Task::Linear, {"0", "0"}},
    {Task::Linear, {"0", "3"}},
    {Task::Linear, {"-216.8812520568612", "-221.1881224"}},
    {Task::Linear, {"226.8812520568612", "-226.881252056861"}},
    {Task::Linear, {"9007199254740991", "9007199254740992"}},
    // c rounded to a whole number of 15 digits, then put in: "x ≈ 456789012345676 : 1".
    {Task::Linear, {"1", "456789012345676.1"}},
    // A root below the range, shown as 0: "x = 1E−300 : 1E300 ≈ 0".
    {Task::Linear, {"1E300", "1E-300"}},
    // Quadratic: rational, irrational, no roots, one double root, decimal
    // coefficients.
    {Task::Quadratic, {"1", "-5", "6"}},
    {Task::Quadratic, {"1", "2", "-8"}},
    {Task::Quadratic, {"2", "-10", "12"}},
    {Task::Quadratic, {"3", "-5", "2"}},
    {Task::Quadratic, {"1", "-3", "1"}},
    {Task::Quadratic, {"1", "0", "-2"}},
    {Task::Quadratic, {"1", "0", "1"}},
    {Task::Quadratic, {"2", "1", "3"}},
    {Task::Quadratic, {"1", "-4", "4"}},
    {Task::Quadratic, {"1", "-6", "9"}},
    {Task::Quadratic, {"0.1", "-0.5", "0.6"}},
    {Task::Quadratic, {"1", "-2.5", "1.5"}},
    // D shown rounded and put into √D and the roots' formula.
    {Task::Quadratic, {"1E-20", "1", "1"}},
    // The incomplete form, with b = 0 too.
    {Task::IncompleteQuadratic, {"2", "-6"}},
    {Task::IncompleteQuadratic, {"1", "-5"}},
    {Task::IncompleteQuadratic, {"3", "5"}},
    {Task::IncompleteQuadratic, {"0.5", "-2"}},
    {Task::IncompleteQuadratic, {"2", "0"}},
    {Task::IncompleteQuadratic, {"-216.8812520568612", "-221.1881224"}},
    // Systems: one solution (whole, fractional, with decimals), none,
    // infinitely many.
    {Task::System, {"2", "3", "7", "1", "-1", "1"}},
    {Task::System, {"2", "1", "5", "1", "-1", "1"}},
    {Task::System, {"1E300", "0", "1E-300", "0", "1", "1"}},
    {Task::System, {"3", "-2", "1", "5", "4", "9"}},
    {Task::System, {"1", "2", "3", "4", "5", "7"}},
    {Task::System, {"0", "-1", "-1", "0", "-16", "0"}},
    {Task::System, {"2", "3", "7", "3", "-5", "1"}},
    {Task::System, {"3", "-2", "1", "5", "4", "9"}},
    {Task::System, {"0.5", "2.5", "3", "3", "-4", "2"}},
    {Task::System, {"2", "4", "6", "3", "6", "8"}},
    {Task::System, {"2", "4", "6", "3", "6", "9"}},
    {Task::System, {"2", "3", "0", "4", "-5", "0"}},
    {Task::System, {"2", "0", "4", "3", "5", "7"}},
    {Task::System, {"0", "3", "4", "3", "5", "7"}},
    {Task::System, {"1e150", "1e-150", "1", "1e-150", "1e150", "1"}},
    {Task::System, {"0", "-1", "-1", "0", "16", "16"}},
    {Task::System, {"0", "1", "2", "3", "0", "6"}},
    {Task::System, {"2", "0", "4", "0", "3", "6"}},
    {Task::System, {"0.5", "1", "2", "1", "-1", "1"}},
    {Task::System, {"1", "1", "2", "2", "2", "5"}},
    {Task::System, {"1", "1", "2", "2", "2", "4"}},
    // Every coefficient zero: two false equalities in one line, or one.
    {Task::System, {"0", "0", "1", "0", "0", "-2"}},
    {Task::System, {"0", "0", "1", "0", "0", "0"}},
    // By substitution: x or y expressed, decimals, a fraction, none and
    // infinitely many, no coefficient ±1 (then by addition), an equation
    // without x.
    {Task::System, {"2", "3", "7", "1", "-1", "1"}, Method::Substitution},
    {Task::System, {"2", "1", "5", "3", "-2", "4"}, Method::Substitution},
    {Task::System, {"1.1", "2.2", "3.3", "1", "1", "1"}, Method::Substitution},
    {Task::System, {"0.5", "1", "2", "1", "-1", "1"}, Method::Substitution},
    {Task::System, {"1", "-1", "1", "1", "2", "2"}, Method::Substitution},
    {Task::System, {"1", "1", "2", "2", "2", "5"}, Method::Substitution},
    {Task::System, {"1", "1", "2", "2", "2", "4"}, Method::Substitution},
    {Task::System, {"2", "3", "7", "4", "5", "6"}, Method::Substitution},
    {Task::System, {"0", "1", "2", "3", "2", "10"}, Method::Substitution},
    // Equations proportional to the 15 digits shown: by Cramer's rule, in
    // every method.
    {Task::System, {"0.12345678901234567", "1", "1", "0.12345678901234566", "1", "2"}},
    {Task::System,
     {"0.12345678901234567", "1", "1", "0.12345678901234566", "1", "2"},
     Method::Addition},
    {Task::System,
     {"0.12345678901234567", "1", "1", "0.12345678901234566", "1", "2"},
     Method::Graphical},
    // By addition: one equation multiplied or both, added or subtracted,
    // a decimal multiplier, a fraction, none and infinitely many.
    {Task::System, {"2", "3", "7", "1", "-1", "1"}, Method::Addition},
    {Task::System, {"0.5", "1", "2", "1", "-1", "1"}, Method::Addition},
    {Task::System, {"2", "3", "7", "3", "2", "8"}, Method::Addition},
    {Task::System, {"3", "-2", "1", "5", "4", "9"}, Method::Addition},
    {Task::System, {"1.1", "2.2", "3.3", "1", "1", "1"}, Method::Addition},
    {Task::System, {"1", "-1", "1", "1", "2", "2"}, Method::Addition},
    {Task::System, {"1", "1", "2", "1", "1", "5"}, Method::Addition},
    {Task::System, {"1", "1", "2", "2", "2", "4"}, Method::Addition},
    {Task::System, {"0", "2", "4", "3", "0", "6"}, Method::Addition},
    // Graphically: slanting, upright and level lines, decimals, a fraction,
    // parallel lines and the same line.
    {Task::System, {"2", "3", "7", "1", "-1", "1"}, Method::Graphical},
    // Two upright lines whose x is a periodic decimal: no solution.
    {Task::System, {"170", "0", "1", "3", "0", "1"}, Method::Graphical},
    {Task::System, {"1.1", "2.2", "3.3", "1", "1", "1"}, Method::Graphical},
    {Task::System, {"3", "-2", "1", "5", "4", "9"}, Method::Graphical},
    {Task::System, {"3", "0", "1", "0", "1", "-0.5"}, Method::Graphical},
    {Task::System, {"1", "-1", "1", "1", "2", "2"}, Method::Graphical},
    {Task::System, {"1", "1", "2", "2", "2", "5"}, Method::Graphical},
    {Task::System, {"1", "1", "2", "2", "2", "4"}, Method::Graphical},
    // Δ and Δ₁ shown rounded to whole numbers and put into x = Δ₁ : Δ.
    {Task::System, {"1E-19", "1", "1", "12127529132", "-2E-20", "12"}},
    // A huge solution: after numbers shown to 15 digits, each number stands
    // for what the working would show as it ("0.876543210987654y ≈
    // 78901234566.9848", "−90014084391.7709 + 90014084391.8943 ≈
    // 0.123456789012346"); the point the lines cross at is shown to 15
    // digits, "1.25" for 1.2500000000000001.
    {Task::System, {"0.12345678901234567", "1", "78901234567", "1", "1", "0.12345678901234566"}},
    {Task::System,
     {"0.12345678901234567", "1", "78901234567", "1", "1", "0.12345678901234566"},
     Method::Graphical},
    {Task::System, {"0.123", "1", "1", "1", "1", "0.1234567890123456789"}, Method::Graphical},
    // The solution shown to 15 digits lies exactly on one of the lines: it is
    // still the answer, not a point found on that line.
    {Task::System,
     {"226.8812520568612", "-113.881252056861", "1", "1", "1", "1"},
     Method::Graphical},
    // Numbers shown rounded with their zeros at the end left out
    // ("1.849351E267 − 4.227088E183·y + 6y ≈ 53620", "2E−58"), in every
    // method.
    {Task::System,
     {"2377737000000000000000703333704396837151E-47", "6", "53620", "1",
      "1.7777777777777777777E191", "7.777777777777777777E274"}},
    {Task::System,
     {"2377737000000000000000703333704396837151E-47", "6", "53620", "1",
      "1.7777777777777777777E191", "7.777777777777777777E274"},
     Method::Addition},
    {Task::System,
     {"2377737000000000000000703333704396837151E-47", "6", "53620", "1",
      "1.7777777777777777777E191", "7.777777777777777777E274"},
     Method::Graphical},
    {Task::System, {"1E-38", "1", "1e-300", "1", "12127529132", "-2E-20"}, Method::Graphical},
    // "… ≈ 0" after numbers shown rounded, which cancel.
    {Task::System,
     {"9007099627370495", "9007199254740993", "1", "9007199254740990", "9007199254740991", "0"}},
    {Task::System,
     {"9007099627370495", "9007199254740993", "1", "9007199254740990", "9007199254740991", "0"},
     Method::Addition},
    // x exact as a fraction, y rounded: "(x; y) ≈ (−2283945061731/6283825;
    // 4567893758125.42)".
    {Task::System, {"10", "1", "4567890123484", "1256766", "0.1", "2.2"}},
    {Task::System, {"10", "1", "4567890123484", "1256766", "0.1", "2.2"}, Method::Graphical},
    {Task::System, {"7.777777777777777777E299", "7.7777777777777771E207", "2", "3", "4", "5"}},
    {Task::System,
     {"7.777777777777777777E299", "7.7777777777777771E207", "2", "3", "4", "5"},
     Method::Addition},
    {Task::System,
     {"7.777777777777777777E299", "7.7777777777777771E207", "2", "3", "4", "5"},
     Method::Graphical},
    // НСД and НСК, with several steps of Euclid's algorithm.
    {Task::Gcd, {"12", "18"}},
    {Task::Gcd, {"252", "105"}},
    {Task::Gcd, {"8", "15"}},
    {Task::Gcd, {"-12", "18"}},
    {Task::Gcd, {"0", "5"}},
    {Task::Lcm, {"4", "6"}},
    {Task::Lcm, {"12", "18"}},
    {Task::Lcm, {"21", "6"}},
    // НСД and НСК by prime factorisation: powers, coprime numbers, a prime,
    // a negative number, 1, equal numbers, a zero (worked as Euclid's), the
    // largest 32-bit numbers; НСК through НСД.
    {Task::Gcd, {"12", "18"}, Method::Factorisation},
    {Task::Gcd, {"24", "36"}, Method::Factorisation},
    {Task::Gcd, {"8", "15"}, Method::Factorisation},
    {Task::Gcd, {"13", "26"}, Method::Factorisation},
    {Task::Gcd, {"-12", "18"}, Method::Factorisation},
    {Task::Gcd, {"1", "18"}, Method::Factorisation},
    {Task::Gcd, {"12", "12"}, Method::Factorisation},
    {Task::Gcd, {"0", "5"}, Method::Factorisation},
    {Task::Gcd, {"2147483647", "2147483646"}, Method::Factorisation},
    {Task::Gcd, {"-2147483648", "1024"}, Method::Factorisation},
    {Task::Lcm, {"12", "18"}, Method::Factorisation},
    {Task::Lcm, {"4", "6"}, Method::Factorisation},
    {Task::Lcm, {"8", "15"}, Method::Factorisation},
    {Task::Lcm, {"-12", "-18"}, Method::Factorisation},
    {Task::Lcm, {"1", "1"}, Method::Factorisation},
    {Task::Lcm, {"0", "7"}, Method::Factorisation},
    {Task::Lcm, {"12", "18"}, Method::ThroughGcd},
    {Task::Lcm, {"-12", "18"}, Method::ThroughGcd},
    {Task::Lcm, {"8", "15"}, Method::ThroughGcd},
    {Task::Lcm, {"-7", "9"}, Method::ThroughGcd},
    {Task::Lcm, {"13", "26"}, Method::ThroughGcd},
    {Task::Lcm, {"2147483647", "2147483646"}, Method::ThroughGcd},
    // Reduction: by НСД, a fraction that cannot be reduced, a negative and
    // an improper one, zero.
    {Task::Reduction, {"12", "18"}},
    {Task::Reduction, {"5", "12"}},
    {Task::Reduction, {"-12", "18"}},
    {Task::Reduction, {"36", "24"}},
    {Task::Reduction, {"0", "5"}},
    // Fractions: additional factors, reduction, improper results, negative
    // ones.
    {Task::FractionSum, {"1", "4", "1", "6"}},
    {Task::FractionSum, {"3", "4", "2", "3"}},
    {Task::FractionSum, {"7", "4", "5", "3"}},
    {Task::FractionSum, {"1", "2", "1", "2"}},
    {Task::FractionDifference, {"1", "4", "1", "6"}},
    {Task::FractionDifference, {"1", "6", "1", "4"}},
    {Task::FractionProduct, {"2", "3", "9", "4"}},
    {Task::FractionProduct, {"2", "3", "3", "2"}},
    {Task::FractionQuotient, {"2", "3", "4", "9"}},
    {Task::FractionQuotient, {"1", "2", "-3", "4"}},
    // The equations' other methods, each on inputs where it applies and
    // where it does not (its working then says why and goes on by the
    // section's own).
    {Task::Quadratic, {"1", "-6", "8"}, Method::HalfDiscriminant},
    {Task::Quadratic, {"2", "-10", "12"}, Method::HalfDiscriminant},
    {Task::Quadratic, {"1", "0", "-2"}, Method::HalfDiscriminant},
    {Task::Quadratic, {"1", "-6", "9"}, Method::HalfDiscriminant},
    {Task::Quadratic, {"1", "2", "5"}, Method::HalfDiscriminant},
    {Task::Quadratic, {"1", "-5", "6"}, Method::HalfDiscriminant},
    {Task::Quadratic, {"1", "-2.5", "1.5"}, Method::HalfDiscriminant},
    {Task::Quadratic, {"1", "-5", "6"}, Method::Vieta},
    {Task::Quadratic, {"1", "2", "-8"}, Method::Vieta},
    {Task::Quadratic, {"2", "-10", "12"}, Method::Vieta},
    {Task::Quadratic, {"3", "-5", "2"}, Method::Vieta},
    {Task::Quadratic, {"1", "-6", "9"}, Method::Vieta},
    {Task::Quadratic, {"1", "-2.5", "1.5"}, Method::Vieta},
    {Task::Quadratic, {"1", "-3", "1"}, Method::Vieta},
    {Task::Quadratic, {"1", "0", "1"}, Method::Vieta},
    {Task::Quadratic, {"1", "-5", "6"}, Method::Factoring},
    {Task::Quadratic, {"2", "-10", "12"}, Method::Factoring},
    {Task::Quadratic, {"3", "-5", "2"}, Method::Factoring},
    {Task::Quadratic, {"1", "-6", "9"}, Method::Factoring},
    {Task::Quadratic, {"-1", "4", "0"}, Method::Factoring},
    {Task::Quadratic, {"2", "0", "-8"}, Method::Factoring},
    {Task::Quadratic, {"0.1", "-0.5", "0.6"}, Method::Factoring},
    {Task::Quadratic, {"1", "0", "-2"}, Method::Factoring},
    {Task::Quadratic, {"2", "-6", "0"}, Method::Brackets},
    {Task::Quadratic, {"1", "-5", "0"}, Method::Brackets},
    {Task::Quadratic, {"2", "0", "0"}, Method::Brackets},
    {Task::Quadratic, {"1", "-5", "6"}, Method::Brackets},
    {Task::Quadratic, {"2", "0", "-8"}, Method::SquareRoot},
    {Task::Quadratic, {"1", "0", "-2"}, Method::SquareRoot},
    {Task::Quadratic, {"3", "0", "-1"}, Method::SquareRoot},
    {Task::Quadratic, {"2", "0", "8"}, Method::SquareRoot},
    {Task::Quadratic, {"1", "0", "1"}, Method::SquareRoot},
    {Task::Quadratic, {"0.5", "0", "-2"}, Method::SquareRoot},
    {Task::Quadratic, {"1", "-5", "6"}, Method::SquareRoot},
    {Task::IncompleteQuadratic, {"2", "-6"}, Method::Brackets},
    {Task::IncompleteQuadratic, {"1", "-5"}, Method::Brackets},
    {Task::IncompleteQuadratic, {"3", "5"}, Method::Brackets},
    {Task::IncompleteQuadratic, {"0.5", "-2"}, Method::Brackets},
    {Task::IncompleteQuadratic, {"2", "0"}, Method::Brackets},
    // A coefficient shown rounded: the section's own working of the
    // incomplete form, not the full quadratic's.
    {Task::IncompleteQuadratic, {"-1.6", "1.3356854767684769e-10"}, Method::Brackets},
    {Task::IncompleteQuadratic, {"-74.0", "123456789012345678"}, Method::Brackets},
    {Task::IncompleteQuadratic, {"0.12345678901234567", "1"}, Method::Brackets},
    {Task::IncompleteQuadratic, {"2", "-6"}, Method::Discriminant},
    {Task::IncompleteQuadratic, {"3", "5"}, Method::Discriminant},
    {Task::IncompleteQuadratic, {"2", "0"}, Method::Discriminant},
    // D = b² beyond the numbers the section holds: the section's own working.
    {Task::IncompleteQuadratic, {"1e-300", "1e300"}, Method::Discriminant},
    {Task::Linear, {"12", "17"}, Method::Transformations},
    {Task::Linear, {"2", "5"}, Method::Transformations},
    {Task::Linear, {"-2", "6"}, Method::Transformations},
    {Task::Linear, {"3", "1"}, Method::Transformations},
    {Task::Linear, {"6", "-4"}, Method::Transformations},
    {Task::Linear, {"0.3", "1"}, Method::Transformations},
    {Task::Linear, {"1", "5"}, Method::Transformations},
    {Task::Linear, {"0", "3"}, Method::Transformations},
    // An improper result with its whole part: positive, negative, after a
    // reduction; a proper result and a whole one have none.
    {Task::FractionSum, {"3", "4", "2", "3"}, Method::WholePart},
    {Task::FractionSum, {"7", "4", "5", "3"}, Method::WholePart},
    {Task::FractionSum, {"1", "2", "1", "2"}, Method::WholePart},
    {Task::FractionDifference, {"1", "4", "7", "4"}, Method::WholePart},
    {Task::FractionProduct, {"2", "3", "9", "4"}, Method::WholePart},
    {Task::FractionQuotient, {"2", "3", "4", "9"}, Method::WholePart},
    {Task::FractionQuotient, {"1", "2", "-3", "4"}, Method::WholePart},
    {Task::FractionQuotient, {"-2147483648", "3", "1", "2147483647"}, Method::WholePart},
    // Reduced step by step by the common factors: several steps, one, a
    // negative denominator, a whole result; in lowest terms and zero (then
    // by the НСД).
    {Task::Reduction, {"84", "126"}, Method::CommonFactors},
    {Task::Reduction, {"2", "4"}, Method::CommonFactors},
    {Task::Reduction, {"4", "-6"}, Method::CommonFactors},
    {Task::Reduction, {"-8", "-4"}, Method::CommonFactors},
    {Task::Reduction, {"-2147483648", "1024"}, Method::CommonFactors},
    {Task::Reduction, {"5", "12"}, Method::CommonFactors},
    {Task::Reduction, {"0", "5"}, Method::CommonFactors},
    {Task::Reduction, {"12", "18"}, Method::ByGcd},
    // Mixed numbers whole and fractional parts apart: a carry, one mixed
    // number, whole numbers, a borrow, a borrow that leaves no whole part;
    // proper fractions, a negative one and a negative difference (then over
    // the common denominator).
    {Task::FractionSum, {"7", "3", "5", "4"}, Method::MixedParts},
    {Task::FractionSum, {"8", "3", "7", "4"}, Method::MixedParts},
    {Task::FractionSum, {"5", "2", "1", "2"}, Method::MixedParts},
    {Task::FractionSum, {"6", "3", "4", "2"}, Method::MixedParts},
    {Task::FractionSum, {"-7", "-3", "5", "4"}, Method::MixedParts},
    {Task::FractionDifference, {"9", "4", "7", "4"}, Method::MixedParts},
    {Task::FractionDifference, {"7", "3", "1", "6"}, Method::MixedParts},
    {Task::FractionDifference, {"5", "4", "1", "2"}, Method::MixedParts},
    {Task::FractionSum, {"1", "4", "1", "6"}, Method::MixedParts},
    {Task::FractionSum, {"-7", "3", "1", "2"}, Method::MixedParts},
    {Task::FractionDifference, {"1", "3", "7", "3"}, Method::MixedParts},
    // Cancelled before multiplying: across, within a fraction, a negative
    // factor, a quotient; nothing to cancel and a zero (then as usual).
    {Task::FractionProduct, {"4", "9", "3", "8"}, Method::CancelFirst},
    {Task::FractionProduct, {"2", "4", "5", "7"}, Method::CancelFirst},
    {Task::FractionProduct, {"2", "3", "-3", "4"}, Method::CancelFirst},
    {Task::FractionQuotient, {"1", "2", "3", "4"}, Method::CancelFirst},
    {Task::FractionQuotient, {"4", "9", "-8", "-3"}, Method::CancelFirst},
    {Task::FractionProduct, {"2", "3", "5", "7"}, Method::CancelFirst},
    {Task::FractionProduct, {"0", "3", "5", "7"}, Method::CancelFirst},
    {Task::FractionQuotient, {"15", "11", "13", "-8"}, Method::CancelFirst},
};

// The boxes as typed with `decimalSymbol`.
std::vector<std::string> Typed(const std::vector<std::string>& boxes, char32_t decimalSymbol) {
    std::vector<std::string> typed = boxes;
    if (decimalSymbol == U',') {
        for (std::string& box : typed) {
            std::replace(box.begin(), box.end(), '.', ',');
        }
    }
    return typed;
}

void CheckOwnWorking(const OwnWorkingCase& c, char32_t decimalSymbol) {
    const std::vector<std::string> boxes = Typed(c.boxes, decimalSymbol);
    const core::Outcome outcome = core::Solve(c.task, boxes, decimalSymbol, true, c.method);
    ASSERT_FALSE(outcome.failure.has_value()) << core::ErrorBoxText(*outcome.failure);
    const std::vector<std::string>& lines = outcome.working.lines;
    core::Failure failure;
    const auto checked = core::CheckTask(c.task, boxes, decimalSymbol, lines, failure);
    ASSERT_TRUE(checked.has_value()) << core::ErrorBoxText(failure);
    ASSERT_EQ(checked->lines.size(), lines.size());
    bool allRight = true;
    std::ostringstream shown;
    for (const core::CheckedLine& line : checked->lines) {
        allRight = allRight && line.mark == core::LineMark::Right && line.remark.empty();
        shown << "  " << core::CheckedLineText(line) << "\n";
    }
    if (!allRight || checked->verdict != core::AnswerVerdict::Right) {
        ADD_FAILURE() << "the working of " << core::Describe(c.task).section << " "
                      << core::Describe(c.task).operation << " " << core::NamesOf(c.method).name
                      << " checked:\n"
                      << shown.str() << "  " << core::VerdictText(checked->verdict);
    }
}

class OwnWorkingOf : public testing::Test {
  public:
    OwnWorkingOf(OwnWorkingCase c, char32_t decimalSymbol)
        : case_(std::move(c)), decimalSymbol_(decimalSymbol) {}
    void TestBody() override { CheckOwnWorking(case_, decimalSymbol_); }

  private:
    OwnWorkingCase case_;
    char32_t decimalSymbol_;
};

// "quadratic_1_m5_6_comma", "calculator_add_8p25_1E15_point": the task as
// the command line names it, its boxes ("m" for a minus, "p" for the
// decimal symbol) and the decimal symbol.
std::string TestName(const OwnWorkingCase& c, char32_t decimalSymbol) {
    const core::TaskDescriptor& task = core::Describe(c.task);
    std::string name(task.section);
    if (!task.operation.empty()) {
        name += "_" + std::string(task.operation);
    }
    if (c.method != Method::Default) {
        name += "_";
        for (const char ch : core::NamesOf(c.method).name) {
            name += ch == '-' ? '_' : ch;
        }
    }
    for (const std::string& box : c.boxes) {
        name += "_";
        for (const char ch : box) {
            name += ch == '-'   ? std::string("m")
                    : ch == '.' ? std::string("p")
                                : std::string(1, ch);
        }
    }
    return name + (decimalSymbol == U',' ? "_comma" : "_point");
}

// Each case with each decimal symbol is a test of its own,
// "OwnWorking.quadratic_1_m5_6_comma".
[[maybe_unused]] const bool kOwnWorkingRegistered = [] {
    for (const OwnWorkingCase& c : kCases) {
        for (const char32_t decimalSymbol : {U'.', U','}) {
            testing::RegisterTest("OwnWorking", TestName(c, decimalSymbol).c_str(), nullptr,
                                  nullptr, __FILE__, __LINE__,
                                  [c, decimalSymbol]() -> testing::Test* {
                                      return new OwnWorkingOf(c, decimalSymbol);
                                  });
        }
    }
    return true;
}();

// The table holds every task of the program, so that a task added later
// is held to its own working too.
TEST(OwnWorkingTable, HoldsEveryTask) {
    for (const core::TaskDescriptor& task : core::Tasks()) {
        EXPECT_TRUE(std::any_of(kCases.begin(), kCases.end(),
                                [&](const OwnWorkingCase& c) { return c.task == task.task; }))
            << task.section << " " << task.operation;
    }
}

} // namespace own_working_test
