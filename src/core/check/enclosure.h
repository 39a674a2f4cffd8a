// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/value.h"
#include "core/expression/tree.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// The range a part of a line stands for when its decimals were rounded: each
// number typed with a decimal point or an exponent is anything it rounds
// from (0.38 is 0.375 … 0.385), and so is a whole number of the 15 digits
// the working shows, rounded to units, or a shorter one ending in 0, rounded
// at its 15th digit; another whole number or a periodic
// decimal is exact, and the operations carry the ranges through. "x ≈ 5 : 3.0" and
// "≈ 216.881252056861 · 2 ≈ 433.762504113722" are judged by it.
namespace core::inline check {

// The significant digits of a number the working shows rounded.
inline constexpr std::size_t kShownDigits = 15;

// Half a unit of the last digit of a Number's text ("2.24": 0.005,
// "1.00000000000001E15": 5), or nothing for a text with a period.
std::optional<Real> HalfUnit(std::string_view text);

// Whether the subtree holds a number written with a point or an exponent,
// which the working may show rounded ("−90014084391.7709", "2E−58").
bool HoldsDecimal(const expression::Tree& tree, expression::Index node);

// Half a unit of the kShownDigits-th significant digit of a Number's text,
// the most a number the working shows can be off by ("1.25": 5E−15,
// "78901234567": 5E−5); nothing for a period, a zero or more digits.
std::optional<Real> ShownHalfUnit(std::string_view text);

// A closed range [low, high] of rationals.
using Range = std::pair<Real, Real>;

// The range of the subtree, or nothing where it has none (a "±", a
// quotient by a range that holds 0, a root of one below 0, a part with no
// value). `shownOnly`: each number stands for what the working would show
// as it (ShownHalfUnit), not for what it rounds from at its last digit.
std::optional<Range> RangeOf(const expression::Tree& tree, expression::Index node,
                             const Lookup& lookup, bool shownOnly = false);

} // namespace core::inline check
