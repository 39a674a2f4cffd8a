// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>

namespace core::inline numbers {

// The reading rules build each number in the 80-bit extended format: a 64-bit
// significand.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format");

using Extended = long double;

} // namespace core::inline numbers
