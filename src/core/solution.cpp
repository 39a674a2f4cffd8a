/*
 * Works out linear systems, single calculations, greatest divisors, least multiples, fractions,
 * and linear and quadratic equations in exact arithmetic, recording the way to the answer. A
 * solver fills one Solution: the inputs, then steps holding a formula, its operands and its value,
 * then the results and the verdict. Where a range is checked, WithinRange turns an overflow error
 * into a stored failure and the solver returns at once with the steps made so far. The solvers for
 * whole numbers and fractions share helpers that write into the same Solution, so the steps stand
 * in the order of the working.
 */
#include "core/solution.h"

#include "core/error.h"
#include "core/gcd.h"

#include <utility>

namespace core {

namespace {

// What the error box says for a = 0, where the computation itself would
// fail: D = b² past the double range overflows; otherwise the first root's
// division by 2a = 0 fails, of −b − √(b²) = −b − |b|, which is zero for
// b ≤ 0 (an invalid operation) and not for b > 0 (a division by zero).
Message notQuadraticMessage(const Real& b) {
    try {
        CheckOverflow(b * b, Format::Double);
    } catch (const Error& error) {
        return error.failure().message;
    }
    // For b = −3 the numerator is 3 − 3 = 0, hence 0 : 0; for b = 3 it is −3 − 3 = −6, hence −6 :
    // 0.
    return b <= 0 ? Message::InvalidOperation : Message::ZeroDivide;
}

} // namespace

// Throws std::bad_variant_access when `value` holds another kind of number. The reference points
// into `value` and lives no longer than it does.
const Real& RealOf(const Exact& value) {
    return std::get<Real>(value);
}

Wide WideOf(const Exact& value) {
    return std::get<Wide>(value);
}

// Gives the first step of the kind, or null when there is none. Kinds such as Division and
// AdditionalFactor can occur several times, and the later ones are reached only through `steps`.
// The pointer is into that vector, so adding a step may invalidate it.
const Step* Solution::step(StepKind kind) const {
    for (const Step& each : steps) {
        if (each.kind == kind) {
            return &each;
        }
    }
    return nullptr;
}

// "x = c : a" gives "x". A formula without " = ", such as "√D", comes back whole, because find
// then returns npos and substr takes everything.
std::string_view NameOf(const Step& step) {
    return step.formula.substr(0, step.formula.find(" = "));
}

Solution SolveSystemExactly(const Real& a1, const Real& b1, const Real& c1, const Real& a2,
                            const Real& b2, const Real& c2) {
    // The verdict starts as Failed, so the early returns after WithinRange need only leave it
    // alone. For 2x + y = 5 and x − y = 1: Δ = −2 − 1 = −3, Δ₁ = −5 − 1 = −6 and Δ₂ = 2 − 5 = −3,
    // so x = 2 and y = 1.
    Solution solution{{a1, b1, c1, a2, b2, c2}, {}, Verdict::Failed, {}, std::nullopt};
    const Real delta = a1 * b2 - a2 * b1;
    // The step is added before its range check, so a value that is too large still appears in the
    // working.
    solution.steps.push_back({StepKind::Determinant, "Δ = a₁b₂ − a₂b₁", {a1, b2, a2, b1}, delta});
    if (!WithinRange(delta, Format::Double, solution)) {
        return solution;
    }
    const Real first = c1 * b2 - c2 * b1;
    const Real second = a1 * c2 - a2 * c1;
    if (delta == 0) {
        // This case has to come before the test of Δ₁ and Δ₂: with all four coefficients zero both
        // are zero whatever the right-hand sides are, and 0 = 5 would pass for infinitely many
        // solutions.
        if (a1 == 0 && b1 == 0 && a2 == 0 && b2 == 0) {
            // 0·x + 0·y = c₁ and 0·x + 0·y = c₂.
            solution.verdict = c1 == 0 && c2 == 0 ? Verdict::Infinitely : Verdict::NoRoots;
            return solution;
        }
        // Δ₁ and Δ₂ of Cramer's rule: both are zero exactly when the
        // right-hand sides are in the proportion of the coefficients.
        solution.steps.push_back(
            {StepKind::FirstDeterminant, "Δ₁ = c₁b₂ − c₂b₁", {c1, b2, c2, b1}, first});
        solution.steps.push_back(
            {StepKind::SecondDeterminant, "Δ₂ = a₁c₂ − a₂c₁", {a1, c2, a2, c1}, second});
        solution.verdict = first == 0 && second == 0 ? Verdict::Infinitely : Verdict::NoRoots;
        return solution;
    }
    solution.steps.push_back(
        {StepKind::FirstDeterminant, "Δ₁ = c₁b₂ − c₂b₁", {c1, b2, c2, b1}, first});
    if (!WithinRange(first, Format::Double, solution)) {
        return solution;
    }
    solution.steps.push_back(
        {StepKind::SecondDeterminant, "Δ₂ = a₁c₂ − a₂c₁", {a1, c2, a2, c1}, second});
    if (!WithinRange(second, Format::Double, solution)) {
        return solution;
    }
    const Real x = first / delta;
    solution.steps.push_back({StepKind::UnknownX, "x = Δ₁ : Δ", {first, delta}, x});
    if (!WithinRange(x, Format::Double, solution)) {
        return solution;
    }
    // x is held before y is computed, as the answer shows it.
    solution.results.emplace_back(Fit(x, Format::Double));
    const Real y = second / delta;
    solution.steps.push_back({StepKind::UnknownY, "y = Δ₂ : Δ", {second, delta}, y});
    // When y is out of range, `results` already holds x while the verdict is still Failed, so a
    // caller has to look at the verdict before reading the results.
    if (!WithinRange(y, Format::Double, solution)) {
        return solution;
    }
    solution.results.emplace_back(Fit(y, Format::Double));
    solution.verdict = Verdict::OneRoot;
    return solution;
}

Solution SolveCalculationExactly(Operation operation, const Real& a, const Real& b) {
    Solution solution;
    // A square root has one operand, so `b` is ignored and left out of the inputs.
    solution.inputs =
        operation == Operation::SquareRoot ? std::vector<Exact>{a} : std::vector<Exact>{a, b};
    switch (operation) {
    case Operation::Sum:
    case Operation::Difference:
    case Operation::Product: {
        // The Real(...) around each branch gives the conditional one type; GMP's sums, differences
        // and products are expression objects of different types.
        const Real result = operation == Operation::Sum          ? Real(a + b)
                            : operation == Operation::Difference ? Real(a - b)
                                                                 : Real(a * b);
        solution.steps.push_back({StepKind::Calculation,
                                  operation == Operation::Sum ? "перше число + друге число"
                                  : operation == Operation::Difference ? "перше число − друге число"
                                                                       : "перше число·друге число",
                                  {a, b},
                                  result});
        // A calculation is checked against the extended range, wider than the double range used
        // for the equations and systems.
        if (!WithinRange(result, Format::Extended, solution)) {
            return solution;
        }
        solution.results.emplace_back(Fit(result, Format::Extended));
        break;
    }
    case Operation::Quotient: {
        // 0 : 0 is an invalid operation and 5 : 0 a division by zero. The last field of the
        // failure is the position of the offending input, counted from 0, so 1 means `b`.
        if (b == 0) {
            solution.failure = Failure{Reason::DivisionByZero,
                                       a == 0 ? Message::InvalidOperation : Message::ZeroDivide,
                                       {},
                                       {},
                                       1};
            return solution;
        }
        const Real quotient = a / b;
        solution.steps.push_back(
            {StepKind::Calculation, "перше число : друге число", {a, b}, quotient});
        solution.results.emplace_back(quotient);
        break;
    }
    case Operation::SquareRoot: {
        // Tested before SquareRoot is called, so a negative number gives a failure and no step.
        if (a < 0) {
            solution.failure = Failure{Reason::NegativeRoot, Message::InvalidOperation};
            return solution;
        }
        const Surd root = SquareRoot(a);
        solution.steps.push_back({StepKind::Calculation, "√(перше число)", {a}, root});
        solution.results.emplace_back(root);
        break;
    }
    }
    solution.verdict = Verdict::Value;
    return solution;
}

namespace {

// Euclid's algorithm on |first| and |second|, a step per division, ending at
// the greatest common divisor: what the subtractions of SubtractiveGcd reach,
// since a run of subtractions of one value is a division with remainder.
Wide euclid(Wide first, Wide second, Solution& solution) {
    UnsignedWide a = Magnitude(first);
    UnsignedWide b = Magnitude(second);
    if (a != 0 && b != 0) {
        // With the larger number first, the working does not open with an empty division of
        // quotient 0. For 36 and 48 the steps are 48 = 1·36 + 12 and 36 = 3·12 + 0, and the
        // divisor is 12.
        if (a < b) {
            std::swap(a, b);
        }
        for (;;) {
            const UnsignedWide quotient = a / b;
            const UnsignedWide remainder = a % b;
            solution.steps.push_back(
                {StepKind::Division,
                 "a = q·b + r",
                 {static_cast<Wide>(a), static_cast<Wide>(b), static_cast<Wide>(quotient)},
                 static_cast<Wide>(remainder)});
            // Leaving before the shift keeps the last divisor in `b`, which is the answer, and
            // keeps zero out of `b`, by which the next round would divide. The remainder is
            // smaller than `b` each time, so the loop ends.
            if (remainder == 0) {
                break;
            }
            a = b;
            b = remainder;
        }
    }
    // When one number is zero the loop is skipped and a | b is simply the other one: 0 and 6 give
    // 6. Two zeros give 0, which SolveLcmExactly relies on.
    const auto divisor = static_cast<Wide>(a == 0 || b == 0 ? a | b : b);
    solution.steps.push_back({StepKind::GreatestDivisor, "НСД(a; b)", {first, second}, divisor});
    return divisor;
}

// The signs of numerator/denominator moved to the numerator.
std::pair<Wide, Wide> normalised(Wide numerator, Wide denominator) {
    // (3, −4) becomes (−3, 4) and (−3, −4) becomes (3, 4). A zero denominator is ruled out by the
    // callers.
    return denominator < 0 ? std::pair{-numerator, -denominator}
                           : std::pair{numerator, denominator};
}

// Reduces numerator/denominator, denominator positive, into the results.
void reduce(Wide numerator, Wide denominator, Solution& solution) {
    // The results are the numerator and then the denominator, with the sign on the numerator. This
    // also replaces the Failed verdict that the callers start with.
    solution.verdict = Verdict::Value;
    if (numerator == 0) {
        solution.results = {Wide{0}, Wide{1}};
        return;
    }
    // With this case and zero out of the way, SubtractiveGcd gets two positive numbers. Neither
    // shortcut adds a step, so a ReducingDivisor step may be absent.
    if (denominator == 1) {
        solution.results = {numerator, Wide{1}};
        return;
    }
    // The divisor is taken from the magnitude, and the sign returns with the division: −6/4 has
    // the divisor 2 and becomes −3/2.
    const Wide magnitude = numerator < 0 ? -numerator : numerator;
    const Wide divisor = SubtractiveGcd(magnitude, denominator);
    solution.steps.push_back(
        {StepKind::ReducingDivisor, "НСД(a; b)", {magnitude, denominator}, divisor});
    solution.results = {numerator / divisor, denominator / divisor};
}

} // namespace

Solution SolveGcdExactly(Wide first, Wide second) {
    // The verdict is Value from the start because euclid has an answer for any pair, even 0 for
    // two zeros.
    Solution solution{{first, second}, {}, Verdict::Value, {}, std::nullopt};
    solution.results.emplace_back(euclid(first, second, solution));
    return solution;
}

Solution SolveLcmExactly(Wide first, Wide second) {
    Solution solution{{first, second}, {}, Verdict::Failed, {}, std::nullopt};
    const Wide divisor = euclid(first, second, solution);
    // The divisor is zero only when both numbers are. One zero is no failure: 0 and 5 have the
    // divisor 5 and the multiple 0.
    if (divisor == 0) {
        solution.failure = Failure{Reason::GcdIsZero, Message::DivisionByZero};
        return solution;
    }
    // Magnitudes keep the multiple from being negative: −4 and 6 give 24 : 2 = 12.
    const UnsignedWide product = Magnitude(first) * Magnitude(second);
    const auto multiple = static_cast<Wide>(product / static_cast<UnsignedWide>(divisor));
    solution.steps.push_back({StepKind::LeastMultiple,
                              "НСК(a; b) = |a·b| : НСД(a; b)",
                              {first, second, divisor},
                              multiple});
    solution.verdict = Verdict::Value;
    solution.results.emplace_back(multiple);
    return solution;
}

Solution SolveReductionExactly(Wide numerator, Wide denominator) {
    Solution solution{{numerator, denominator}, {}, Verdict::Failed, {}, std::nullopt};
    if (denominator == 0) {
        solution.failure = Failure{Reason::DivisionByZero, Message::DivisionByZero, {}, {}, 1};
        return solution;
    }
    const auto [top, bottom] = normalised(numerator, denominator);
    reduce(top, bottom, solution);
    return solution;
}

Solution SolveFractionsExactly(FractionOperation operation, Wide a, Wide b, Wide c, Wide d) {
    Solution solution{{a, b, c, d}, {}, Verdict::Failed, {}, std::nullopt};
    // Stores the failure and returns a copy of the solution for the caller to hand on. `box` is
    // the position among a, b, c, d from 0. The order of the tests below decides which one is
    // reported when several are zero: b, then d, then c.
    const auto failAt = [&solution](std::size_t box) {
        solution.failure = Failure{Reason::DivisionByZero, Message::DivisionByZero, {}, {}, box};
        return solution;
    };
    if (b == 0) {
        return failAt(1);
    }
    if (d == 0) {
        return failAt(3);
    }
    if (operation == FractionOperation::Divide && c == 0) {
        return failAt(2);
    }
    // From here on both denominators are positive, as reduce requires of the final one.
    const auto [n1, d1] = normalised(a, b);
    const auto [n2, d2] = normalised(c, d);
    Wide numerator = 0;
    Wide denominator = 0;
    switch (operation) {
    case FractionOperation::Add:
    case FractionOperation::Subtract: {
        const bool add = operation == FractionOperation::Add;
        Wide first = n1;
        Wide second = n2;
        denominator = d1;
        // 1/6 + 3/4 has the common denominator 12 and the factors 2 and 3, so 2 + 9 = 11 and the
        // sum is 11/12. Equal denominators skip this, and only the numerator step is written.
        if (d1 != d2) {
            denominator = LeastCommonMultiple(d1, d2);
            solution.steps.push_back(
                {StepKind::CommonDenominator, "НСК(b; d)", {d1, d2}, denominator});
            const Wide firstFactor = denominator / d1;
            const Wide secondFactor = denominator / d2;
            solution.steps.push_back(
                {StepKind::AdditionalFactor, "НСК(b; d) : b", {denominator, d1}, firstFactor});
            solution.steps.push_back(
                {StepKind::AdditionalFactor, "НСК(b; d) : d", {denominator, d2}, secondFactor});
            first = n1 * firstFactor;
            second = n2 * secondFactor;
        }
        numerator = add ? first + second : first - second;
        solution.steps.push_back(
            {StepKind::Numerator, add ? "a + c" : "a − c", {first, second}, numerator});
        break;
    }
    case FractionOperation::Multiply:
    case FractionOperation::Divide: {
        // Dividing is multiplying by the reciprocal.
        const auto [factorNumerator, factorDenominator] =
            operation == FractionOperation::Divide ? normalised(d2, n2) : std::pair{n2, d2};
        numerator = n1 * factorNumerator;
        denominator = d1 * factorDenominator;
        solution.steps.push_back({StepKind::Numerator, "a·c", {n1, factorNumerator}, numerator});
        solution.steps.push_back(
            {StepKind::Denominator, "b·d", {d1, factorDenominator}, denominator});
        break;
    }
    }
    reduce(numerator, denominator, solution);
    return solution;
}

// Leaves the verdict untouched on failure, so a caller has to return when this gives false. Only
// core::Error is caught; other exceptions pass through.
bool WithinRange(const Real& value, Format format, Solution& solution) {
    try {
        CheckOverflow(value, format);
    } catch (const Error& error) {
        solution.failure = Failure{Reason::TooLarge, error.failure().message};
        return false;
    }
    return true;
}

Solution SolveLinearExactly(const Real& a, const Real& c) {
    Solution solution{{a, c}, {}, Verdict::Failed, {}, std::nullopt};
    if (a == 0) {
        // 0·x is 0 for every x.
        solution.verdict = c == 0 ? Verdict::Infinitely : Verdict::NoRoots;
        return solution;
    }
    const Real x = c / a;
    // The step keeps the exact quotient while the result below goes through Fit. SolveLinearBy
    // takes the exact root from the first step, so this one must stay first.
    solution.steps.push_back({StepKind::LinearRoot, "x = c : a", {c, a}, x});
    if (!WithinRange(x, Format::Double, solution)) {
        return solution;
    }
    solution.verdict = Verdict::OneRoot;
    solution.results.emplace_back(Fit(x, Format::Double));
    return solution;
}

Solution SolveIncompleteExactly(const Real& a, const Real& b) {
    Solution solution{{a, b}, {}, Verdict::Failed, {}, std::nullopt};
    if (a == 0) {
        // The division −b : a is what fails.
        solution.failure = Failure{Reason::NotQuadratic,
                                   b == 0 ? Message::InvalidOperation : Message::ZeroDivide,
                                   {},
                                   {},
                                   0};
        return solution;
    }
    if (b == 0) {
        // a·x² = 0 has the one root 0, counted twice.
        solution.verdict = Verdict::OneRoot;
        // Here OneRoot comes with two results, while in SolveQuadraticExactly it comes with one,
        // so the size of `results` does not tell the number of distinct roots.
        solution.results = {Real(0), Real(0)};
        return solution;
    }
    const Real minusB = -b;
    const Real x = minusB / a;
    solution.steps.push_back({StepKind::QuotientRoot, "x₂ = −b : a", {minusB, a}, x});
    solution.verdict = Verdict::TwoRoots;
    // Zero comes first whatever the sign of the other root: 2x² + 6x = 0 gives 0 and −3.
    solution.results = {Real(0), x};
    return solution;
}

Solution SolveQuadraticExactly(const Real& a, const Real& b, const Real& c) {
    Solution solution{{a, b, c}, {}, Verdict::Failed, {}, std::nullopt};
    if (a == 0) {
        solution.failure = Failure{Reason::NotQuadratic, notQuadraticMessage(b), {}, {}, 0};
        return solution;
    }
    const Real discriminant = b * b - 4 * a * c;
    solution.steps.push_back({StepKind::Discriminant, "D = b² − 4ac", {b, a, c}, discriminant});
    if (!WithinRange(discriminant, Format::Double, solution)) {
        return solution;
    }
    // A negative discriminant has to leave here, before its square root is taken below.
    if (discriminant < 0) {
        solution.verdict = Verdict::NoRoots;
        return solution;
    }
    const Real minusB = -b;
    if (discriminant == 0) {
        // a ≠ 0: the division cannot fail.
        const Real x = minusB / (2 * a);
        solution.steps.push_back({StepKind::OneRoot, "x = −b : (2a)", {minusB, a}, x});
        solution.verdict = Verdict::OneRoot;
        solution.results.emplace_back(x);
        return solution;
    }
    solution.steps.push_back(
        {StepKind::DiscriminantRoot, "√D", {discriminant}, SquareRoot(discriminant)});
    // The third argument is the radicand and the second the sign before its root. For x² − 5x + 6,
    // D = 25 − 24 = 1 and the roots are (5 − 1) : 2 = 2 and (5 + 1) : 2 = 3. The order follows the
    // formulas, not the size: with a < 0, x₁ is the larger root.
    const Surd x1 = SurdQuotient(minusB, -1, discriminant, 2 * a);
    const Surd x2 = SurdQuotient(minusB, 1, discriminant, 2 * a);
    solution.steps.push_back(
        {StepKind::FirstRoot, "x₁ = (−b − √D) : (2a)", {minusB, discriminant, a}, x1});
    solution.steps.push_back(
        {StepKind::SecondRoot, "x₂ = (−b + √D) : (2a)", {minusB, discriminant, a}, x2});
    solution.verdict = Verdict::TwoRoots;
    solution.results = {x1, x2};
    return solution;
}

} // namespace core
