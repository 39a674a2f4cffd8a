// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A number as a line types it, read into the form a Number keeps
// (Tree::NumberText): the digits, "." for either decimal symbol, a period in
// brackets, "E" and the exponent with "-" for any minus sign.
namespace core::expression {

// Past this a number's exponent or a power's is not read: 10^10000 has ten
// thousand digits, and a line of school working never comes near it.
inline constexpr long kLargestExponent = 10000;

struct TypedNumber {
    // Where the number ends in the line.
    std::size_t end = 0;
    std::string form;
    // Digits alone: a whole number, which may start a mixed number.
    bool whole = true;
    // Its exponent is past kLargestExponent.
    bool tooLarge = false;
};

// The number whose first digit stands at `at`: "2,5", "0.(6)", "1,5E−3".
// A comma is a decimal comma only directly before a digit or a period, and
// not at all when `commaSeparates` (among the numbers of НСД(…)).
TypedNumber ReadNumber(std::string_view line, std::size_t at, bool commaSeparates);

// The fraction of whole numbers "5/12" of a mixed number whose whole part
// ends at `at`, after blanks; none when no such fraction follows, or a bar
// or decimals follow it ("1 5/12/2").
struct MixedFraction {
    std::size_t numerator = 0;
    std::size_t bar = 0;
    std::size_t end = 0;
};
std::optional<MixedFraction> ReadMixedFraction(std::string_view line, std::size_t at);

// Whether a Number's form is past kLargestExponent as a power's exponent.
bool ExponentTooLarge(std::string_view form);

} // namespace core::expression
