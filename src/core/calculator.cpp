#include "core/calculator.h"

#include "core/real_conversions.h"

namespace core {

std::string Calculate(Operation operation, std::string_view first, std::string_view second,
                      char32_t decimalSymbol) {
    switch (operation) {
    case Operation::Sum:
    case Operation::Difference:
    case Operation::Product: {
        const Real a = ReadReal(first, decimalSymbol, Format::Extended);
        const Real b = ReadReal(second, decimalSymbol, Format::Extended);
        const Real result = operation == Operation::Sum          ? Real(a + b)
                            : operation == Operation::Difference ? Real(a - b)
                                                                 : Real(a * b);
        return RealToText(Fit(result, Format::Extended), decimalSymbol);
    }
    case Operation::Quotient: {
        // Each number is read within the double range before the next box is
        // read; the quotient of two such numbers always fits the extended one.
        const Real a = ReadReal(first, decimalSymbol, Format::Double);
        const Real b = ReadReal(second, decimalSymbol, Format::Double);
        return RealToText(Divide(a, b), decimalSymbol);
    }
    case Operation::SquareRoot:
        return RealToText(SquareRoot(ReadReal(first, decimalSymbol, Format::Double)),
                          decimalSymbol);
    }
    return {};
}

} // namespace core
