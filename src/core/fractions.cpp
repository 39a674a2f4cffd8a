#include "core/fractions.h"

#include "core/error.h"
#include "core/gcd.h"

namespace core {

Fraction ReduceFraction(Wide numerator, Wide denominator) {
    if (denominator == 0) {
        throw Error(message::kDivisionByZero);
    }
    if (numerator == 0) {
        return {0, 1};
    }
    const Wide g = SubtractiveGcd(numerator, denominator);
    const Wide reducedNumerator = numerator / g;
    const Wide reducedDenominator = denominator / g;
    if (reducedDenominator < 0) {
        return {-reducedNumerator, -reducedDenominator};
    }
    return {reducedNumerator, reducedDenominator};
}

namespace {

// Reduces the exact result of an operation on a/b and c/d. Both operand
// denominators must be nonzero; a zero numerator of the divisor leaves D = 0,
// which ReduceFraction reports.
Fraction reduceResult(std::int32_t b, std::int32_t d, Wide numerator, Wide denominator) {
    if (b == 0 || d == 0) {
        throw Error(message::kDivisionByZero);
    }
    return ReduceFraction(numerator, denominator);
}

} // namespace

Fraction AddFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return reduceResult(b, d, Wide{a} * d + Wide{b} * c, Wide{b} * d);
}

Fraction SubtractFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return reduceResult(b, d, Wide{a} * d - Wide{b} * c, Wide{b} * d);
}

Fraction MultiplyFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return reduceResult(b, d, Wide{a} * c, Wide{b} * d);
}

Fraction DivideFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return reduceResult(b, d, Wide{a} * d, Wide{b} * c);
}

} // namespace core
