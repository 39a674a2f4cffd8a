#pragma once

#include "core/extended.h"

#include <string>
#include <string_view>

namespace core {

// Reads the whole text of an edit box as an extended real: leading and
// trailing blanks, an optional sign, digits with at most one decimal
// separator, an optional exponent. `decimalSymbol` is the one character of the
// user's locale that separates the fraction. Throws core::Error
// "'<text>' is not a valid floating point value" for anything else, and for a
// value past the extended range.
Extended TextToReal(std::string_view text, char32_t decimalSymbol);

// Reads the text as TextToReal does and stores the value as a double: a
// magnitude past the double range throws "Floating point overflow", one below
// it becomes a denormal or zero.
double TextToDouble(std::string_view text, char32_t decimalSymbol);

// Shows an extended real with 15 significant digits: fixed notation for
// rounded magnitudes from 0.0001 up to 1e15, scientific ("1E15", "1E-5")
// otherwise. Zero of either sign is "0".
std::string RealToText(Extended value, char32_t decimalSymbol);

// The UTF-8 bytes of one Unicode character.
std::string utf8(char32_t character);

} // namespace core
