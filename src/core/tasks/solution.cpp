// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/solution.h"

#include "core/numbers/gcd.h"
#include "core/numbers/real_showing.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace core::inline tasks {

namespace {

// What the error box says for a = 0, where the computation itself would
// fail: D = b² past the double range overflows; otherwise the first root's
// division by 2a = 0 fails, of −b − √(b²) = −b − |b|, which is zero for
// b ≤ 0 (an invalid operation) and not for b > 0 (a division by zero).
Message notQuadraticMessage(const Real& b) {
    // The range test comes first because an overflowing b² decides the message whatever the sign
    // of b.
    if (Overflows(b * b, Format::Double)) {
        return Message::Overflow;
    }
    // With b = 3 the numerator is −3 − 3 = −6, a nonzero number over zero; with b = −3 it is 3 − 3
    // = 0, so 0 : 0.
    return b <= 0 ? Message::InvalidOperation : Message::ZeroDivide;
}

// The places an operand or a result is named by.
Operand inputAt(std::size_t index) {
    // An operand is a place, not a pointer: it stays good while the solution's vectors grow, and
    // Solution::value turns it back into the number. The index is cut to 16 bits.
    return {Operand::From::Input, static_cast<std::uint16_t>(index)};
}

Operand stepAt(std::size_t index) {
    return {Operand::From::Step, static_cast<std::uint16_t>(index)};
}

// The inputs of a solution, each copied once (a list of them would copy
// each again into the vector).
template <typename... Numbers> std::vector<Exact> inputsOf(const Numbers&... numbers) {
    std::vector<Exact> inputs;
    // The fold below runs from left to right, so the first argument becomes inputAt(0), the second
    // inputAt(1), and so on. The solvers count on this when they name their operands.
    inputs.reserve(sizeof...(numbers));
    (inputs.emplace_back(numbers), ...);
    return inputs;
}

// Keeps `value` among the solution's other numbers and names it.
Operand keep(Solution& solution, Exact value) {
    // Equal values are not merged: each call makes a new place. The push may move the vector, so a
    // reference into `numbers` must not be used after another keep.
    solution.numbers.push_back(std::move(value));
    return {Operand::From::Number, static_cast<std::uint16_t>(solution.numbers.size() - 1)};
}

// Adds a step and returns where its value is kept.
Operand addStep(Solution& solution, StepKind kind, Formula formula,
                std::initializer_list<Operand> operands, Exact value) {
    // Made in place, its value swapped in: a number moved into a new place
    // would leave a fresh one behind.
    Step& step = solution.steps.emplace_back();
    step.kind = kind;
    step.formula = LettersOf(formula);
    step.operandCount = static_cast<std::uint8_t>(operands.size());
    step.value = std::move(value);
    step.definition = formula;
    // Asked of step.value, since `value` has already been moved from; this line must stay after
    // that move.
    step.rounded = NeedsRounding(step.value);
    std::size_t i = 0;
    for (const Operand& operand : operands) {
        step.operands[i++] = operand;
    }
    return stepAt(solution.steps.size() - 1);
}

// The value of the step just added.
const Real& lastValue(const Solution& solution) {
    // The reference points into `steps`: it is lost if a later step makes the vector grow past its
    // capacity. std::get throws when the last step holds something other than a Real, so this is
    // for steps with real values.
    return std::get<Real>(solution.steps.back().value);
}

// A step's value as `format` holds it, kept as a result: the value itself,
// or zero for a value below the range.
void holdAsResult(Solution& solution, Operand step, Format format) {
    // The step keeps its exact value either way; a value too small for `format` just makes the
    // result point at a newly kept zero instead of at the step.
    solution.results.push_back(
        HeldAsZero(std::get<Real>(solution.value(step)), format) ? keep(solution, Real(0)) : step);
}

// Euclid's algorithm on |first| and |second|, a step per division, ending at
// the greatest common divisor: what the subtractions of SubtractiveGcd reach,
// since a run of subtractions of one value is a division with remainder.
// The inputs are the first two numbers.
Operand euclid(Wide first, Wide second, Solution& solution) {
    UnsignedWide a = Magnitude(first);
    UnsignedWide b = Magnitude(second);
    if (a != 0 && b != 0) {
        // Without the swap a smaller first number would open the working with a division whose
        // quotient is 0. For 12 and 18 the steps are 18 : 12 = 1, remainder 6, then 12 : 6 = 2,
        // remainder 0, which gives 6.
        if (a < b) {
            std::swap(a, b);
        }
        Operand dividend = keep(solution, static_cast<Wide>(a));
        Operand divisor = keep(solution, static_cast<Wide>(b));
        for (;;) {
            const UnsignedWide quotient = a / b;
            const UnsignedWide remainder = a % b;
            // The remainder is the step's value, since the next division uses it; the quotient is
            // kept as a number and named as the third operand.
            const Operand step =
                addStep(solution, StepKind::Division, Formula::Division,
                        {dividend, divisor, keep(solution, static_cast<Wide>(quotient))},
                        static_cast<Wide>(remainder));
            // Leaving before the shift below keeps the last divisor in `b`, where the line after
            // the loop looks for the answer. Each remainder is smaller than its divisor, so the
            // loop ends.
            if (remainder == 0) {
                break;
            }
            a = b;
            b = remainder;
            // The operands move along with a and b: the old divisor becomes the dividend, and the
            // new divisor is the step whose remainder it is. The dividend has to be set first, or
            // the old divisor would be lost.
            dividend = divisor;
            divisor = step;
        }
    }
    // When one number is zero, a | b is the other one: 0 and 7 give 7, and 0 and 0 give 0.
    // Otherwise b is the divisor that left no remainder.
    const auto divisor = static_cast<Wide>(a == 0 || b == 0 ? a | b : b);
    return addStep(solution, StepKind::GreatestDivisor, Formula::GreatestDivisor,
                   {inputAt(0), inputAt(1)}, divisor);
}

// The PrimeFactor steps of `number` > 1: divided by its least prime factor
// while it has one, trial division up to the square root of what is left.
void factorise(UnsignedWide number, Solution& solution) {
    // `left` names what is still to be divided: the kept number at first, then the latest
    // PrimeFactor step, so that each line of the column starts from the quotient of the one
    // before.
    Operand left = keep(solution, static_cast<Wide>(number));
    const auto divide = [&](UnsignedWide prime) {
        // `number` is captured by reference, so dividing it also lowers the bound of the trial
        // loop. For 12 the steps divide by 2, 2 and 3 and leave 6, 3 and 1.
        number /= prime;
        left = addStep(solution, StepKind::PrimeFactor, Formula::FactorDivision,
                       {left, keep(solution, static_cast<Wide>(prime))}, static_cast<Wide>(number));
    };
    // The boxes' 32-bit magnitudes are divided in 64 bits, many times
    // quicker than in 128: a prime near 2³¹ takes some 23 000 trials.
    for (std::uint64_t prime = 2; prime * prime <= number; prime += prime == 2 ? 1 : 2) {
        // Tested again for each trial divisor, because a number that starts above 64 bits may fall
        // below them as its factors are taken out. The candidates are 2, 3, 5, 7, 9 and so on; a
        // composite one such as 9 cannot divide, its primes being already gone.
        if (number >> 64U == 0) {
            while (static_cast<std::uint64_t>(number) % prime == 0) {
                divide(prime);
            }
        } else {
            while (number % prime == 0) {
                divide(prime);
            }
        }
    }
    // What is left has no divisor up to its square root, so it is prime and gets the last step,
    // down to 1. When the loop has already reached 1, as for 4 = 2 · 2, there is nothing to add.
    if (number > 1) {
        divide(number);
    }
}

// НСД of |first| and |second| from their prime factors: the factor column
// of each, then the GreatestDivisor step. The inputs are the first two
// numbers.
Operand byFactors(Wide first, Wide second, Solution& solution) {
    const UnsignedWide a = Magnitude(first);
    const UnsignedWide b = Magnitude(second);
    // If either number is zero there are no factor columns and the GreatestDivisor step stands
    // alone. A number 1 adds no PrimeFactor step either.
    if (a != 0 && b != 0) {
        factorise(a, solution);
        factorise(b, solution);
    }
    UnsignedWide x = a;
    UnsignedWide y = b;
    // The value comes from remainders, not from comparing the factor columns. std::exchange gives
    // x the old y after x % y has been worked out: 12, 18 goes to 18, 12, then 12, 6, then 6, 0. A
    // zero needs no case of its own: 0, 7 becomes 7, 0.
    while (y != 0) {
        x = std::exchange(y, x % y);
    }
    return addStep(solution, StepKind::GreatestDivisor, Formula::GreatestDivisor,
                   {inputAt(0), inputAt(1)}, static_cast<Wide>(x));
}

// The signs of numerator/denominator moved to the numerator.
std::pair<Wide, Wide> normalised(Wide numerator, Wide denominator) {
    // 3/−4 becomes −3/4. The callers have ruled out a zero denominator, so the second number
    // returned is positive.
    return denominator < 0 ? std::pair{-numerator, -denominator}
                           : std::pair{numerator, denominator};
}

// Reduces numerator/denominator, denominator positive, into the results.
void reduce(Wide numerator, Wide denominator, Solution& solution) {
    solution.verdict = Verdict::Value;
    // These fractions are whole numbers, so no ReducingDivisor step is added. Zero over anything
    // is given as 0/1.
    if (numerator == 0 || denominator == 1) {
        solution.results = {keep(solution, numerator), keep(solution, Wide{1})};
        return;
    }
    // The divisor is sought for two positive numbers; the sign stays out of it and returns with
    // `numerator` in the results. For −6/8 the divisor of 6 and 8 is 2, and the results are −3 and
    // 4. A divisor of 1 still gets its step.
    const Wide magnitude = numerator < 0 ? -numerator : numerator;
    const Wide divisor = SubtractiveGcd(magnitude, denominator);
    addStep(solution, StepKind::ReducingDivisor, Formula::ReducingDivisor,
            {keep(solution, magnitude), keep(solution, denominator)}, divisor);
    solution.results = {keep(solution, numerator / divisor), keep(solution, denominator / divisor)};
}

} // namespace

