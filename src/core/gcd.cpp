#include "core/gcd.h"

#include "core/error.h"
#include "core/integer_conversions.h"
#include "core/notation.h"
#include "core/shown_texts.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace core {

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

// A magnitude as the working writes it.
std::string magnitudeText(UnsignedWide value) {
    return IntegerToText(static_cast<Wide>(value));
}

// Euclid's algorithm on |first| and |second|, a line per division, ending at
// the greatest common divisor: the value the subtractions reach, since a run
// of subtractions of one value is a division with remainder.
Wide euclidWithWorking(Wide first, Wide second, Working* working) {
    UnsignedWide a = Magnitude(first);
    UnsignedWide b = Magnitude(second);
    const std::string gcdOfMagnitudes = notation::Gcd(magnitudeText(a), magnitudeText(b));
    if (first < 0 || second < 0) {
        AddLine(working, notation::Gcd(notation::Integer(first), notation::Integer(second)) +
                             " = " + gcdOfMagnitudes);
    }
    if (a == 0 || b == 0) {
        const UnsignedWide divisor = a | b;
        AddLine(working, gcdOfMagnitudes + " = " + magnitudeText(divisor));
        return static_cast<Wide>(divisor);
    }
    if (a < b) {
        std::swap(a, b);
    }
    for (;;) {
        const UnsignedWide quotient = a / b;
        const UnsignedWide remainder = a % b;
        std::string line = magnitudeText(a) + " = " + magnitudeText(quotient) +
                           std::string(notation::kTimes) + magnitudeText(b);
        if (remainder != 0) {
            line += std::string(notation::kPlus) + magnitudeText(remainder);
        }
        AddLine(working, std::move(line));
        if (remainder == 0) {
            break;
        }
        a = b;
        b = remainder;
    }
    AddLine(working, gcdOfMagnitudes + " = " + magnitudeText(b));
    return static_cast<Wide>(b);
}

} // namespace

Wide SubtractiveGcd(Wide first, Wide second, Working* working) {
    if (working != nullptr) {
        return euclidWithWorking(first, second, working);
    }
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

Wide LeastCommonMultiple(Wide first, Wide second, Working* working) {
    const Wide divisor = SubtractiveGcd(first, second, working);
    const std::string lcm = notation::Lcm(notation::Integer(first), notation::Integer(second));
    if (divisor == 0) {
        FailGcdIsZero(working, lcm,
                      notation::Gcd(notation::Integer(first), notation::Integer(second)));
    }
    const UnsignedWide product = Magnitude(first) * Magnitude(second);
    const auto multiple = static_cast<Wide>(product / static_cast<UnsignedWide>(divisor));
    if (working != nullptr) {
        // НСК(a; b) = a·b : НСД(a; b), with |a·b| when a factor is negative.
        std::string factors = notation::Integer(first) + std::string(notation::kTimes) +
                              notation::IntegerOperand(second);
        if (first < 0 || second < 0) {
            factors = "|" + factors + "|";
        }
        AddLine(working, lcm + " = " + factors + std::string(notation::kDivide) +
                             IntegerToText(divisor) + " = " + magnitudeText(product) +
                             std::string(notation::kDivide) + IntegerToText(divisor) + " = " +
                             IntegerToText(multiple));
    }
    return multiple;
}

} // namespace core
