#include "core/fractions.h"

#include "core/error.h"
#include "core/gcd.h"
#include "core/integer_conversions.h"

#include <string>

namespace core {

namespace {

// A number put into a formula: in brackets when negative.
std::string factor(Wide value) {
    return value < 0 ? "(" + IntegerToText(value) + ")" : IntegerToText(value);
}

// numerator/denominator as a line writes it: "2/3", "2/(-3)".
std::string fractionText(Wide numerator, Wide denominator) {
    return IntegerToText(numerator) + "/" + factor(denominator);
}

// A fraction after an operation sign: in brackets when either part is
// negative.
std::string operandText(Wide numerator, Wide denominator) {
    const std::string text = fractionText(numerator, denominator);
    return numerator < 0 || denominator < 0 ? "(" + text + ")" : text;
}

// The last line of a reduction: the reduced parts, with the sign moved to the
// numerator when the denominator came out negative.
std::string reducedText(Wide numerator, Wide denominator) {
    std::string text = fractionText(numerator, denominator);
    if (denominator < 0) {
        text += " = " + fractionText(-numerator, -denominator);
    }
    return text;
}

} // namespace

Fraction ReduceFraction(Wide numerator, Wide denominator, Working* working) {
    if (denominator == 0) {
        Fail(working, "знаменник = 0", reason::kDivisionByZero, message::kDivisionByZero);
    }
    if (numerator == 0) {
        AddLine(working, fractionText(0, denominator) + " = 0/1");
        return {0, 1};
    }
    const Wide g = SubtractiveGcd(numerator, denominator);
    const Wide reducedNumerator = numerator / g;
    const Wide reducedDenominator = denominator / g;
    if (working != nullptr) {
        AddLine(working, "НСД(" + IntegerToText(numerator) + ", " + IntegerToText(denominator) +
                             ") = " + IntegerToText(g));
        if (g == 1) {
            AddLine(working, "дріб нескоротний: " + reducedText(numerator, denominator));
        } else {
            AddLine(working, fractionText(numerator, denominator) + " = (" + factor(numerator) +
                                 " : " + IntegerToText(g) + ")/(" + factor(denominator) + " : " +
                                 IntegerToText(g) +
                                 ") = " + reducedText(reducedNumerator, reducedDenominator));
        }
    }
    if (reducedDenominator < 0) {
        return {-reducedNumerator, -reducedDenominator};
    }
    return {reducedNumerator, reducedDenominator};
}

namespace {

enum class FractionOperation { Add, Subtract, Multiply, Divide };

// The operation on a/b and c/d: its exact result reduced with ReduceFraction.
// Both operand denominators must be nonzero, and so must the divisor's
// numerator.
Fraction compute(FractionOperation operation, std::int32_t a, std::int32_t b, std::int32_t c,
                 std::int32_t d, Working* working) {
    if (b == 0) {
        Fail(working, "знаменник першого дробу = 0", reason::kDivisionByZero,
             message::kDivisionByZero);
    }
    if (d == 0) {
        Fail(working, "знаменник другого дробу = 0", reason::kDivisionByZero,
             message::kDivisionByZero);
    }
    Wide numerator = 0;
    Wide denominator = 0;
    switch (operation) {
    case FractionOperation::Add:
        numerator = Wide{a} * d + Wide{b} * c;
        denominator = Wide{b} * d;
        break;
    case FractionOperation::Subtract:
        numerator = Wide{a} * d - Wide{b} * c;
        denominator = Wide{b} * d;
        break;
    case FractionOperation::Multiply:
        numerator = Wide{a} * c;
        denominator = Wide{b} * d;
        break;
    case FractionOperation::Divide:
        numerator = Wide{a} * d;
        denominator = Wide{b} * c;
        break;
    }
    if (working == nullptr) {
        return ReduceFraction(numerator, denominator);
    }

    static constexpr const char* kSigns[] = {" + ", " − ", " · ", " : "};
    const std::string expression =
        fractionText(a, b) + kSigns[static_cast<int>(operation)] + operandText(c, d);
    switch (operation) {
    case FractionOperation::Add:
    case FractionOperation::Subtract:
        AddLine(working, "спільний знаменник: " + factor(b) + "·" + factor(d) + " = " +
                             IntegerToText(denominator));
        AddLine(working, "чисельник: " + factor(a) + "·" + factor(d) +
                             kSigns[static_cast<int>(operation)] + factor(b) + "·" + factor(c) +
                             " = " + IntegerToText(numerator));
        break;
    case FractionOperation::Multiply:
        AddLine(working,
                "чисельник: " + factor(a) + "·" + factor(c) + " = " + IntegerToText(numerator));
        AddLine(working,
                "знаменник: " + factor(b) + "·" + factor(d) + " = " + IntegerToText(denominator));
        break;
    case FractionOperation::Divide:
        if (c == 0) {
            Fail(working, "чисельник другого дробу = 0", reason::kDivisionByZero,
                 message::kDivisionByZero);
        }
        AddLine(working, expression + " = " + fractionText(a, b) + " · " + operandText(d, c));
        AddLine(working,
                "чисельник: " + factor(a) + "·" + factor(d) + " = " + IntegerToText(numerator));
        AddLine(working,
                "знаменник: " + factor(b) + "·" + factor(c) + " = " + IntegerToText(denominator));
        break;
    }
    AddLine(working, expression + " = " + fractionText(numerator, denominator));
    return ReduceFraction(numerator, denominator, working);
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

Fraction DivideFractions(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                         Working* working) {
    return compute(FractionOperation::Divide, a, b, c, d, working);
}

} // namespace core