// A whole number is exact and never needs rounding. The calls are qualified with numbers:: to
// reach the overloads for Real and Surd, as this function could itself accept either of them as an
// Exact.
bool NeedsRounding(const Exact& value) {
    if (const auto* real = std::get_if<Real>(&value)) {
        return numbers::NeedsRounding(*real);
    }
    if (const auto* surd = std::get_if<Surd>(&value)) {
        return numbers::NeedsRounding(*surd);
    }
    return false;
}

// Throws std::bad_variant_access if the value is not a Real. The reference lives no longer than
// `value` itself.
const Real& RealOf(const Exact& value) {
    return std::get<Real>(value);
}

Wide WideOf(const Exact& value) {
    return std::get<Wide>(value);
}

// Gives the first step of the kind, though Division, PrimeFactor and AdditionalFactor can occur
// several times. Null means that the solution has no such step, so callers must check; the pointer
// does not survive a growing `steps`.
const Step* Solution::step(StepKind kind) const {
    for (const Step& each : steps) {
        if (each.kind == kind) {
            return &each;
        }
    }
    return nullptr;
}

// The index is not checked, so the operand must come from this same solution. The reference points
// into one of its vectors and may be lost when that vector grows.
const Exact& Solution::value(Operand where) const {
    switch (where.from) {
    case Operand::From::Input:
        return inputs[where.index];
    case Operand::From::Step:
        return steps[where.index].value;
    case Operand::From::Number:
        break;
    }
    return numbers[where.index];
}

