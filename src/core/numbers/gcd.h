// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers/wide.h"

namespace core::inline numbers {

// The greatest common divisor of |first| and |second|, never negative:
// gcd(n, 0) = gcd(0, n) = |n| and gcd(0, 0) = 0. For two positive numbers it
// is what subtracting the smaller from the larger until both are equal gives,
// with each run of subtractions of the same value taken as one remainder step,
// so it answers at once for any input. Exact for every operand above the most
// negative Wide (whose magnitude 2^127 has no Wide value). The steps of
// Euclid's algorithm that the working shows are SolveGcdExactly's
// (core/tasks/solution.h).
Wide SubtractiveGcd(Wide first, Wide second);

// The least common multiple |first * second| / SubtractiveGcd(first, second),
// exact and never negative; 0 when one operand is 0 and the other is not.
// Both 0 have no least common multiple, their greatest common divisor being
// 0: it gives 0 for them, and SolveLcmExactly fails for them. Exact while
// |first * second| is below 2^127, which holds for every product of two
// 64-bit values.
Wide LeastCommonMultiple(Wide first, Wide second);

} // namespace core::inline numbers
