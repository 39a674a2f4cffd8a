#pragma once

#include <limits>

namespace core {

// The program computes in the 80-bit extended format: a 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format");

using Extended = long double;

// Checked extended arithmetic, rounded to nearest. Each operation looks at its
// result and throws core::Error with the matching message instead of letting a
// NaN or an infinity through:
//   "Floating point overflow"          a finite computation gave an infinity
//   "Floating point division by zero"  a nonzero number divided by zero
//   "Invalid floating point operation" 0/0, or the square root of a negative
// Results below the extended range become denormals or zero without error.
Extended checkedAdd(Extended a, Extended b);
Extended checkedSubtract(Extended a, Extended b);
Extended checkedMultiply(Extended a, Extended b);
Extended checkedDivide(Extended a, Extended b);
Extended checkedSqrt(Extended a);

// Stores an extended value into a double, rounded to nearest. A magnitude that
// rounds past the double range throws "Floating point overflow"; one below it
// becomes a denormal or zero.
double storeDouble(Extended value);

} // namespace core
