#pragma once

#include "core/wide.h"
#include "core/working.h"

namespace core {

// The greatest common divisor of |first| and |second|, never negative:
// gcd(n, 0) = gcd(0, n) = |n| and gcd(0, 0) = 0. For two positive numbers it
// is what subtracting the smaller from the larger until both are equal gives,
// with each run of subtractions of the same value taken as one remainder step,
// so it answers at once for any input. Exact for every operand above the most
// negative Wide (whose magnitude 2^127 has no Wide value). With `working`,
// writes the lines of Euclid's algorithm on the magnitudes ("1071 = 2·462 +
// 147", …, "147 = 7·21") ending at "НСД(1071; 462) = 21".
Wide SubtractiveGcd(Wide first, Wide second, Working* working = nullptr);

// The least common multiple |first * second| / SubtractiveGcd(first, second),
// exact and never negative; 0 when one operand is 0 and the other is not.
// Throws core::Error "Division by zero" when both are 0, whose greatest
// common divisor is 0. Exact while |first * second| is below 2^127, which
// holds for every product of two 64-bit values. With `working`, writes the
// greatest common divisor's working, then НСК(a; b) = a·b : НСД(a; b) with
// the numbers put in ("НСК(4; 6) = 4·6 : 2 = 24 : 2 = 12").
Wide LeastCommonMultiple(Wide first, Wide second, Working* working = nullptr);

} // namespace core