// Named by its definition rather than its kind: the two AdditionalFactor steps of a fraction sum
// share a kind but have different formulas.
std::string_view NameOf(const Step& step) {
    return NameOf(step.definition);
}

// On false the failure is already set and the caller has to return at once. The step that
// overflowed stays in the solution, so the working can show it, while no result is added for it.
bool WithinRange(const Real& value, Format format, Solution& solution) {
    if (Overflows(value, format)) {
        solution.failure = Failure{Reason::TooLarge, Message::Overflow};
        return false;
    }
    return true;
}

Solution SolveCalculationExactly(Operation operation, const Real& a, const Real& b) {
    Solution solution;
    solution.inputs.reserve(2);
    solution.inputs.emplace_back(a);
    // A square root has one operand, so `b` is ignored and not kept.
    if (operation != Operation::SquareRoot) {
        solution.inputs.emplace_back(b);
    }
    switch (operation) {
    case Operation::Sum:
    case Operation::Difference:
    case Operation::Product: {
        const Operand result = addStep(solution, StepKind::Calculation,
                                       operation == Operation::Sum          ? Formula::Sum
                                       : operation == Operation::Difference ? Formula::Difference
                                                                            : Formula::Product,
                                       {inputAt(0), inputAt(1)},
                                       operation == Operation::Sum          ? Real(a + b)
                                       : operation == Operation::Difference ? Real(a - b)
                                                                            : Real(a * b));
        // Checked before the result is held: too large a value is a failure, while one too small
        // becomes a result of zero.
        if (!WithinRange(lastValue(solution), Format::Extended, solution)) {
            return solution;
        }
        holdAsResult(solution, result, Format::Extended);
        break;
    }
    case Operation::Quotient: {
        // 0 : 0 is an invalid operation and 5 : 0 a division by zero. The closing 1 is the index
        // of the box at fault, the divisor's.
        if (b == 0) {
            solution.failure = Failure{Reason::DivisionByZero,
                                       a == 0 ? Message::InvalidOperation : Message::ZeroDivide,
                                       {},
                                       {},
                                       1};
            return solution;
        }
        // The quotient of two numbers of the double range always fits the
        // extended one.
        solution.results.push_back(addStep(solution, StepKind::Calculation, Formula::Quotient,
                                           {inputAt(0), inputAt(1)}, Real(a / b)));
        break;
    }
    case Operation::SquareRoot: {
        if (a < 0) {
            solution.failure = Failure{Reason::NegativeRoot, Message::InvalidOperation};
            return solution;
        }
        solution.results.push_back(addStep(solution, StepKind::Calculation, Formula::SquareRoot,
                                           {inputAt(0)}, SquareRoot(a)));
        break;
    }
    }
    solution.verdict = Verdict::Value;
    return solution;
}

