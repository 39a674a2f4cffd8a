// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers/extended.h"
#include "core/numbers/real.h"

#include <string_view>

// Reading a typed number: the rules that decide which texts the real-number
// sections accept, and the exact decimal a box holds.
namespace core::inline numbers {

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
// zero; every other number is its exact decimal value. A failure's step names
// the box by `name`, as the working's last line writes it: "a = «x»" (це не
// число), "a = 1e400" (число завелике).
Real ReadReal(std::string_view text, char32_t decimalSymbol, Format format,
              std::string_view name = {});

} // namespace core::inline numbers
