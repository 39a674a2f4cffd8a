// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A task solved once, as values: the steps of its working in order, each
// with what it is, its formula in letters, the exact numbers put into it and
// its exact value; the verdict; the results; or why it failed. It holds no
// text: the notation at the edge (core/tasks/notation_writer.h) writes the
// answers, the working and the labels from it.

#include "core/numbers/failure.h"
#include "core/numbers/operation.h"
#include "core/numbers/real.h"
#include "core/numbers/wide.h"
#include "core/tasks/formulas.h"
#include "core/tasks/method.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace core::inline tasks {

// An exact value: a rational number, a root form (o + s·√r) : d, or an
// integer of the integer sections.
using Exact = std::variant<Real, Surd, Wide>;

// What a step computes. Its formula, and the order of the operands it
// takes, are its definition's (core/tasks/formulas.h), written there once.
enum class StepKind {
    // The quadratic a·x² + b·x + c = 0.
    Discriminant,
    DiscriminantRoot,
    OneRoot,
    FirstRoot,
    SecondRoot,
    // The incomplete form a·x² + b·x = 0, whose first root is 0.
    QuotientRoot,
    // The linear equation a·x = c.
    LinearRoot,
    // The system a₁x + b₁y = c₁, a₂x + b₂y = c₂.
    Determinant,
    FirstDeterminant,
    SecondDeterminant,
    UnknownX,
    UnknownY,
    // The calculator's operation on its numbers.
    Calculation, // a + b, a − b, a·b, a : b, √a of the first and second number
    // Euclid's algorithm on the magnitudes of two integers.
    Division,        // a = q·b + r, value r; a, b, q
    GreatestDivisor, // НСД(a; b); a, b as given
    LeastMultiple,   // НСК(a; b) = |a·b| : НСД(a; b); a, b, НСД(a; b)
    // A magnitude split into its prime factors, as the factor column does
    // it: each step divides by the least prime factor left, down to 1.
    PrimeFactor, // a : p; a, p
    // A fraction reduced, and the operations on two fractions, with the
    // signs moved to the numerators.
    CommonDenominator, // НСК(b; d); b, d
    AdditionalFactor,  // the factor of one fraction; the common denominator, its denominator
    Numerator,         // the numerator before reduction; the two numbers it combines
    Denominator,       // the denominator of a product before reduction; its two factors
    ReducingDivisor,   // НСД(|numerator|; denominator) used to reduce; those two
};

// Where an exact number of a solution is kept, so that no number is copied
// to be an operand or a result: one of the inputs, the value of a step, or
// one of the solution's other numbers (−b, a numerator on the common
// denominator, a result held as zero, …).
struct Operand {
    enum class From : std::uint8_t { Input, Step, Number };
    From from = From::Input;
    std::uint16_t index = 0;
};

struct Step {
    StepKind kind;
    std::string_view formula; // in letters, as the working writes it: LettersOf(definition)
    // The exact numbers the formula takes, in the order StepKind gives.
    std::array<Operand, 4> operands{};
    std::uint8_t operandCount = 0;
    Exact value;
    // Whether showing the value rounds it (15 significant digits cannot
    // write it exactly), so that where it is shown it is written with "≈" or
    // as a fraction.
    bool rounded = false;
    // The formula the step is worked by (core/tasks/formulas.h).
    Formula definition = Formula::Discriminant;
};

// What the steps come to.
enum class Verdict {
    Failed,     // the computation stopped; the solution's failure says why
    NoRoots,    // no number solves it
    OneRoot,    // one number, or one pair (x; y) of a system
    TwoRoots,   // two numbers
    Infinitely, // every number, or infinitely many pairs
    Value,      // one value: a calculation, НСД, НСК, a fraction
};

// A task solved: its exact inputs, its steps in order, its verdict and its
// results, or the failure that stopped it after its last step.
struct Solution {
    std::vector<Exact> inputs;
    std::vector<Step> steps;
    std::vector<Exact> numbers; // the other numbers its operands and results name
    Verdict verdict = Verdict::Failed;
    std::vector<Operand> results;
    std::optional<Failure> failure;
    // The method it was solved by, which its working follows; Default for a
    // task the school solves one way.
    Method method = Method::Default;

    // The step of `kind`, or null.
    const Step* step(StepKind kind) const;
    // The number `where` names.
    const Exact& value(Operand where) const;
    // The `i`th operand of `step`, and the `i`th result.
    const Exact& operand(const Step& step, std::size_t i) const { return value(step.operands[i]); }
    const Exact& result(std::size_t i) const { return value(results[i]); }
};

