#include "core/calculator.h"

#include "core/error.h"
#include "core/real_conversions.h"

namespace core {

namespace {

// The names of the two boxes in a reason line.
constexpr std::string_view kFirstBox = "перше число";
constexpr std::string_view kSecondBox = "друге число";

const char* sign(Operation operation) {
    switch (operation) {
    case Operation::Sum:
        return " + ";
    case Operation::Difference:
        return " − ";
    case Operation::Product:
        return "·";
    default:
        return " : ";
    }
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
        const std::string formula =
            (operation == Operation::Product ? FactorText(a, decimalSymbol)
                                             : NumberText(a, decimalSymbol)) +
            sign(operation) + FactorText(b, decimalSymbol);
        try {
            const Real held = Fit(result, Format::Extended);
            AddLine(working, formula + ResultText(result, held, decimalSymbol));
            return RealToText(held, decimalSymbol);
        } catch (const Error& error) {
            AddLine(working, formula);
            Fail(working, RealToText(result, decimalSymbol), reason::kTooLarge, error.what());
        }
    }
    case Operation::Quotient: {
        // Each number is read within the double range before the next box is
        // read; the quotient of two such numbers always fits the extended one.
        const Real a = ReadReal(first, decimalSymbol, Format::Double, working, kFirstBox);
        const Real b = ReadReal(second, decimalSymbol, Format::Double, working, kSecondBox);
        const std::string formula =
            NumberText(a, decimalSymbol) + sign(operation) + FactorText(b, decimalSymbol);
        if (b == 0) {
            AddLine(working, formula);
            Fail(working, std::string(kSecondBox) + " = 0", reason::kDivisionByZero,
                 a == 0 ? message::kInvalidOperation : message::kZeroDivide);
        }
        const Real quotient = Divide(a, b);
        AddLine(working, formula + ResultText(quotient, decimalSymbol));
        return RealToText(quotient, decimalSymbol);
    }
    case Operation::SquareRoot: {
        const Real a = ReadReal(first, decimalSymbol, Format::Double, working, kFirstBox);
        const std::string formula = "√" + FactorText(a, decimalSymbol);
        if (a < 0) {
            Fail(working, formula, reason::kNegativeRoot, message::kInvalidOperation);
        }
        const Surd root = SquareRoot(a);
        AddLine(working, formula + ResultText(root, decimalSymbol));
        return RealToText(root, decimalSymbol);
    }
    }
    return {};
}

} // namespace core
