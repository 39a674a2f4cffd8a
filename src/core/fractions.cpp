#include "core/fractions.h"

#include "core/error.h"
#include "core/gcd.h"
#include "core/integer_conversions.h"
#include "core/notation.h"
#include "core/shown_texts.h"

#include <string>

namespace core {

namespace {

using notation::FractionOf;
using notation::FractionOperand;
using notation::Integer;
using notation::IntegerOperand;

// numerator/denominator with the sign on the numerator and the denominator
// positive, as a fraction is written from its first line on.
struct Signs {
    Wide numerator;
    Wide denominator;
};

Signs normalised(Wide numerator, Wide denominator) {
    return denominator < 0 ? Signs{-numerator, -denominator} : Signs{numerator, denominator};
}

// A fraction after "+" or "−": in brackets when negative.
std::string addend(Wide numerator, Wide denominator) {
    const std::string text = FractionOf(numerator, denominator);
    return numerator < 0 || denominator < 0 ? notation::Bracketed(text) : text;
}

// The reduction of numerator/denominator, denominator positive, by their
// greatest common divisor: "12/18 = (12 : 6)/(18 : 6) = 2/3", "−4/6 =
// −(4 : 2)/(6 : 2) = −2/3", a whole result as a whole number.
void writeReduction(Wide numerator, Wide denominator, Working* working) {
    const std::string fraction = FractionOf(numerator, denominator);
    if (numerator == 0) {
        AddLine(working, fraction + " = 0");
        return;
    }
    if (denominator == 1) {
        AddLine(working, fraction + " = " + Integer(numerator));
        return;
    }
    const Wide magnitude = numerator < 0 ? -numerator : numerator;
    const Wide g = SubtractiveGcd(magnitude, denominator);
    AddLine(working, notation::Gcd(Integer(magnitude), Integer(denominator)) + " = " + Integer(g));
    if (g == 1) {
        AddLine(working, "дріб нескоротний: " + fraction);
        return;
    }
    const std::string by = std::string(notation::kDivide) + Integer(g);
    const Wide reducedNumerator = numerator / g;
    const Wide reducedDenominator = denominator / g;
    AddLine(working,
            fraction + " = " + (numerator < 0 ? std::string(notation::kMinus) : "") + "(" +
                Integer(magnitude) + by + ")/(" + Integer(denominator) + by + ") = " +
                (reducedDenominator == 1 ? Integer(reducedNumerator)
                                         : FractionOf(reducedNumerator, reducedDenominator)));
}

} // namespace

Fraction ReduceFraction(Wide numerator, Wide denominator, Working* working) {
    if (denominator == 0) {
        Fail(working, "знаменник = 0", Reason::DivisionByZero, Message::DivisionByZero);
    }
    if (working != nullptr) {
        const Signs fraction = normalised(numerator, denominator);
        if (numerator == 0) {
            AddLine(working, FractionOf(numerator, denominator) + " = 0");
        } else {
            if (denominator < 0) {
                AddLine(working, FractionOf(numerator, denominator) + " = " +
                                     FractionOf(fraction.numerator, fraction.denominator));
            }
            writeReduction(fraction.numerator, fraction.denominator, working);
        }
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

enum class FractionOperation { Add, Subtract, Multiply, Divide };

// "a/b + c/d", "(a/b)·(c/d)": the operation on two fractions as a line
// writes it, a fraction beside "·" or ":" in brackets.
std::string expressionOf(FractionOperation operation, Signs first, Signs second) {
    switch (operation) {
    case FractionOperation::Add:
    case FractionOperation::Subtract:
        return FractionOf(first.numerator, first.denominator) +
               std::string(operation == FractionOperation::Add ? notation::kPlus
                                                               : notation::kMinusSign) +
               addend(second.numerator, second.denominator);
    case FractionOperation::Multiply:
    case FractionOperation::Divide:
        break;
    }
    return FractionOperand(first.numerator, first.denominator) +
           std::string(operation == FractionOperation::Multiply ? notation::kTimes
                                                                : notation::kDivide) +
           FractionOperand(second.numerator, second.denominator);
}

// The working of the operation on a/b and c/d, as the fifth and sixth grades
// write it: the signs put on the numerators, a sum or difference over the
// least common denominator with the additional factors, a product or
// quotient of numerators and denominators, and the reduction at the end.
void writeOperation(FractionOperation operation, std::int32_t a, std::int32_t b, std::int32_t c,
                    std::int32_t d, Working* working) {
    const Signs first = normalised(a, b);
    const Signs second = normalised(c, d);
    std::string expression = expressionOf(operation, first, second);
    if (b < 0 || d < 0) {
        AddLine(working, expressionOf(operation, {a, b}, {c, d}) + " = " + expression);
    }
    const bool add = operation == FractionOperation::Add;
    Wide numerator = 0;
    Wide denominator = 0;
    switch (operation) {
    case FractionOperation::Add:
    case FractionOperation::Subtract: {
        const std::string_view sign = add ? notation::kPlus : notation::kMinusSign;
        if (first.denominator == second.denominator) {
            denominator = first.denominator;
            numerator =
                add ? first.numerator + second.numerator : first.numerator - second.numerator;
            expression += " = (" + Integer(first.numerator) + std::string(sign) +
                          IntegerOperand(second.numerator) + ")/" + Integer(denominator);
            break;
        }
        const Wide common = LeastCommonMultiple(first.denominator, second.denominator);
        const Wide firstFactor = common / first.denominator;
        const Wide secondFactor = common / second.denominator;
        AddLine(working,
                "спільний знаменник: " +
                    notation::Lcm(Integer(first.denominator), Integer(second.denominator)) + " = " +
                    Integer(common));
        AddLine(working, "додаткові множники: " + Integer(common) + std::string(notation::kDivide) +
                             Integer(first.denominator) + " = " + Integer(firstFactor) +
                             std::string(notation::kSeparator) + Integer(common) +
                             std::string(notation::kDivide) + Integer(second.denominator) + " = " +
                             Integer(secondFactor));
        const Wide firstNumerator = first.numerator * firstFactor;
        const Wide secondNumerator = second.numerator * secondFactor;
        denominator = common;
        numerator = add ? firstNumerator + secondNumerator : firstNumerator - secondNumerator;
        expression += " = " + FractionOf(firstNumerator, common) + std::string(sign) +
                      addend(secondNumerator, common);
        break;
    }
    case FractionOperation::Multiply:
    case FractionOperation::Divide: {
        Signs factor = second;
        if (operation == FractionOperation::Divide) {
            // Dividing is multiplying by the reciprocal.
            factor = normalised(second.denominator, second.numerator);
            expression += " = " + FractionOperand(first.numerator, first.denominator) +
                          std::string(notation::kTimes) +
                          FractionOperand(factor.numerator, factor.denominator);
        }
        numerator = first.numerator * factor.numerator;
        denominator = first.denominator * factor.denominator;
        expression += " = (" + Integer(first.numerator) + std::string(notation::kTimes) +
                      IntegerOperand(factor.numerator) + ")/(" + Integer(first.denominator) +
                      std::string(notation::kTimes) + Integer(factor.denominator) + ")";
        break;
    }
    }
    AddLine(working, expression + " = " + FractionOf(numerator, denominator));
    writeReduction(numerator, denominator, working);
}

// The operation on a/b and c/d: its exact result reduced with ReduceFraction.
// Both operand denominators must be nonzero, and so must the divisor's
// numerator.
Fraction compute(FractionOperation operation, std::int32_t a, std::int32_t b, std::int32_t c,
                 std::int32_t d, Working* working) {
    if (b == 0) {
        Fail(working, "знаменник першого дробу = 0", Reason::DivisionByZero,
             Message::DivisionByZero);
    }
    if (d == 0) {
        Fail(working, "знаменник другого дробу = 0", Reason::DivisionByZero,
             Message::DivisionByZero);
    }
    if (operation == FractionOperation::Divide && c == 0) {
        Fail(working, "чисельник другого дробу = 0", Reason::DivisionByZero,
             Message::DivisionByZero);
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
    if (working != nullptr) {
        writeOperation(operation, a, b, c, d, working);
    }
    return ReduceFraction(numerator, denominator);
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
