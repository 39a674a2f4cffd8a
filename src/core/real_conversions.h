#pragma once

#include "core/extended.h"
#include "core/real.h"
#include "core/working.h"

#include <string>
#include <string_view>

namespace core {

// Reads the whole text of an edit box as an extended real: leading and
// trailing blanks, an optional sign, digits with at most one decimal
// separator, an optional exponent. `decimalSymbol` is the one character of the
// user's locale that separates the fraction. Throws core::Error
// "'<text>' is not a valid floating point value" for anything else, and for a
// value past the extended range. These rules decide which texts the
// real-number sections accept.
Extended TextToReal(std::string_view text, char32_t decimalSymbol);

// Reads a box as the exact decimal typed, for a section that holds the number
// in `format`. The text is accepted and rejected as TextToReal does; a number
// held as a double then throws "Floating point overflow" past the double
// range. A number that `format` would hold as zero (1e-400 as a double) is
// zero; every other number is its exact decimal value. When it fails and
// `working` is given, the working ends with the reason, naming the box by
// `name`: "a = «x»: це не число", "a = 1e400: число завелике".
Real ReadReal(std::string_view text, char32_t decimalSymbol, Format format,
              Working* working = nullptr, std::string_view name = {});

// Shows a number rounded once to 15 significant digits, half away from zero:
// fixed notation for rounded magnitudes from 0.0001 up to 1e15, scientific
// ("1E15", "1E-5") otherwise, no trailing zeros, "0" for zero. The text does
// not depend on the C library's locale.
std::string RealToText(const Real& value, char32_t decimalSymbol);

// Shows a root the same way: its exact value when that is rational, else
// bounds taken ever closer until both round to the same 15 digits, which is
// then the correctly rounded value (an irrational number is never halfway).
std::string RealToText(const Surd& value, char32_t decimalSymbol);

// How a working writes numbers. Each is built on RealToText, so a number in
// the working reads as the section shows it.

// A number put into a formula: as shown, with "≈" before it when the shown
// text is rounded ("≈0.333333333333333").
std::string NumberText(const Real& value, char32_t decimalSymbol);

// The same, in brackets when it is negative or rounded, as a factor, a power
// or a divisor is written: "(-3)", "4".
std::string FactorText(const Real& value, char32_t decimalSymbol);

// The exact value as a fraction in lowest terms: "1/3", "-5/2", "4".
std::string FractionText(const Real& value);

// What a formula comes to, written after it: " = 0.25" when the shown text is
// the exact value, " = 1/3 ≈ 0.333333333333333" when the value has no finite
// decimal form but a short fraction (both parts of at most 15 digits), and
// " ≈ 0.123456789012346" for every other rounded value.
std::string ResultText(const Real& value, char32_t decimalSymbol);

// The same for a value that a section holds as `held` rather than `exact`
// (a result below a format's range held as zero): " ≈ 0" when they differ.
std::string ResultText(const Real& exact, const Real& held, char32_t decimalSymbol);

// The same for a root: exact when it is rational, else " ≈ 1.4142135623731".
std::string ResultText(const Surd& value, char32_t decimalSymbol);

} // namespace core
