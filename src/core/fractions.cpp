/*
 * Solves each fraction task exactly first, then hands the solution to Notation, which takes the
 * optional working and returns the Fraction. The four named operations share one helper and differ
 * only in the enumerator they pass.
 */
#include "core/fractions.h"

#include "core/notation_writer.h"

namespace core {

Fraction ReduceFraction(Wide numerator, Wide denominator, Working* working) {
    return Notation(U'.').WriteReduction(SolveReductionExactly(numerator, denominator), working);
}

namespace {

// The operands go on unmultiplied: with all four at −2147483648, a*d + b*c is 2^63, one past the
// signed 64-bit range.
Fraction compute(FractionOperation operation, std::int32_t a, std::int32_t b, std::int32_t c,
                 std::int32_t d, Working* working) {
    return Notation(U'.').WriteFractions(operation, SolveFractionsExactly(operation, a, b, c, d),
                                         working);
}

} // namespace

Fraction AddFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                      Working* working) {
    return compute(FractionOperation::Add, a, b, c, d, working);
}

Fraction SubtractFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                           Working* working) {
    return compute(FractionOperation::Subtract, a, b, c, d, working);
}

Fraction MultiplyFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                           Working* working) {
    return compute(FractionOperation::Multiply, a, b, c, d, working);
}

// The divisor is passed as given, not inverted: 1/2 : 3/4 goes in as 1, 2, 3, 4.
Fraction DivideFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                         Working* working) {
    return compute(FractionOperation::Divide, a, b, c, d, working);
}

} // namespace core
