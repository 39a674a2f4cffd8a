// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a remark of «Перевір себе» says about a pupil's line: the kinds of
// fault the check finds, and the common mistakes it names. A common mistake
// is declared beside the formula it varies (core/tasks/formulas.h), so the
// enum lives with the tasks and the check reads it from here.

namespace core::inline tasks {

enum class Mistake {
    None,
    // The line could not be read; `stoppedAt` says where.
    NotRead,
    // An "=" does not hold: "25 − 24 ≠ 2".
    EqualityFails,
    // A value after "≈" is not the value before it rounded to its digits.
    RoundingWrong,
    // A named quantity has another value than the solution's.
    ValueWrong,
    // The line names something the task does not have (Δ in a quadratic).
    NotInTask,
    // A formula that has no value (a division by zero).
    NoValue,
    // Said there are no roots, or infinitely many, when that is not so.
    CountWrong,
    // The common mistakes, each named.
    DiscriminantSign,    // b² + 4ac, or −b² in D
    DenominatorA,        // a in place of 2a under a root
    RootSigns,           // −b forgotten: the roots' signs swapped
    DenominatorsAdded,   // a/b + c/d = (a + c)/(b + d)
    NotReduced,          // a fraction given as the answer can still be reduced
    NotGreatestDivisor,  // reduced by a common divisor that is not НСД
    GcdLcmMixed,         // НСД and НСК mixed up
    DeterminantsSwapped, // Δ₁ and Δ₂ swapped
    SignLost,            // a sign lost squaring or subtracting a negative number
    QuotientInverted,    // c : a in place of a : c, or the reverse
    FromWrongStep,       // right from a wrong value of an earlier line (a wrong D)
    NothingStated,       // the line states nothing: "5" alone, with nothing it equals
    RootLost,            // a step that loses a root: x² = 5x, then x = 5
    SignNotChanged,      // a term moved across "=" without its sign changed
    AnswerSwapped,       // x and y swapped in the answer: (1; 2) for (2; 1)
    RootMissing,         // the answer leaves out a root of the equation
    RootExtra,           // the answer gives a number that is not a root
    DivisorSign,         // divided by the coefficient without its sign: −2x = 6, x = 3
    DifferenceSwapped,   // the terms of a difference swapped: 1 − 6 in place of 6 − 1
    OneSideMultiplied,   // an equation multiplied or divided on one side, or in one term only
    VietaSign,           // x₁ + x₂ = p in place of −p in Vieta's theorem
    LineTooLong,         // a line past what the check reads: «рядок задовгий»
    // The common mistakes of the linear and quadratic equations and of the
    // systems, by their methods.
    BracketsSign,            // −(5 − 2x) opened as −5 − 2x: a sign in the brackets kept
    NegativeRootForgotten,   // x² = 4, then x = 2 alone
    NegativeUnderRoot,       // x² = −4, then x = ±2
    HalfDiscriminantFormula, // D₁ = b² − ac, or x = (−k ± √D₁) : (2a)
    VietaProductSign,        // x₁·x₂ = −q in place of q in Vieta's theorem
    VietaNotReduced,         // Vieta's theorem on ax² + bx + c with a ≠ 1: x₁ + x₂ = −b
    FactorRootSign,          // (x − 2)(x − 4) = 0, then x = −2 або x = −4
    SubtractedNotDivided,    // 2x = 6, then x = 6 − 2
    SubstitutedIntoSame,     // an unknown expressed and put back into its own equation
    AddedNotSubtracted,      // added where subtracting drops an unknown, or the reverse
    DiscriminantNotRooted,   // x₁ = (−b − D) : (2a): D in place of √D
    // The reduction of fractions, the operations on two fractions, НСД and НСК.
    FactorNotPrime,   // a prime factorisation with a factor that is not prime: 12 = 4·3
    GcdHighestPowers, // НСД with the common factors at their highest powers
    LcmLowestPowers,  // НСК with each factor at its lowest power
    WholePartLost,    // the whole part of a mixed number left out: 2 1/3 + 1 1/4 = 7/12
    WholePartApart,   // a mixed number multiplied part by part: 2 1/3 · 3 = 6 1/3
    WrongReciprocal,  // a division with the dividend turned over in place of the divisor
    CancelledInSum,   // a numerator cancelled with a denominator across a sum
    FactorOnOneTerm,  // the additional factor on the numerator only, or the denominator only
    NotCommonDivisor, // reduced by a number that does not divide both terms
};

} // namespace core::inline tasks
