#pragma once

#include <string>

namespace core {

// Solves a·x = c for the linear-equation section and returns the text of its
// answer box: "безліч" when a and c are both zero, "немає" when only a is
// zero, "0" when only c is zero, else x = c / a computed in extended
// precision, stored as a double and shown with `decimalSymbol`. Negative zero
// counts as zero. Throws core::Error "Floating point overflow" when x does
// not fit a double.
std::string SolveLinear(double a, double c, char32_t decimalSymbol);

} // namespace core
