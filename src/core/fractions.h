#pragma once

#include "core/wide.h"
#include "core/working.h"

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
// With `working`, writes the sign moved to the numerator, НСД of numerator and
// denominator and the division of both by it ("12/18 = (12 : 6)/(18 : 6) =
// 2/3"), a whole result as a whole number.
Fraction ReduceFraction(Wide numerator, Wide denominator, Working* working = nullptr);

// The four operations on a/b and c/d, formed exactly (never wrapped) and
// reduced with ReduceFraction:
//   AddFractions       (a*d + b*c) / (b*d)
//   SubtractFractions  (a*d - b*c) / (b*d)
//   MultiplyFractions  (a*c) / (b*d)
//   DivideFractions    (a*d) / (b*c)
// Each throws core::Error "Division by zero" when b or d is 0, and
// DivideFractions also when c is 0. Given a working, each writes into it, as
// the fifth and sixth grades do, the signs moved to the numerators, for a sum
// or difference the least common denominator НСК(b; d) with the additional
// factors, for a product or quotient the numerators and denominators
// multiplied (a quotient as the product by the reciprocal), the fraction they
// make and its reduction by the НСД.
Fraction AddFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                      Working* working = nullptr);
Fraction SubtractFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                           Working* working = nullptr);
Fraction MultiplyFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                           Working* working = nullptr);
Fraction DivideFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                         Working* working = nullptr);

} // namespace core