Solution SolveLinearExactly(const Real& a, const Real& c) {
    Solution solution{inputsOf(a, c), {}, {}, Verdict::Failed, {}, std::nullopt};
    // The equation is a·x = c. A zero `a` is not a failure here but a verdict with no steps and no
    // results.
    if (a == 0) {
        // 0·x is 0 for every x.
        solution.verdict = c == 0 ? Verdict::Infinitely : Verdict::NoRoots;
        return solution;
    }
    // The operands follow the division c : a, so input 1 comes before input 0. For 2x = 6 the
    // step's value is 3.
    const Operand x = addStep(solution, StepKind::LinearRoot, Formula::LinearRoot,
                              {inputAt(1), inputAt(0)}, Real(c / a));
    if (!WithinRange(lastValue(solution), Format::Double, solution)) {
        return solution;
    }
    solution.verdict = Verdict::OneRoot;
    holdAsResult(solution, x, Format::Double);
    return solution;
}

Solution SolveIncompleteExactly(const Real& a, const Real& b) {
    Solution solution{inputsOf(a, b), {}, {}, Verdict::Failed, {}, std::nullopt};
    if (a == 0) {
        // The division −b : a is what fails.
        solution.failure = Failure{Reason::NotQuadratic,
                                   b == 0 ? Message::InvalidOperation : Message::ZeroDivide,
                                   {},
                                   {},
                                   0};
        return solution;
    }
    // Zero is a root of a·x² + b·x = 0 whatever the coefficients, so it is kept before the cases
    // part and comes first in the results.
    const Operand zero = keep(solution, Real(0));
    if (b == 0) {
        // a·x² = 0 has the one root 0, counted twice.
        solution.verdict = Verdict::OneRoot;
        solution.results = {zero, zero};
        return solution;
    }
    // For 2x² − 6x = 0, −b is 6 and the second root is 6 : 2 = 3.
    const Operand minusB = keep(solution, Real(-b));
    const Operand x = addStep(solution, StepKind::QuotientRoot, Formula::QuotientRoot,
                              {minusB, inputAt(0)}, Real(-b / a));
    solution.verdict = Verdict::TwoRoots;
    solution.results = {zero, x};
    return solution;
}

