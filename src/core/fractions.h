#pragma once

#include "core/wide.h"

#include <cstdint>

namespace core {

// A fraction as the integer sections show it: numerator over denominator.
struct Fraction {
    Wide numerator = 0;
    Wide denominator = 1;

    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The fraction numerator / denominator in lowest terms: both parts divided by
// their SubtractiveGcd, the sign on the numerator and the denominator positive
// (-4/6 and 4/-6 give -2/3); 0 over any nonzero denominator gives 0/1. An
// improper fraction stays improper. Throws core::Error "Division by zero" when
// the denominator is 0. Both parts must lie above the most negative Wide.
Fraction ReduceFraction(Wide numerator, Wide denominator);

// The four operations on a/b and c/d, formed exactly (never wrapped) and
// reduced with ReduceFraction:
//   AddFractions       (a*d + b*c) / (b*d)
//   SubtractFractions  (a*d - b*c) / (b*d)
//   MultiplyFractions  (a*c) / (b*d)
//   DivideFractions    (a*d) / (b*c)
// Each throws core::Error "Division by zero" when b or d is 0, and
// DivideFractions also when c is 0.
Fraction AddFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
Fraction SubtractFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
Fraction MultiplyFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
Fraction DivideFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);

} // namespace core
