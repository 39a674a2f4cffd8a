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
// second in brackets when negative.
notation::Term formulaOf(Operation operation, const Real& a, const Real& b,
                         char32_t decimalSymbol) {
    return Number(a, decimalSymbol) + sign(operation) + Factor(b, decimalSymbol);
}

} // namespace

std::string Calculate(Operation operation, std::string_view first, std::string_view second,
                      char32_t decimalSymbol, Working* working) {
    switch (operation) {
    case Operation::Sum:
    case Operation::Difference:
    case Operation::Product: {
        const Real a = ReadReal(first, decimalSymbol, Format::Extended, working, kFirstBox);
        const Real b = ReadReal(second, decimalSymbol, Format::Extended, working, kSecondBox);
        const Real result = operation == Operation::Sum          ? Real(a + b)
                            : operation == Operation::Difference ? Real(a - b)
                                                                 : Real(a * b);
        const Chain formula(formulaOf(operation, a, b, decimalSymbol));
        try {
            const Real held = Fit(result, Format::Extended);
            Shown shown = Show(held, decimalSymbol);
            AddLine(working, Chain(formula).Result(result, held, shown).Line());
            return std::move(shown.text);
        } catch (const Error& error) {
            AddLine(working, formula.Line());
            Fail(working, notation::Signed(RealToText(result, decimalSymbol)), reason::kTooLarge,
                 error.what());
        }
    }
    case Operation::Quotient: {
        // Each number is read within the double range before the next box is
        // read; the quotient of two such numbers always fits the extended one.
        const Real a = ReadReal(first, decimalSymbol, Format::Double, working, kFirstBox);
        const Real b = ReadReal(second, decimalSymbol, Format::Double, working, kSecondBox);
        const Chain formula(formulaOf(operation, a, b, decimalSymbol));
        if (b == 0) {
            AddLine(working, formula.Line());
            Fail(working, std::string(kSecondBox) + " = 0", reason::kDivisionByZero,
                 a == 0 ? message::kInvalidOperation : message::kZeroDivide);
        }
        const Real quotient = Divide(a, b);
        Shown shown = Show(quotient, decimalSymbol);
        AddLine(working, Chain(formula).Result(quotient, shown).Line());
        return std::move(shown.text);
    }
    case Operation::SquareRoot: {
        const Real a = ReadReal(first, decimalSymbol, Format::Double, working, kFirstBox);
        const Chain formula("√" + Factor(a, decimalSymbol));
        if (a < 0) {
            Fail(working, formula.Line(), reason::kNegativeRoot, message::kInvalidOperation);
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
