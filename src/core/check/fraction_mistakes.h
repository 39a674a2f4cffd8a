// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The common mistakes of the fractions, their reduction, НСД and НСК, each a
// rule that a pupil's wrong value matches: the variant of the step it names
// worked out on the task's own numbers. The check tries them in the order of
// core/check/mistakes.cpp.

#include "core/check/mistakes.h"
#include "core/expression/tree.h"

#include <optional>

namespace core::inline check {

// НСД with the common prime factors at their highest powers; НСК with each
// prime factor at its lowest power (where it is not НСД or НСК mixed up).
bool GcdHighestPowers(const WrongStep& step);
bool LcmLowestPowers(const WrongStep& step);

// A quotient of two fractions with the dividend turned over in place of the
// divisor.
bool WrongReciprocal(const WrongStep& step);

// A sum or difference brought to the common denominator with the additional
// factor put on the numerator only or on the denominator only, in one
// fraction or both.
bool FactorOnOneTerm(const WrongStep& step);

// A sum or difference cancelled as a product is: a numerator with the other
// denominator, the two numerators or the two denominators.
bool CancelledInSum(const WrongStep& step);

// An improper fraction taken as a mixed number and multiplied (or divided)
// part by part: 2 1/3 · 3 = 6 1/3; or with its whole part left out.
bool WholePartApart(const WrongStep& step);
bool WholePartLost(const WrongStep& step);

// A fraction reduced by a number that divides one of its terms only, the
// other divided with its remainder dropped: 12/18 = 3/4.
bool NotCommonDivisor(const WrongStep& step);

// Whether the node ends a true factorisation of one of the НСД or НСК task's
// numbers into a product with a factor that is not prime ("12 = 4·3"): the
// node is a product of whole numbers and their powers, or one power.
bool FactorNotPrime(Task task, std::span<const Real> reals, const expression::Tree& tree,
                    expression::Index node, const Value& value);

} // namespace core::inline check
