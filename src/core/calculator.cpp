#include "core/calculator.h"

#include "core/error.h"
#include "core/notation.h"
#include "core/real_reading.h"
#include "core/real_showing.h"
#include "core/shown_texts.h"

#include <utility>

namespace core {

namespace {

using notation::Chain;
using notation::Factor;
using notation::Number;

// The names of the two boxes in a reason line.
constexpr std::string_view kFirstBox = "перше число";
constexpr std::string_view kSecondBox = "друге число";

std::string_view sign(Operation operation) {
    switch (operation) {
    case Operation::Sum:
        return notation::kPlus;
    case Operation::Difference:
        return notation::kMinusSign;
    case Operation::Product:
        return notation::kTimes;
    default:
        return notation::kDivide;
    }
}

// "a + b", "a·b", "a : b" with the numbers put in: the first as it is, the
// second in brackets when negative. Numbers shown rounded that would not
// give `result` at face value (a difference of nearly equal numbers) are
// written in full instead, as typed: they have a finite decimal form. The
// check is made only for a kept working.
notation::Term formulaOf(Operation operation, const Real& a, const Real& b, const Real& result,
                         char32_t decimalSymbol, const Working* working) {
    const Shown first = Show(a, decimalSymbol);
    const Shown second = Show(b, decimalSymbol);
    notation::Term formula = Number(first) + sign(operation) + Factor(second);
    if (!formula.rounded || working == nullptr) {
        return formula;
    }
    const Real x = notation::ShownValue(first);
    const Real y = notation::ShownValue(second);
    const Real fromShown = operation == Operation::Sum          ? Real(x + y)
                           : operation == Operation::Difference ? Real(x - y)
                           : operation == Operation::Product    ? Real(x * y)
                                                                : Real(x / y);
    if (notation::Holds(fromShown, result)) {
        return formula;
    }
    return Number(ShowInFull(a, decimalSymbol)) + sign(operation) +
           Factor(ShowInFull(b, decimalSymbol));
}

} // namespace

std::string Calculate(Operation operation, std::string_view first, std::string_view second,
                      char32_t decimalSymbol, Working* working) {
    // Each number is read before the next box is; the quotient of two
    // numbers of the double range always fits the extended one.
    const Format format = operation == Operation::Quotient || operation == Operation::SquareRoot
                              ? Format::Double
                              : Format::Extended;
    const Real a = ReadReal(first, decimalSymbol, format, working, kFirstBox);
    const Real b = operation == Operation::SquareRoot
                       ? Real(0)
                       : ReadReal(second, decimalSymbol, format, working, kSecondBox);
    return Calculate(operation, a, b, decimalSymbol, working);
}

std::string Calculate(Operation operation, const Real& a, const Real& b, char32_t decimalSymbol,
                      Working* working) {
    switch (operation) {
    case Operation::Sum:
    case Operation::Difference:
    case Operation::Product: {
        const Real result = operation == Operation::Sum          ? Real(a + b)
                            : operation == Operation::Difference ? Real(a - b)
                                                                 : Real(a * b);
        const Chain formula(formulaOf(operation, a, b, result, decimalSymbol, working));
        CheckRange(result, Format::Extended, formula, {}, decimalSymbol, working);
        const Real held = Fit(result, Format::Extended);
        Shown shown = Show(held, decimalSymbol);
        AddLine(working, Chain(formula).Result(result, held, shown).Line());
        return std::move(shown.text);
    }
    case Operation::Quotient: {
        if (b == 0) {
            AddLine(working, Chain(formulaOf(operation, a, b, 0, decimalSymbol, nullptr)).Line());
            Fail(working, std::string(kSecondBox) + " = 0", Reason::DivisionByZero,
                 a == 0 ? Message::InvalidOperation : Message::ZeroDivide);
        }
        const Real quotient = Divide(a, b);
        const Chain formula(formulaOf(operation, a, b, quotient, decimalSymbol, working));
        Shown shown = Show(quotient, decimalSymbol);
        AddLine(working, Chain(formula).Result(quotient, shown).Line());
        return std::move(shown.text);
    }
    case Operation::SquareRoot: {
        // √ of a number shown rounded is within that rounding of the root:
        // the line holds at face value.
        const Chain formula("√" + Factor(a, decimalSymbol));
        if (a < 0) {
            Fail(working, formula.Line(), Reason::NegativeRoot, Message::InvalidOperation);
        }
        const Surd root = SquareRoot(a);
        Shown shown = Show(root, decimalSymbol);
        AddLine(working, Chain(formula).Result(root, shown).Line());
        return std::move(shown.text);
    }
    }
    return {};
}

} // namespace core
