// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers/extended.h"

#include <cstdint>

namespace core::inline numbers {

// The value of mantissa × 10^exponent rounded once to the extended format, to
// nearest (ties to even), for a finite integral mantissa ≥ 0: a subnormal or
// zero below the format's range, an infinity past it. Time grows with the
// exponent's digits, not with the mantissa's. The reading rules scale the
// digits of a box by the power of ten its text says (real_reading.h).
Extended ScaleByPowerOfTen(Extended mantissa, std::int64_t exponent);

} // namespace core::inline numbers
