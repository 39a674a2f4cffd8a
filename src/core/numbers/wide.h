// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core::inline numbers {

// The integer sections read 32-bit numbers but compute their products, sums
// and differences exactly. A sum of two products of 32-bit numbers can reach
// 2^63, one past the 64-bit range, so results are held in 128 bits.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UnsignedWide;

// |value| without overflow, also for the most negative Wide.
constexpr UnsignedWide Magnitude(Wide value) {
    return value < 0 ? UnsignedWide{0} - static_cast<UnsignedWide>(value)
                     : static_cast<UnsignedWide>(value);
}

} // namespace core::inline numbers
