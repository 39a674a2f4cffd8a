#include "core/calculator.h"

#include "core/real_conversions.h"

namespace core {

std::string Calculate(Operation operation, std::string_view first, std::string_view second,
                      char32_t decimalSymbol) {
    switch (operation) {
    case Operation::Sum:
    case Operation::Difference:
    case Operation::Product: {
        const Extended a = TextToReal(first, decimalSymbol);
        const Extended b = TextToReal(second, decimalSymbol);
        const Extended result = operation == Operation::Sum          ? checkedAdd(a, b)
                                : operation == Operation::Difference ? checkedSubtract(a, b)
                                                                     : checkedMultiply(a, b);
        return RealToText(result, decimalSymbol);
    }
    case Operation::Quotient: {
        // Each number is stored as a double before the next box is read.
        const double a = TextToDouble(first, decimalSymbol);
        const double b = TextToDouble(second, decimalSymbol);
        return RealToText(checkedDivide(a, b), decimalSymbol);
    }
    case Operation::SquareRoot: {
        const double a = TextToDouble(first, decimalSymbol);
        return RealToText(checkedSqrt(a), decimalSymbol);
    }
    }
    return {};
}

} // namespace core
