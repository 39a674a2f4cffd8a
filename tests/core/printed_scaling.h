// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reading rules' scaling as the program first did it, kept as the
// reference the faster one must agree with bit for bit: the mantissa's exact
// digits printed with the exponent after them and read back by the C library,
// whose conversion rounds correctly. Its time grows with the square of the
// mantissa's digits.

#include "core/numbers/extended.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace test_reference {

inline core::Extended PrintedScale(core::Extended mantissa, std::int64_t exponent) {
    if (mantissa == 0 || exponent == 0) {
        return mantissa;
    }
    // 10^0 .. 10^27 are exact in the extended format (5^27 < 2^64).
    constexpr int kExactPowers = 28;
    if (exponent > -kExactPowers && exponent < kExactPowers) {
        core::Extended power = 1;
        for (std::int64_t i = 0; i < std::llabs(exponent); ++i) {
            power *= 10;
        }
        return exponent > 0 ? mantissa * power : mantissa / power;
    }
    constexpr std::int64_t kFarExponent = 20000;
    if (exponent > kFarExponent) {
        exponent = kFarExponent;
    } else if (exponent < -kFarExponent) {
        exponent = -kFarExponent;
    }
    // An integral extended value has at most 4933 digits.
    std::array<char, 5100> text{};
    const int length = std::snprintf(text.data(), text.size(), "%.0Lfe%lld", mantissa,
                                     static_cast<long long>(exponent));
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) {
        return HUGE_VALL;
    }
    const int savedErrno = errno;
    const core::Extended value = std::strtold(text.data(), nullptr);
    errno = savedErrno;
    return value;
}

} // namespace test_reference
