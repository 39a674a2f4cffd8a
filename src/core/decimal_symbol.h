#pragma once

#include <string>

namespace core {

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

} // namespace core
