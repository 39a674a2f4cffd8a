// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers/wide.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core::inline numbers {

// Reads the whole text of an edit box as a 32-bit signed integer. Accepted:
// leading blanks (the space character only), then either a decimal number
// with an optional sign in -2147483648..2147483647, or a hexadecimal number
// after "$", "x", "X", "0x" or "0X" (no sign) whose value fits 32 bits and is
// read as a two's-complement pattern ("$FFFFFFFF" is -1). Nothing may follow
// the last digit. Throws core::Error "'<text>' is not a valid integer value"
// with the text exactly as typed otherwise. A failure's step names the box
// by `name`, as the working's last line writes it: "a = «x»" (це не ціле
// число), or the range for a number too large.
std::int32_t TextToInteger(std::string_view text, std::string_view name = {});

// The decimal digits of any value, with a leading "-" when negative and
// nothing else: no plus sign, no leading zeros, no grouping.
std::string IntegerToText(Wide value);

} // namespace core::inline numbers
