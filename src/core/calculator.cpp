#include "core/calculator.h"

#include "core/notation_writer.h"
#include "core/real_reading.h"

namespace core {

namespace {

// The names of the two boxes in a reason line.
constexpr std::string_view kFirstBox = "перше число";
constexpr std::string_view kSecondBox = "друге число";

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
    return Notation(decimalSymbol)
        .WriteCalculation(operation, SolveCalculationExactly(operation, a, b), working);
}

} // namespace core