Solution SolveQuadraticExactly(const Real& a, const Real& b, const Real& c) {
    Solution solution{inputsOf(a, b, c), {}, {}, Verdict::Failed, {}, std::nullopt};
    if (a == 0) {
        solution.failure = Failure{Reason::NotQuadratic, notQuadraticMessage(b), {}, {}, 0};
        return solution;
    }
    // `discriminant` below is a reference into `steps`, so the vector must not move while the
    // roots are added. The four places cover the longest path: discriminant, its root and the two
    // roots. A fifth step would need a larger reserve.
    solution.steps.reserve(4);
    const Operand d = addStep(solution, StepKind::Discriminant, Formula::Discriminant,
                              {inputAt(1), inputAt(0), inputAt(2)}, Real(b * b - 4 * a * c));
    const Real& discriminant = lastValue(solution);
    // The range is tested before the sign, so a discriminant that overflows ends in a failure and
    // not in a verdict on the roots.
    if (!WithinRange(discriminant, Format::Double, solution)) {
        return solution;
    }
    if (discriminant < 0) {
        solution.verdict = Verdict::NoRoots;
        return solution;
    }
    const Operand minusB = keep(solution, Real(-b));
    if (discriminant == 0) {
        // a ≠ 0: the division cannot fail.
        solution.results.push_back(addStep(solution, StepKind::OneRoot, Formula::OneRoot,
                                           {minusB, inputAt(0)}, Real(-b / (2 * a))));
        solution.verdict = Verdict::OneRoot;
        return solution;
    }
    // This step's place is not kept: the roots below name `d` and are built from the discriminant
    // itself, so they do not depend on how its square root is held.
    addStep(solution, StepKind::DiscriminantRoot, Formula::DiscriminantRoot, {d},
            SquareRoot(discriminant));
    const Real twiceA = 2 * a;
    // A reference into `numbers`: nothing may be kept there until both roots are made.
    const Real& minusBValue = RealOf(solution.value(minusB));
    // The root with −√D always comes first, and the two are not sorted. For x² − 5x + 6 = 0, D = 1
    // and the roots are 2 and 3; for −x² + 5x − 6 = 0 they come as 3 and 2.
    solution.results.push_back(addStep(solution, StepKind::FirstRoot, Formula::FirstRoot,
                                       {minusB, d, inputAt(0)},
                                       SurdQuotient(minusBValue, -1, discriminant, twiceA)));
    solution.results.push_back(addStep(solution, StepKind::SecondRoot, Formula::SecondRoot,
                                       {minusB, d, inputAt(0)},
                                       SurdQuotient(minusBValue, 1, discriminant, twiceA)));
    solution.verdict = Verdict::TwoRoots;
    return solution;
}

