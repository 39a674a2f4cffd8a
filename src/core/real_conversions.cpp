#include "core/real_conversions.h"

#include "core/error.h"
#include "core/notation.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace core {

namespace {

// The UTF-8 bytes of one Unicode character: the decimal symbol as it stands
// in a text.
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

// Stores an extended value into a double, rounded to nearest. A magnitude that
// rounds past the double range throws "Floating point overflow"; one below it
// becomes a denormal or zero.
double storeDouble(Extended value) {
    const auto stored = static_cast<double>(value);
    if (std::isinf(stored)) {
        throw Error(message::kOverflow);
    }
    return stored;
}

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
    return scale(mantissa, parsed.exponent);
}

// A text the reading rules accept, with the magnitude they give it.
struct AcceptedText {
    DecimalText parsed;
    Extended magnitude;
};

// The subject of a reason line about a box: "a = 1e400", or the text alone
// for a box without a name.
std::string boxSubject(std::string_view name, std::string_view shown) {
    std::string subject = notation::Indexed(name);
    if (!subject.empty()) {
        subject += " = ";
    }
    subject += shown;
    return subject;
}

// The text without its leading and trailing blanks.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Throws the conversion error for a rejected text, first ending a kept
// working with the reason.
[[noreturn]] void rejectReal(std::string_view text, Working* working, std::string_view name,
                             bool tooLarge) {
    const std::string message = "'" + std::string(text) + "' is not a valid floating point value";
    if (working == nullptr) {
        throw Error(message);
    }
    const std::string_view typed = trimmed(text);
    if (tooLarge) {
        Fail(working, boxSubject(name, notation::Signed(typed)), reason::kTooLarge, message);
    }
    if (typed.empty()) {
        Fail(working, notation::Indexed(name), reason::kEmpty, message);
    }
    Fail(working, boxSubject(name, "«" + std::string(typed) + "»"), reason::kNotANumber, message);
}

// Applies the reading rules; throws the conversion error when they reject the
// text.
AcceptedText accept(std::string_view text, char32_t decimalSymbol, Working* working = nullptr,
                    std::string_view name = {}) {
    auto parsed = parse(text, utf8(decimalSymbol));
    if (!parsed) {
        rejectReal(text, working, name, false);
    }
    const Extended magnitude = extendedValue(*parsed);
    if (std::isinf(magnitude)) {
        rejectReal(text, working, name, true);
    }
    return {std::move(*parsed), magnitude};
}

// The exact value of an accepted text.
Real exactValue(const DecimalText& parsed) {
    if (parsed.digits.empty()) {
        return 0;
    }
    mpz_class numerator(parsed.digits, 10);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(parsed.exponent)));
    Real value;
    if (parsed.exponent >= 0) {
        value = Real(numerator * power);
    } else {
        value = Real(numerator, power);
        value.canonicalize();
    }
    return parsed.negative ? Real(-value) : value;
}

mpz_class powerOfTen(long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

// A nonzero magnitude rounded to 15 significant digits: d1.d2…dk × 10^exponent
// with the trailing zeros dropped.
struct Rounded {
    bool negative = false;
    std::string digits;
    long exponent = 0;

    friend bool operator==(const Rounded&, const Rounded&) = default;
};

// Rounds a nonzero number once to 15 significant digits, a remainder of half
// a unit or more rounding away from zero.
Rounded roundToFifteenDigits(const Real& value) {
    const mpz_class numerator = abs(value.get_num());
    const mpz_class& denominator = value.get_den();
    // The decimal exponent: within two of the difference of the lengths.
    long exponent = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 10));
    static const mpz_class kLow = powerOfTen(14);
    static const mpz_class kHigh = powerOfTen(15);
    mpz_class scaled;
    mpz_class remainder;
    mpz_class divisor;
    for (;;) {
        // scaled = ⌊|value| × 10^(14 − exponent)⌋, which has 15 digits when
        // the exponent is right.
        const long shift = 14 - exponent;
        divisor = shift >= 0 ? denominator : denominator * powerOfTen(-shift);
        const mpz_class dividend = shift >= 0 ? numerator * powerOfTen(shift) : numerator;
        mpz_fdiv_qr(scaled.get_mpz_t(), remainder.get_mpz_t(), dividend.get_mpz_t(),
                    divisor.get_mpz_t());
        if (scaled >= kHigh) {
            ++exponent;
        } else if (scaled < kLow) {
            --exponent;
        } else {
            break;
        }
    }
    if (2 * remainder >= divisor) {
        ++scaled;
        if (scaled == kHigh) {
            scaled = kLow;
            ++exponent;
        }
    }
    Rounded rounded{value < 0, scaled.get_str(), exponent};
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    return rounded;
}

// Writes rounded digits in fixed notation for exponents from -4 to 14, in
// scientific notation otherwise.
std::string format(const Rounded& rounded, char32_t decimalSymbol) {
    const std::string separator = utf8(decimalSymbol);
    const std::string& digits = rounded.digits;
    const long exponent = rounded.exponent;
    std::string out = rounded.negative ? "-" : "";
    if (exponent > -5 && exponent < 15) {
        if (exponent >= 0) {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole) + separator + digits.substr(whole);
            }
        } else {
            out += "0" + separator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += separator + digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

} // namespace

Extended TextToReal(std::string_view text, char32_t decimalSymbol) {
    const AcceptedText accepted = accept(text, decimalSymbol);
    return accepted.parsed.negative ? -accepted.magnitude : accepted.magnitude;
}

Real ReadReal(std::string_view text, char32_t decimalSymbol, Format format, Working* working,
              std::string_view name) {
    const AcceptedText accepted = accept(text, decimalSymbol, working, name);
    bool heldAsZero = accepted.magnitude == 0;
    if (format == Format::Double) {
        try {
            heldAsZero = storeDouble(accepted.magnitude) == 0;
        } catch (const Error& error) {
            Fail(working, boxSubject(name, notation::Signed(trimmed(text))), reason::kTooLarge,
                 error.what());
        }
    }
    return heldAsZero ? Real(0) : exactValue(accepted.parsed);
}

std::string RealToText(const Real& value, char32_t decimalSymbol) {
    if (value == 0) {
        return "0";
    }
    return format(roundToFifteenDigits(value), decimalSymbol);
}

std::string RealToText(const Surd& value, char32_t decimalSymbol) {
    if (const auto rational = RationalValue(value)) {
        return RealToText(*rational, decimalSymbol);
    }
    // The value is irrational, so it is neither zero nor halfway between two
    // 15-digit numbers: bounds close enough round alike.
    for (long bits = 128;; bits *= 2) {
        const auto [lower, upper] = Bounds(value, bits);
        if (lower != 0 && upper != 0) {
            const Rounded rounded = roundToFifteenDigits(lower);
            if (rounded == roundToFifteenDigits(upper)) {
                return format(rounded, decimalSymbol);
            }
        }
    }
}

bool ShownExactly(const Real& value, char32_t decimalSymbol) {
    const auto parsed = parse(RealToText(value, decimalSymbol), utf8(decimalSymbol));
    return parsed && exactValue(*parsed) == value;
}

} // namespace core
