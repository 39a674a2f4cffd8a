// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/real_showing.h"

#include "core/numbers/decimal_symbol.h"

#include <algorithm>
#include <optional>
#include <string>

namespace core::inline numbers {

namespace {

mpz_class powerOfTen(long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

// A nonzero magnitude rounded to 15 significant digits: d1.d2…dk × 10^exponent
// with the trailing zeros dropped; `exact` when the rounding dropped nothing.
struct Rounded {
    bool negative = false;
    std::string digits;
    long exponent = 0;
    bool exact = true;

    // The same text, however each came to be rounded.
    friend bool operator==(const Rounded& left, const Rounded& right) {
        return left.negative == right.negative && left.digits == right.digits &&
               left.exponent == right.exponent;
    }
};

// Rounds a nonzero number once to `count` significant digits (15 unless a
// number is shown in full), a remainder of half a unit or more rounding away
// from zero.
Rounded roundToDigits(const Real& value, long count) {
    const mpz_class numerator = abs(value.get_num());
    const mpz_class& denominator = value.get_den();
    // The decimal exponent: within two of the difference of the lengths.
    long exponent = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 10));
    static const mpz_class kFifteenLow = powerOfTen(14);
    static const mpz_class kFifteenHigh = powerOfTen(15);
    mpz_class otherLow;
    mpz_class otherHigh;
    if (count != 15) {
        otherLow = powerOfTen(count - 1);
        otherHigh = powerOfTen(count);
    }
    const mpz_class& low = count == 15 ? kFifteenLow : otherLow;
    const mpz_class& high = count == 15 ? kFifteenHigh : otherHigh;
    mpz_class scaled;
    mpz_class remainder;
    mpz_class divisor;
    for (;;) {
        // scaled = ⌊|value| × 10^(count − 1 − exponent)⌋, which has `count`
        // digits when the exponent is right.
        const long shift = count - 1 - exponent;
        divisor = shift >= 0 ? denominator : denominator * powerOfTen(-shift);
        const mpz_class dividend = shift >= 0 ? numerator * powerOfTen(shift) : numerator;
        mpz_fdiv_qr(scaled.get_mpz_t(), remainder.get_mpz_t(), dividend.get_mpz_t(),
                    divisor.get_mpz_t());
        if (scaled >= high) {
            ++exponent;
        } else if (scaled < low) {
            --exponent;
        } else {
            break;
        }
    }
    const bool exact = remainder == 0;
    if (2 * remainder >= divisor) {
        ++scaled;
        if (scaled == high) {
            scaled = low;
            ++exponent;
        }
    }
    Rounded rounded{value < 0, scaled.get_str(), exponent, exact};
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    return rounded;
}

// Writes rounded digits in fixed notation for exponents from -4 to 14, in
// scientific notation otherwise.
std::string format(const Rounded& rounded, char32_t decimalSymbol) {
    const std::string separator = DecimalSymbolText(decimalSymbol);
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

Shown Show(const Real& value, char32_t decimalSymbol) {
    if (value == 0) {
        return {"0", true};
    }
    const Rounded rounded = roundToDigits(value, 15);
    return {format(rounded, decimalSymbol), rounded.exact};
}

Shown ShowInFull(const Real& value, char32_t decimalSymbol) {
    if (value == 0) {
        return {"0", true};
    }
    for (long count = 15;; count *= 2) {
        const Rounded rounded = roundToDigits(value, count);
        if (rounded.exact) {
            return {format(rounded, decimalSymbol), true};
        }
    }
}

namespace {

// The exponent n of `power` = 5ⁿ, or nothing when it is no power of five.
std::optional<mp_bitcnt_t> exponentOfFive(const mpz_class& power) {
    // sizeinbase gives the count of base-5 digits, or one more.
    const std::size_t digits = mpz_sizeinbase(power.get_mpz_t(), 5);
    mpz_class candidate;
    for (const std::size_t exponent : {digits - 1, digits - 2}) {
        if (exponent < digits) { // digits − 2 wraps for a single digit
            mpz_ui_pow_ui(candidate.get_mpz_t(), 5, exponent);
            if (candidate == power) {
                return exponent;
            }
        }
    }
    return std::nullopt;
}

// Whether a positive integer has more than 15 significant digits, its
// trailing zeros not counted.
bool hasMoreThanFifteenDigits(const mpz_class& integer) {
    const std::size_t digits = mpz_sizeinbase(integer.get_mpz_t(), 10); // or one more
    if (digits <= 15) {
        return false;
    }
    // With at most 15 significant digits the integer is m·10^t with at least
    // digits − 16 zeros: it is divisible by 10^zeros, and the quotient has at
    // most 16 digits, of which the last must then be zero.
    const std::size_t zeros = digits - 16;
    if (mpz_scan1(integer.get_mpz_t(), 0) < zeros) {
        return true;
    }
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 5, zeros);
    if (mpz_divisible_p(integer.get_mpz_t(), power.get_mpz_t()) == 0) {
        return true;
    }
    mpz_class rest;
    mpz_divexact(rest.get_mpz_t(), integer.get_mpz_t(), power.get_mpz_t());
    mpz_tdiv_q_2exp(rest.get_mpz_t(), rest.get_mpz_t(), zeros);
    static const mpz_class kFifteenDigits = powerOfTen(15);
    return rest >= kFifteenDigits && mpz_divisible_ui_p(rest.get_mpz_t(), 10) == 0;
}

} // namespace

bool NeedsRounding(const Real& value) {
    if (value == 0) {
        return false;
    }
    // A finite decimal has a denominator 2^twos · 5^fives and is then
    // digits : 10^k, k the larger of the two.
    mpz_class fives = value.get_den();
    const mp_bitcnt_t twos = mpz_scan1(fives.get_mpz_t(), 0);
    mpz_tdiv_q_2exp(fives.get_mpz_t(), fives.get_mpz_t(), twos);
    const std::optional<mp_bitcnt_t> exponent = exponentOfFive(fives);
    if (!exponent) {
        return true;
    }
    const mp_bitcnt_t five = *exponent;
    const mp_bitcnt_t k = std::max(twos, five);
    mpz_class digits = abs(value.get_num());
    mpz_mul_2exp(digits.get_mpz_t(), digits.get_mpz_t(), k - twos);
    if (k > five) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 5, k - five);
        digits *= power;
    }
    return hasMoreThanFifteenDigits(digits);
}

bool NeedsRounding(const Surd& value) {
    const auto rational = RationalValue(value);
    return !rational || NeedsRounding(*rational);
}

Shown Show(const Surd& value, char32_t decimalSymbol) {
    if (const auto rational = RationalValue(value)) {
        return Show(*rational, decimalSymbol);
    }
    // The value is irrational, so it is neither zero nor halfway between two
    // 15-digit numbers: bounds close enough round alike.
    for (long bits = 128;; bits *= 2) {
        const auto [lower, upper] = Bounds(value, bits);
        if (lower != 0 && upper != 0) {
            const Rounded rounded = roundToDigits(lower, 15);
            if (rounded == roundToDigits(upper, 15)) {
                return {format(rounded, decimalSymbol), false};
            }
        }
    }
}

} // namespace core::inline numbers