// Whether showing `value` rounds it; an integer never needs rounding.
bool NeedsRounding(const Exact& value);

// A value known to be a rational number, or an integer.
const Real& RealOf(const Exact& value);
Wide WideOf(const Exact& value);

// Solves a·x² + b·x + c = 0 exactly. The discriminant D = b² − 4ac is exact,
// so its sign gives the verdict of the equation as typed; it must lie within
// the double range. A teacher checks a ≠ 0 first: with a = 0 the equation is
// not quadratic, and it fails before any step with the message the division
// by 2a would give. The results are the roots, x or x₁ and x₂. Never throws.
Solution SolveQuadraticExactly(const Real& a, const Real& b, const Real& c);

// What a step's formula names: "D" of "D = b² − 4ac".
std::string_view NameOf(const Step& step);

// Solves a·x² + b·x = 0, that is x(a·x + b) = 0, exactly: not quadratic for
// a = 0, failing with the message the division by a would give; else the
// roots 0 and x₂ = −b : a (the QuotientRoot step), one root 0 counted twice
// when b = 0. Its results are x₁ and x₂.
Solution SolveIncompleteExactly(const Real& a, const Real& b);

// The range rule, the same for every section: `value` must lie within
// `format`'s range. Past it the solution fails as too large, with the
// overflow message, and this returns false.
bool WithinRange(const Real& value, Format format, Solution& solution);

// Solves a·x = c exactly: every number when a and c are both zero, none when
// only a is, else the one root x = c : a, which must lie within the double
// range; its result is x as the section holds it (0 when nonzero but below
// that range).
Solution SolveLinearExactly(const Real& a, const Real& c);

// The calculator's operation on a and b (the square root on a alone), exact:
// the sum, difference and product within the extended range (a result below
// it is held as zero), the quotient of two numbers of the double range,
// which always fits the extended one, failing for a zero divisor, and the
// square root, failing for a negative number. Its result is the value as
// the calculator holds it.
Solution SolveCalculationExactly(core::Operation operation, const Real& a, const Real& b);

// The greatest common divisor of |first| and |second|, then the
// GreatestDivisor step; its result is НСД. By Euclid's algorithm, a
// Division step for each division with remainder (none when one of them is
// zero); by Factorisation (or ThroughGcd), the PrimeFactor steps of
// |first|, then of |second|, each run ending at 1 (none for 0 or 1, and
// none at all when one of them is zero, whose НСД is the other).
Solution SolveGcdExactly(Wide first, Wide second, Method method = Method::Euclid);

// The least common multiple |first·second| : НСД(first; second): the
// greatest common divisor's steps by `method`, then the LeastMultiple step;
// it fails when both are zero, whose НСД is zero. Its result is НСК.
Solution SolveLcmExactly(Wide first, Wide second, Method method = Method::Euclid);

// numerator/denominator in lowest terms, the sign on the numerator: fails
// for a zero denominator (its box is the second); 0/1 for a zero numerator;
// else the ReducingDivisor step, unless the denominator is ±1. Its results
// are the reduced numerator and denominator.
Solution SolveReductionExactly(Wide numerator, Wide denominator);

// The operations on two fractions.
enum class FractionOperation { Add, Subtract, Multiply, Divide };

// The operation on a/b and c/d as the fifth and sixth grades work it: the
// signs moved to the numerators; a sum or difference over the least common
// denominator (the CommonDenominator and AdditionalFactor steps, unless the
// denominators are equal) and its Numerator; a product, or a quotient as the
// product by the reciprocal, with its Numerator and Denominator; then the
// fraction reduced as SolveReductionExactly does. It fails for a zero
// denominator, and a quotient for a zero numerator of the divisor, naming
// the box. Its results are the reduced numerator and denominator.
Solution SolveFractionsExactly(FractionOperation operation, Wide a, Wide b, Wide c, Wide d);

// Solves the system exactly. It is singular when Δ = a₁b₂ − a₂b₁ = 0: with
// its four coefficients all zero it has infinitely many solutions when c₁
// and c₂ are both zero and none otherwise; any other singular system has
// infinitely many exactly when Δ₁ and Δ₂ are both zero, and none otherwise.
// A regular system is solved by Cramer's rule: Δ, Δ₁, Δ₂, x and y must each
// lie within the double range. Its results are x and y as the section holds
// them (0 when nonzero but below that range); x alone when y is past it.
Solution SolveSystemExactly(const Real& a1, const Real& b1, const Real& c1, const Real& a2,
                            const Real& b2, const Real& c2);

} // namespace core::inline tasks