Solution SolveSystemExactly(const Real& a1, const Real& b1, const Real& c1, const Real& a2,
                            const Real& b2, const Real& c2) {
    Solution solution{inputsOf(a1, b1, c1, a2, b2, c2), {}, {}, Verdict::Failed, {}, std::nullopt};
    // Room for the longest path, three determinants and two unknowns, so that the references to
    // the determinants stay valid while x and y are added.
    solution.steps.reserve(5);
    // For 2x + y = 5 and x − y = 1 this is 2·(−1) − 1·1 = −3. The other two are −6 and −3, so x =
    // 2 and y = 1.
    const Operand delta =
        addStep(solution, StepKind::Determinant, Formula::Determinant,
                {inputAt(0), inputAt(4), inputAt(3), inputAt(1)}, Real(a1 * b2 - a2 * b1));
    const Real& determinant = lastValue(solution);
    if (!WithinRange(determinant, Format::Double, solution)) {
        return solution;
    }
    // Must run straight after the main determinant: the code below finds these two as steps 1 and
    // 2 by number.
    const auto addDeterminants = [&solution, &a1, &b1, &c1, &a2, &b2, &c2] {
        addStep(solution, StepKind::FirstDeterminant, Formula::FirstDeterminant,
                {inputAt(2), inputAt(4), inputAt(5), inputAt(1)}, Real(c1 * b2 - c2 * b1));
        addStep(solution, StepKind::SecondDeterminant, Formula::SecondDeterminant,
                {inputAt(0), inputAt(5), inputAt(3), inputAt(2)}, Real(a1 * c2 - a2 * c1));
    };
    if (determinant == 0) {
        // Needs its own case: with all four coefficients zero Δ₁ and Δ₂ are zero for any
        // right-hand sides, and 0·x + 0·y = 1 would pass for a system with infinitely many
        // solutions.
        if (a1 == 0 && b1 == 0 && a2 == 0 && b2 == 0) {
            // 0·x + 0·y = c₁ and 0·x + 0·y = c₂.
            solution.verdict = c1 == 0 && c2 == 0 ? Verdict::Infinitely : Verdict::NoRoots;
            return solution;
        }
        // Δ₁ and Δ₂ of Cramer's rule: both are zero exactly when the
        // right-hand sides are in the proportion of the coefficients.
        addDeterminants();
        // For x + y = 2 and 2x + 2y = 4 both are zero; with 5 in place of 4, Δ₁ = 2·2 − 5·1 = −1
        // and there is no solution.
        solution.verdict =
            RealOf(solution.steps[1].value) == 0 && RealOf(solution.steps[2].value) == 0
                ? Verdict::Infinitely
                : Verdict::NoRoots;
        return solution;
    }
    addDeterminants();
    const Real& first = RealOf(solution.steps[1].value);
    const Real& second = RealOf(solution.steps[2].value);
    if (!WithinRange(first, Format::Double, solution)) {
        // Δ₁ past the range: the working stops there, before Δ₂.
        solution.steps.pop_back();
        // `second` refers to the step just removed and must not be read from here on.
        return solution;
    }
    if (!WithinRange(second, Format::Double, solution)) {
        return solution;
    }
    const Operand x = addStep(solution, StepKind::UnknownX, Formula::UnknownX, {stepAt(1), delta},
                              Real(first / determinant));
    if (!WithinRange(lastValue(solution), Format::Double, solution)) {
        return solution;
    }
    // x is held before y is computed, as the answer shows it.
    holdAsResult(solution, x, Format::Double);
    const Operand y = addStep(solution, StepKind::UnknownY, Formula::UnknownY, {stepAt(2), delta},
                              Real(second / determinant));
    // If y overflows, x stays in the results although the verdict is still Failed.
    if (!WithinRange(lastValue(solution), Format::Double, solution)) {
        return solution;
    }
    holdAsResult(solution, y, Format::Double);
    solution.verdict = Verdict::OneRoot;
    return solution;
}

Solution SolveGcdExactly(Wide first, Wide second, Method method) {
    Solution solution{{first, second}, {}, {}, Verdict::Value, {}, std::nullopt, method};
    // Nothing can fail here, so the verdict is set from the start; two zeros give 0. A method
    // other than Euclid goes to the prime factors.
    solution.results.push_back(method == Method::Euclid ? euclid(first, second, solution)
                                                        : byFactors(first, second, solution));
    return solution;
}

Solution SolveLcmExactly(Wide first, Wide second, Method method) {
    Solution solution{{first, second}, {}, {}, Verdict::Failed, {}, std::nullopt, method};
    const Operand gcd = method == Method::Euclid ? euclid(first, second, solution)
                                                 : byFactors(first, second, solution);
    const Wide divisor = WideOf(solution.value(gcd));
    // The divisor is zero exactly when both numbers are. With one zero, as in 0 and 7, the divisor
    // is 7 and the multiple comes out as 0.
    if (divisor == 0) {
        solution.failure = Failure{Reason::GcdIsZero, Message::DivisionByZero};
        return solution;
    }
    // The magnitudes make the multiple non-negative whatever the signs: for −4 and 6 it is 24 : 2
    // = 12. For 32-bit boxes the product is at most 2⁶².
    const UnsignedWide product = Magnitude(first) * Magnitude(second);
    const auto multiple = static_cast<Wide>(product / static_cast<UnsignedWide>(divisor));
    solution.results.push_back(addStep(solution, StepKind::LeastMultiple, Formula::LeastMultiple,
                                       {inputAt(0), inputAt(1), gcd}, multiple));
    solution.verdict = Verdict::Value;
    return solution;
}

