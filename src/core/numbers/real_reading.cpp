// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/real_reading.h"

#include "core/numbers/decimal_scaling.h"
#include "core/numbers/decimal_symbol.h"
#include "core/numbers/error.h"
#include "core/numbers/notation.h"
#include "core/numbers/shown_texts.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

namespace core::inline numbers {

namespace {

// Stores an extended value into a double, rounded to nearest. A magnitude that
// rounds past the double range throws "Floating point overflow"; one below it
// becomes a denormal or zero.
double storeDouble(Extended value) {
    const auto stored = static_cast<double>(value);
    if (std::isinf(stored)) {
        throw Error(Message::Overflow);
    }
    return stored;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A text of the accepted form: ±digits × 10^exponent, where `digits` are the
// mantissa's digits before and after the separator together, without their
// leading zeros (which change no step of the reading).
struct DecimalText {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// The parts of an accepted text, or nothing when its form is not accepted.
std::optional<DecimalText> parse(std::string_view text, const std::string& separator) {
    DecimalText parsed;
    const std::size_t end = text.size();
    std::size_t i = 0;
    const auto readDigits = [&] {
        const std::size_t first = i;
        while (i < end && isDigit(text[i])) {
            if (text[i] != '0' || !parsed.digits.empty()) {
                parsed.digits += text[i];
            }
            ++i;
        }
        return i - first;
    };

    while (i < end && text[i] == ' ') {
        ++i;
    }
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        parsed.negative = text[i] == '-';
        ++i;
    }
    bool hasMantissa = readDigits() > 0;
    std::int64_t fractionDigits = 0;
    if (text.substr(i, separator.size()) == separator) {
        i += separator.size();
        hasMantissa = true;
        fractionDigits = static_cast<std::int64_t>(readDigits());
    }
    if (!hasMantissa) {
        return std::nullopt;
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
            return std::nullopt;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    while (i < end && text[i] == ' ') {
        ++i;
    }
    if (i != end) {
        return std::nullopt;
    }
    parsed.exponent = exponent - fractionDigits;
    return parsed;
}

// The extended value of an accepted text, built as the reading rules say:
// the digits accumulated left to right, each step rounded (value × 10, then
// + digit), then scaled by the power of ten. An infinity when the mantissa or
// the value passes the extended range.
Extended extendedValue(const DecimalText& parsed) {
    Extended mantissa = 0;
    for (const char digit : parsed.digits) {
        mantissa *= 10;
        mantissa += digit - '0';
    }
    if (std::isinf(mantissa)) {
        return mantissa;
    }
    return ScaleByPowerOfTen(mantissa, parsed.exponent);
}

// A text the reading rules accept, with the magnitude they give it.
struct AcceptedText {
    DecimalText parsed;
    Extended magnitude;
};

// The text without its leading and trailing blanks.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Throws the conversion error for a rejected text, its step naming the box.
[[noreturn]] void rejectReal(std::string_view text, std::string_view name, bool tooLarge) {
    const std::string_view typed = trimmed(text);
    if (tooLarge) {
        Reject(notation::BoxSubject(name, notation::Signed(typed)), Reason::TooLarge,
               Message::NotAReal, std::string(text));
    }
    if (typed.empty()) {
        Reject(notation::Indexed(name), Reason::Empty, Message::NotAReal, std::string(text));
    }
    Reject(notation::BoxSubject(name, notation::Quoted(typed)), Reason::NotANumber,
           Message::NotAReal, std::string(text));
}

// Applies the reading rules; throws the conversion error when they reject the
// text.
AcceptedText accept(std::string_view text, char32_t decimalSymbol, std::string_view name = {}) {
    auto parsed = parse(text, DecimalSymbolText(decimalSymbol));
    if (!parsed) {
        rejectReal(text, name, false);
    }
    const Extended magnitude = extendedValue(*parsed);
    if (std::isinf(magnitude)) {
        rejectReal(text, name, true);
    }
    return {std::move(*parsed), magnitude};
}

// Puts a machine integer into a GMP integer, also where a long has 32 bits.
void setMachine(mpz_ptr into, std::uint64_t value) {
    if (value <= std::numeric_limits<unsigned long>::max()) {
        mpz_set_ui(into, static_cast<unsigned long>(value));
    } else {
        mpz_import(into, 1, 1, sizeof value, 0, 0, &value);
    }
}

// The exact value of a text of at most 19 digits and a power of ten that
// fits 64 bits (a school's number), in machine integers: the digits over the
// power (or times it) reduced by their greatest common divisor, which is the
// canonical fraction GMP makes of them. False, `value` untouched, when it
// does not fit.
bool machineValue(const DecimalText& parsed, Real& value) {
    constexpr std::size_t kMostDigits = 19;
    constexpr std::int64_t kMostPower = 19;
    if (parsed.digits.size() > kMostDigits || parsed.exponent > kMostPower ||
        parsed.exponent < -kMostPower) {
        return false;
    }
    std::uint64_t digits = 0;
    for (const char digit : parsed.digits) {
        digits = digits * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    std::uint64_t power = 1;
    for (std::int64_t k = 0; k < std::abs(parsed.exponent); ++k) {
        power *= 10;
    }
    if (parsed.exponent >= 0) {
        std::uint64_t whole = 0;
        if (__builtin_mul_overflow(digits, power, &whole)) {
            return false;
        }
        setMachine(value.get_num_mpz_t(), whole);
        mpz_set_ui(value.get_den_mpz_t(), 1);
    } else {
        const std::uint64_t common = std::gcd(digits, power);
        setMachine(value.get_num_mpz_t(), digits / common);
        setMachine(value.get_den_mpz_t(), power / common);
    }
    if (parsed.negative) {
        mpq_neg(value.get_mpq_t(), value.get_mpq_t());
    }
    return true;
}

// The exact value of an accepted text.
Real exactValue(const DecimalText& parsed) {
    Real value;
    if (parsed.digits.empty() || machineValue(parsed, value)) {
        return value;
    }
    mpz_class numerator(parsed.digits, 10);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(parsed.exponent)));
    if (parsed.exponent >= 0) {
        value = Real(numerator * power);
    } else {
        value = Real(numerator, power);
        value.canonicalize();
    }
    if (parsed.negative) {
        mpq_neg(value.get_mpq_t(), value.get_mpq_t());
    }
    return value;
}

} // namespace

Extended TextToReal(std::string_view text, char32_t decimalSymbol) {
    const AcceptedText accepted = accept(text, decimalSymbol);
    return accepted.parsed.negative ? -accepted.magnitude : accepted.magnitude;
}

Real ReadReal(std::string_view text, char32_t decimalSymbol, Format format, std::string_view name) {
    const AcceptedText accepted = accept(text, decimalSymbol, name);
    bool heldAsZero = accepted.magnitude == 0;
    if (format == Format::Double) {
        try {
            heldAsZero = storeDouble(accepted.magnitude) == 0;
        } catch (const Error& error) {
            Reject(notation::BoxSubject(name, notation::Signed(trimmed(text))), Reason::TooLarge,
                   error.failure().message);
        }
    }
    if (heldAsZero) {
        return Real(0);
    }
    return exactValue(accepted.parsed);
}

} // namespace core::inline numbers
