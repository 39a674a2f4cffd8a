// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The characters of a typed line, as the parser and the vocabulary see them.
namespace core::expression::text {

// One character of UTF-8 text: its code point and its length in bytes. A
// byte that starts no valid sequence is one character of its own, U+FFFD.
struct Character {
    char32_t code = 0;
    std::size_t size = 0;
};

inline Character Decode(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return {0, 0};
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    const std::size_t size = lead >= 0xF0 && lead < 0xF5   ? 4
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                                                           : 0;
    if (size == 0 || at + size > text.size()) {
        return {0xFFFD, 1};
    }
    char32_t code = size == 2 ? lead & 0x1F : size == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {0xFFFD, 1};
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    const char32_t least = size == 2 ? 0x80 : size == 3 ? 0x800 : 0x10000;
    if (code < least || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) {
        return {0xFFFD, 1};
    }
    return {code, size};
}

inline void Append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A space, a tab, a carriage return, or one of the no-break and thin spaces
// that a copied text brings.
constexpr bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == 0x00A0 || c == 0x2009 || c == 0x202F;
}

constexpr bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsLatin(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The Cyrillic letters, Ukrainian ones included.
constexpr bool IsCyrillic(char32_t c) {
    return c >= 0x0400 && c <= 0x04FF;
}

// Letters of a word, the apostrophes inside one included.
constexpr bool IsWordLetter(char32_t c) {
    return IsLatin(c) || IsCyrillic(c) || c == '\'' || c == 0x2019 || c == 0x02BC;
}

// A minus sign as pupils type it: "−", "-", or an en dash.
constexpr bool IsMinus(char32_t c) {
    return c == '-' || c == 0x2212 || c == 0x2013;
}

// The dashes and minus signs, which the vocabulary does not tell apart.
constexpr bool IsDash(char32_t c) {
    return c == '-' || c == 0x2013 || c == 0x2014 || c == 0x2212;
}

// A character as words are compared: in lower case, every apostrophe as "'"
// and every dash as "-".
constexpr char32_t Fold(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c + ('a' - 'A');
    }
    if (c >= 0x0410 && c <= 0x042F) {
        return c + 0x20;
    }
    if (c >= 0x0400 && c <= 0x040F) {
        return c + 0x50;
    }
    if (c == 0x0490) {
        return 0x0491;
    }
    if (c == 0x2019 || c == 0x02BC) {
        return '\'';
    }
    if (IsDash(c)) {
        return '-';
    }
    return c;
}

// Whether a letter is a capital one.
constexpr bool IsCapital(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0x0400 && c <= 0x042F) || c == 0x0490;
}

// The capital of a lower-case letter.
constexpr char32_t Capital(char32_t c) {
    if (c >= 'a' && c <= 'z') {
        return c - ('a' - 'A');
    }
    if (c >= 0x0430 && c <= 0x044F) {
        return c - 0x20;
    }
    if (c >= 0x0450 && c <= 0x045F) {
        return c - 0x50;
    }
    if (c == 0x0491) {
        return 0x0490;
    }
    return c;
}

} // namespace core::expression::text
