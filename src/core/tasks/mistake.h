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
};

} // namespace core::inline tasks
