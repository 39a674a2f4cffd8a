// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core::inline numbers {

// The calculator's operations on its two numbers (the square root on the
// first alone).
enum class Operation { Sum, Difference, Product, Quotient, SquareRoot };

} // namespace core::inline numbers
