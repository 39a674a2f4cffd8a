#pragma once

#include "core/operation.h"
#include "core/real.h"
#include "core/working.h"

#include <string>
#include <string_view>

namespace core {

// The calculator's computation: reads the texts as the exact numbers typed,
// computes exactly and returns the result rounded once for showing. The sum,
// difference and product keep the extended range (a result past it
// overflows, one below it is zero); the quotient and the square root read
// their numbers within the double range. The square root ignores `second`.
// Throws core::Error on failure. With `working`, writes the operation with its
// operands and result ("1 : 3 = 1/3 ≈ 0.333333333333333", "2 + (−3) = −1",
// "√2 ≈ 1.4142135623731"), or why it stopped.
std::string Calculate(Operation operation, std::string_view first, std::string_view second,
                      char32_t decimalSymbol, Working* working = nullptr);

// The same on numbers already read: the sum, difference and product within
// the extended range, the quotient and the square root within the double
// range. The square root ignores `second`. The working's line starts with the
// operation as the task gives it; where its operands, shown rounded, would
// not give the result at face value, they are written in full.
std::string Calculate(Operation operation, const Real& first, const Real& second,
                      char32_t decimalSymbol, Working* working = nullptr);

} // namespace core
