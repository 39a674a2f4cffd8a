// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers/real.h"

#include <string>

// Showing a number: each number the program shows is rounded once, and that
// one rounding gives both its text and whether the text is its exact value.
namespace core::inline numbers {

// A number as the program shows it.
struct Shown {
    // Rounded once to 15 significant digits, half away from zero: fixed
    // notation for rounded magnitudes from 0.0001 up to 1e15, scientific
    // ("1E15", "1E-5") otherwise, no trailing zeros, "0" for zero. It does not
    // depend on the C library's locale.
    std::string text;
    // Whether `text` is the number itself: the rounding dropped nothing.
    bool exact = true;
};

Shown Show(const Real& value, char32_t decimalSymbol);

// A number with a finite decimal form (a number as typed) with all its
// digits, in the same notation: "226.8812520568612".
Shown ShowInFull(const Real& value, char32_t decimalSymbol);

// A root shown the same way: its exact value when that is rational, else
// bounds taken ever closer until both round to the same 15 digits, which is
// then the correctly rounded value (an irrational number is never halfway,
// and never shown exactly).
Shown Show(const Surd& value, char32_t decimalSymbol);

// Whether showing a number rounds it: 15 significant digits cannot write
// it exactly. The same as Show's `exact` being false, found from the number
// alone, without writing a digit, so a solution can say it of each step.
bool NeedsRounding(const Real& value);
bool NeedsRounding(const Surd& value);

// The text alone, for a number shown nowhere else.
inline std::string RealToText(const Real& value, char32_t decimalSymbol) {
    return Show(value, decimalSymbol).text;
}
inline std::string RealToText(const Surd& value, char32_t decimalSymbol) {
    return Show(value, decimalSymbol).text;
}

} // namespace core::inline numbers
