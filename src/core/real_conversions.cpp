#include "core/real_conversions.h"

#include "core/error.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace core {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// 10^0 .. 10^27 are exact in the extended format (5^27 < 2^64), so scaling by
// one of them is a single correctly rounded operation.
constexpr int kExactPowers = 28;
constexpr std::array<Extended, kExactPowers> kPowersOfTen = [] {
    std::array<Extended, kExactPowers> powers{};
    Extended p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// The correctly rounded value of mantissa × 10^exponent, for an integer
// mantissa. Small exponents take one operation with an exact power of ten;
// the rest go through the C library's correctly rounding conversion of the
// mantissa's exact digits, which also gives denormals and zero below the range.
Extended scale(Extended mantissa, std::int64_t exponent) {
    if (mantissa == 0 || exponent == 0) {
        return mantissa;
    }
    if (exponent > 0 && exponent < kExactPowers) {
        return mantissa * kPowersOfTen[static_cast<std::size_t>(exponent)];
    }
    if (exponent < 0 && -exponent < kExactPowers) {
        return mantissa / kPowersOfTen[static_cast<std::size_t>(-exponent)];
    }
    // Past 10^±10000 the result is an infinity or zero for any mantissa in
    // range; clamping keeps the text short.
    constexpr std::int64_t kFarExponent = 20000;
    if (exponent > kFarExponent) {
        exponent = kFarExponent;
    } else if (exponent < -kFarExponent) {
        exponent = -kFarExponent;
    }
    // An integral extended value has at most 4933 digits.
    std::array<char, 5100> text{};
    const int length = std::snprintf(text.data(), text.size(), "%.0Lfe%lld", mantissa,
                                     static_cast<long long>(exponent));
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) {
        return HUGE_VALL;
    }
    const int savedErrno = errno;
    const Extended value = std::strtold(text.data(), nullptr);
    errno = savedErrno;
    return value;
}

[[noreturn]] void invalidReal(std::string_view text) {
    throw Error("'" + std::string(text) + "' is not a valid floating point value");
}

} // namespace

std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

Extended TextToReal(std::string_view text, char32_t decimalSymbol) {
    const std::string separator = utf8(decimalSymbol);
    const std::size_t end = text.size();
    std::size_t i = 0;

    while (i < end && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // Digits before and after the separator are accumulated together, each
    // step rounded: value × 10, then + digit.
    Extended mantissa = 0;
    bool hasMantissa = false;
    std::int64_t fractionDigits = 0;
    while (i < end && isDigit(text[i])) {
        mantissa *= 10;
        mantissa += text[i] - '0';
        hasMantissa = true;
        ++i;
    }
    if (text.substr(i, separator.size()) == separator) {
        i += separator.size();
        hasMantissa = true;
        while (i < end && isDigit(text[i])) {
            mantissa *= 10;
            mantissa += text[i] - '0';
            ++fractionDigits;
            ++i;
        }
    }
    if (!hasMantissa || std::isinf(mantissa)) {
        invalidReal(text);
    }

    // Exponent digits are read while the exponent so far is below 500; a digit
    // left over after that makes the text invalid.
    std::int64_t exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        while (i < end && isDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i < end && isDigit(text[i])) {
            invalidReal(text);
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    while (i < end && text[i] == ' ') {
        ++i;
    }
    if (i != end) {
        invalidReal(text);
    }

    const Extended magnitude = scale(mantissa, exponent - fractionDigits);
    if (std::isinf(magnitude)) {
        invalidReal(text);
    }
    return negative ? -magnitude : magnitude;
}

double TextToDouble(std::string_view text, char32_t decimalSymbol) {
    return storeDouble(TextToReal(text, decimalSymbol));
}

std::string RealToText(Extended value, char32_t decimalSymbol) {
    if (value == 0) {
        return "0";
    }
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }

    // 18 significant digits, rounded to nearest with ties to even by the C
    // library: "d.ddddddddddddddddde±x".
    std::array<char, 48> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.17Le", std::fabs(value));
    std::array<char, 18> digits{};
    digits[0] = buffer[0];
    for (std::size_t k = 1; k < digits.size(); ++k) {
        digits[k] = buffer[k + 1];
    }
    int exponent = std::atoi(buffer.data() + 20);

    // Then to 15 digits: a 16th digit of 5 or more rounds up.
    std::size_t count = 15;
    if (digits[15] >= '5') {
        std::size_t k = count;
        while (k > 0 && digits[k - 1] == '9') {
            digits[k - 1] = '0';
            --k;
        }
        if (k == 0) {
            digits[0] = '1';
            count = 1;
            ++exponent;
        } else {
            ++digits[k - 1];
        }
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }

    const std::string separator = utf8(decimalSymbol);
    std::string out;
    if (value < 0) {
        out += '-';
    }
    const auto digitsAt = [&](std::size_t from, std::size_t to) {
        return std::string(digits.data() + from, digits.data() + to);
    };
    if (exponent > -5 && exponent < 15) {
        if (exponent >= 0) {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (count <= whole) {
                out += digitsAt(0, count);
                out.append(whole - count, '0');
            } else {
                out += digitsAt(0, whole) + separator + digitsAt(whole, count);
            }
        } else {
            out += "0" + separator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digitsAt(0, count);
        }
    } else {
        out += digits[0];
        if (count > 1) {
            out += separator + digitsAt(1, count);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

} // namespace core
