// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/integer_conversions.h"

#include "core/numbers/error.h"
#include "core/numbers/notation.h"
#include "core/numbers/shown_texts.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace core::inline numbers {

namespace {

int digitValue(char character, int base) {
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (base == 16 && character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    if (base == 16 && character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    return -1;
}

// The value of `digits` in `base`, or nothing when `digits` is empty, holds a
// character that is no digit, or its value passes `limit`. Stops growing at the
// limit, so any length of text is read without overflow.
std::optional<std::uint64_t> readDigits(std::string_view digits, int base, std::uint64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char character : digits) {
        const int digit = digitValue(character, base);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

std::optional<std::int32_t> parse(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(start);

    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.starts_with(prefix)) {
            const auto pattern = readDigits(rest.substr(prefix.size()), 16, 0xFFFFFFFFu);
            if (!pattern) {
                return std::nullopt;
            }
            // The 32 bits as a two's-complement value.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(*pattern));
        }
    }

    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) {
        rest.remove_prefix(1);
    }
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto value = readDigits(rest, 10, limit);
    if (!value) {
        return std::nullopt;
    }
    const auto signedValue = static_cast<std::int64_t>(*value);
    return static_cast<std::int32_t>(negative ? -signedValue : signedValue);
}

// Whether a rejected text has the form of an integer, decimal or
// hexadecimal, so that only its value is out of range.
bool isIntegerForm(std::string_view text) {
    std::string_view rest = text.substr(text.find_first_not_of(' '));
    int base = 10;
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.starts_with(prefix)) {
            rest.remove_prefix(prefix.size());
            base = 16;
            break;
        }
    }
    if (base == 10 && (rest.starts_with('-') || rest.starts_with('+'))) {
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        return false;
    }
    for (const char character : rest) {
        if (digitValue(character, base) < 0) {
            return false;
        }
    }
    return true;
}

// Throws why `text` is no 32-bit integer, its step naming the box.
[[noreturn]] void explainRejection(std::string_view text, std::string_view name) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        Reject(notation::Indexed(name), Reason::Empty, Message::NotAnInteger, std::string(text));
    }
    if (isIntegerForm(text)) {
        Reject(notation::BoxSubject(name, notation::Signed(text.substr(start))),
               Reason::IntegerRange, Message::NotAnInteger, std::string(text));
    }
    Reject(notation::BoxSubject(name, notation::Quoted(text)), Reason::NotAnInteger,
           Message::NotAnInteger, std::string(text));
}

} // namespace

std::int32_t TextToInteger(std::string_view text, std::string_view name) {
    if (const auto value = parse(text)) {
        return *value;
    }
    explainRejection(text, name);
}

std::string IntegerToText(Wide value) {
    // 2^127 has 39 digits; one more place for the sign.
    char buffer[40];
    char* first = buffer + sizeof buffer;
    UnsignedWide rest = Magnitude(value);
    do {
        *--first = static_cast<char>('0' + static_cast<int>(rest % 10));
        rest /= 10;
    } while (rest != 0);
    if (value < 0) {
        *--first = '-';
    }
    return {first, buffer + sizeof buffer};
}

} // namespace core::inline numbers
