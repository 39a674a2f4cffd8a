#pragma once

#include "core/real.h"
#include "core/working.h"

#include <string>

namespace core {

// Solves a·x = c for the linear-equation section and returns the text of its
// answer box: "безліч" when a and c are both zero, "немає" when only a is
// zero, "0" when only c is zero, else the exact x = c / a shown with
// `decimalSymbol`. x is kept within the double range: throws core::Error
// "Floating point overflow" past it, and a nonzero x below it shows as 0.
// With `working`, writes the equation with its numbers ("−2x = 4"), then
// x = c : a, or why it has no roots or every x is one.
std::string SolveLinear(const Real& a, const Real& c, char32_t decimalSymbol,
                        Working* working = nullptr);

} // namespace core
