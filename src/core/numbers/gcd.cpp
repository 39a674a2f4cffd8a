// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/gcd.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace core::inline numbers {

namespace {

// Subtracts the smaller number from the larger until both are equal. A run of
// subtractions of the same value ends on the first value in (0, smaller], which
// is one remainder step: larger - 1 mod smaller, plus 1.
template <typename Unsigned> Unsigned subtractUntilEqual(Unsigned first, Unsigned second) {
    while (first != second) {
        if (second < first) {
            first = (first - 1) % second + 1;
        } else {
            second = (second - 1) % first + 1;
        }
    }
    return first;
}

} // namespace

Wide SubtractiveGcd(Wide first, Wide second) {
    const UnsignedWide a = Magnitude(first);
    const UnsignedWide b = Magnitude(second);
    if (a == 0 || b == 0) {
        return static_cast<Wide>(a | b);
    }
    // Every value the sections produce fits 64 bits, where division is cheap.
    constexpr UnsignedWide kNarrow = std::numeric_limits<std::uint64_t>::max();
    if (a <= kNarrow && b <= kNarrow) {
        return static_cast<Wide>(
            subtractUntilEqual(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)));
    }
    return static_cast<Wide>(subtractUntilEqual(a, b));
}

Wide LeastCommonMultiple(Wide first, Wide second) {
    const Wide divisor = SubtractiveGcd(first, second);
    if (divisor == 0) {
        return 0;
    }
    const UnsignedWide product = Magnitude(first) * Magnitude(second);
    return static_cast<Wide>(product / static_cast<UnsignedWide>(divisor));
}

} // namespace core::inline numbers