Solution SolveReductionExactly(Wide numerator, Wide denominator) {
    Solution solution{{numerator, denominator}, {}, {}, Verdict::Failed, {}, std::nullopt};
    if (denominator == 0) {
        solution.failure = Failure{Reason::DivisionByZero, Message::DivisionByZero, {}, {}, 1};
        return solution;
    }
    // The sign has to be moved first, because `reduce` expects a positive denominator; it also
    // sets the verdict.
    const auto [top, bottom] = normalised(numerator, denominator);
    reduce(top, bottom, solution);
    return solution;
}

Solution SolveFractionsExactly(FractionOperation operation, Wide a, Wide b, Wide c, Wide d) {
    Solution solution{{a, b, c, d}, {}, {}, Verdict::Failed, {}, std::nullopt};
    // `box` is the index among a, b, c, d, so 1 and 3 are the denominators and 2 is the second
    // numerator. The lambda returns a copy of the solution with the failure set.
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
    // Dividing by a zero fraction is the one case where a zero numerator fails.
    if (operation == FractionOperation::Divide && c == 0) {
        return failAt(2);
    }
    // From here both denominators are positive, which the common denominator and the final
    // reduction rely on.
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
        // Equal denominators skip these steps. For 1/4 + 1/6 the common denominator is 12, the
        // factors are 3 and 2, and the numerator is 3 + 2 = 5.
        if (d1 != d2) {
            denominator = LeastCommonMultiple(d1, d2);
            const Operand firstDenominator = keep(solution, d1);
            const Operand secondDenominator = keep(solution, d2);
            const Operand common =
                addStep(solution, StepKind::CommonDenominator, Formula::CommonDenominator,
                        {firstDenominator, secondDenominator}, denominator);
            const Wide firstFactor = denominator / d1;
            const Wide secondFactor = denominator / d2;
            addStep(solution, StepKind::AdditionalFactor, Formula::FirstFactor,
                    {common, firstDenominator}, firstFactor);
            addStep(solution, StepKind::AdditionalFactor, Formula::SecondFactor,
                    {common, secondDenominator}, secondFactor);
            first = n1 * firstFactor;
            second = n2 * secondFactor;
        }
        numerator = add ? first + second : first - second;
        addStep(solution, StepKind::Numerator,
                add ? Formula::SumNumerator : Formula::DifferenceNumerator,
                {keep(solution, first), keep(solution, second)}, numerator);
        break;
    }
    case FractionOperation::Multiply:
    case FractionOperation::Divide: {
        // Dividing is multiplying by the reciprocal.
        const auto [factorNumerator, factorDenominator] =
            operation == FractionOperation::Divide ? normalised(d2, n2) : std::pair{n2, d2};
        // The reciprocal was normalised again because a negative n2 would have become its
        // denominator: 1/2 : (−3/4) is 1/2 · (−4/3) = −4/6, which is then reduced to −2/3.
        numerator = n1 * factorNumerator;
        denominator = d1 * factorDenominator;
        addStep(solution, StepKind::Numerator, Formula::ProductNumerator,
                {keep(solution, n1), keep(solution, factorNumerator)}, numerator);
        addStep(solution, StepKind::Denominator, Formula::ProductDenominator,
                {keep(solution, d1), keep(solution, factorDenominator)}, denominator);
        break;
    }
    }
    // Every operation ends here, so 1/4 + 1/4 = 2/4 is given as 1/2, and a zero numerator as 0/1.
    reduce(numerator, denominator, solution);
    return solution;
}

} // namespace core::inline tasks
