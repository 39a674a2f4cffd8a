#pragma once

#include <string>
#include <string_view>

namespace core {

enum class Operation { Sum, Difference, Product, Quotient, SquareRoot };

// The calculator's computation: converts the texts, computes and returns the
// result text. The sum, difference and product hold both numbers as extended
// reals; the quotient and the square root store them as doubles first. The
// square root ignores `second`. Throws core::Error on failure.
std::string Calculate(Operation operation, std::string_view first, std::string_view second,
                      char32_t decimalSymbol);

} // namespace core
