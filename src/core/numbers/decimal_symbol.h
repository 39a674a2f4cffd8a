// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core::inline numbers {

// The decimal symbol of the user's locale as it stands in a text: the UTF-8
// bytes of its one Unicode character. Reading and showing a number both use it.
inline std::string DecimalSymbolText(char32_t symbol) {
    std::string out;
    if (symbol < 0x80) {
        out += static_cast<char>(symbol);
    } else if (symbol < 0x800) {
        out += static_cast<char>(0xC0 | (symbol >> 6));
        out += static_cast<char>(0x80 | (symbol & 0x3F));
    } else if (symbol < 0x10000) {
        out += static_cast<char>(0xE0 | (symbol >> 12));
        out += static_cast<char>(0x80 | ((symbol >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (symbol & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (symbol >> 18));
        out += static_cast<char>(0x80 | ((symbol >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((symbol >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (symbol & 0x3F));
    }
    return out;
}

// The decimal symbol of a locale whose decimal point is the UTF-8 text
// `decimalPoint`: its one character, else ".".
inline char32_t DecimalSymbolOf(std::string_view decimalPoint) {
    const auto byte = [decimalPoint](std::size_t i) {
        return static_cast<unsigned char>(decimalPoint[i]);
    };
    if (decimalPoint.empty()) {
        return U'.';
    }
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (decimalPoint.size() != length || (lead >= 0x80 && lead < 0xC0)) {
        return U'.';
    }
    char32_t symbol = length == 1   ? lead
                      : length == 2 ? lead & 0x1F
                      : length == 3 ? lead & 0x0F
                                    : lead & 0x07;
    for (std::size_t i = 1; i < length; ++i) {
        symbol = (symbol << 6) | (byte(i) & 0x3F);
    }
    return symbol;
}

} // namespace core::inline numbers
