// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/real_showing.h"

#include "core/numbers/decimal_symbol.h"
#include "core/numbers/wide.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <mpfr.h>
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

// The powers of ten that a 128-bit unsigned integer holds.
constexpr std::array<UnsignedWide, 39> kWidePowersOfTen = [] {
    std::array<UnsignedWide, 39> powers{};
    UnsignedWide power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

long decimalDigits(UnsignedWide value) {
    long digits = 1;
    while (digits < 39 && value >= kWidePowersOfTen[static_cast<std::size_t>(digits)]) {
        ++digits;
    }
    return digits;
}

// A part of a rational that fits in 64 bits, as a machine integer.
std::optional<std::uint64_t> machinePart(mpz_srcptr part) {
    if constexpr (GMP_NUMB_BITS == 64) {
        if (mpz_size(part) <= 1) {
            return static_cast<std::uint64_t>(mpz_getlimbn(part, 0));
        }
    }
    return std::nullopt;
}

// dividend / divisor and its remainder, in one 64-bit division where both
// fit 64 bits (a 128-bit one is a call to a long routine).
void divide(UnsignedWide dividend, UnsignedWide divisor, UnsignedWide& quotient,
            UnsignedWide& remainder) {
    if ((dividend >> 64) == 0 && (divisor >> 64) == 0) {
        const auto narrowDividend = static_cast<std::uint64_t>(dividend);
        const auto narrowDivisor = static_cast<std::uint64_t>(divisor);
        quotient = narrowDividend / narrowDivisor;
        remainder = narrowDividend % narrowDivisor;
        return;
    }
    quotient = dividend / divisor;
    remainder = dividend - quotient * divisor;
}

// The significant digits of `digits`, the zeros at its end left out.
void writeDigits(std::uint64_t digits, std::string& out) {
    while (digits % 10 == 0) {
        digits /= 10;
    }
    char text[20];
    const auto written = std::to_chars(text, text + sizeof text, digits);
    out.assign(text, written.ptr);
}

// The rounding of roundToDigits in machine integers, for a number whose
// numerator and denominator fit in 128 bits and for at most 18 digits: the
// numbers of a school's tasks, shown without any allocation. Nothing when a
// product would not fit in 128 bits.
std::optional<Rounded> roundSmall(bool negative, UnsignedWide numerator, UnsignedWide denominator,
                                  long count) {
    constexpr UnsignedWide kMost = std::numeric_limits<UnsignedWide>::max();
    const UnsignedWide low = kWidePowersOfTen[static_cast<std::size_t>(count - 1)];
    const UnsignedWide high = kWidePowersOfTen[static_cast<std::size_t>(count)];
    // A whole number of at most `count` digits, as most of a school's are,
    // is its own digits: nothing to divide or round.
    if (denominator == 1 && numerator != 0 && numerator < high) {
        auto digits = static_cast<std::uint64_t>(numerator);
        long exponent = -1;
        for (std::uint64_t rest = digits; rest != 0; rest /= 10) {
            ++exponent;
        }
        Rounded whole{negative, {}, exponent, true};
        writeDigits(digits, whole.digits);
        return whole;
    }
    long exponent = decimalDigits(numerator) - decimalDigits(denominator);
    UnsignedWide scaled = 0;
    UnsignedWide remainder = 0;
    UnsignedWide divisor = 0;
    for (;;) {
        const long shift = count - 1 - exponent;
        const auto power = static_cast<std::size_t>(shift >= 0 ? shift : -shift);
        if (power >= kWidePowersOfTen.size()) {
            return std::nullopt;
        }
        UnsignedWide dividend = numerator;
        divisor = denominator;
        UnsignedWide& scaledPart = shift >= 0 ? dividend : divisor;
        if (scaledPart > kMost / kWidePowersOfTen[power]) {
            return std::nullopt;
        }
        scaledPart *= kWidePowersOfTen[power];
        divide(dividend, divisor, scaled, remainder);
        if (scaled >= high) {
            ++exponent;
        } else if (scaled < low) {
            --exponent;
        } else {
            break;
        }
    }
    Rounded rounded{negative, {}, exponent, remainder == 0};
    if (remainder >= divisor - remainder) {
        ++scaled;
        if (scaled == high) {
            scaled = low;
            ++rounded.exponent;
        }
    }
    writeDigits(static_cast<std::uint64_t>(scaled), rounded.digits);
    return rounded;
}

// Rounds a nonzero number once to `count` significant digits (15 unless a
// number is shown in full), a remainder of half a unit or more rounding away
// from zero.
Rounded roundToDigits(const Real& value, long count) {
    if (count <= 18) {
        const auto numerator = machinePart(value.get_num_mpz_t());
        const auto denominator = machinePart(value.get_den_mpz_t());
        if (numerator && denominator) {
            if (auto rounded = roundSmall(value < 0, *numerator, *denominator, count)) {
                return std::move(*rounded);
            }
        }
    }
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
    std::string out;
    out.reserve(digits.size() + separator.size() + 24);
    if (rounded.negative) {
        out += '-';
    }
    if (exponent > -5 && exponent < 15) {
        if (exponent >= 0) {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out.append(digits, 0, whole);
                out += separator;
                out.append(digits, whole);
            }
        } else {
            out += '0';
            out += separator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += separator;
            out.append(digits, 1);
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
    // A school's number: whether its rounding to 15 digits drops anything.
    const auto numerator = machinePart(value.get_num_mpz_t());
    const auto denominator = machinePart(value.get_den_mpz_t());
    if (numerator && denominator) {
        if (const auto rounded = roundSmall(value < 0, *numerator, *denominator, 15)) {
            return !rounded->exact;
        }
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

namespace {

// The bounds of an irrational (o + s·√r) : d in binary floating point of the
// precision of `lower` and `upper`, each rounded outwards at every step: o,
// r and d are rounded towards the side they move the bound to.
void surdBounds(const Surd& value, mpfr_ptr lower, mpfr_ptr upper, mpfr_ptr low, mpfr_ptr high) {
    // A rational between two bounds, converted once when it is exact.
    const auto bounds = [](const Real& rational, mpfr_ptr down, mpfr_ptr up) {
        if (mpfr_set_q(down, rational.get_mpq_t(), MPFR_RNDD) == 0) {
            mpfr_set(up, down, MPFR_RNDU);
        } else {
            mpfr_set_q(up, rational.get_mpq_t(), MPFR_RNDU);
        }
    };
    // √r between low and high.
    bounds(value.radicand, low, high);
    mpfr_sqrt(low, low, MPFR_RNDD);
    mpfr_sqrt(high, high, MPFR_RNDU);
    // s·√r, and the dividend o + s·√r between lower and upper.
    if (value.sign < 0) {
        mpfr_swap(low, high);
        mpfr_neg(low, low, MPFR_RNDD);
        mpfr_neg(high, high, MPFR_RNDU);
    }
    bounds(value.offset, lower, upper);
    mpfr_add(lower, lower, low, MPFR_RNDD);
    mpfr_add(upper, upper, high, MPFR_RNDU);
    if (value.divisor == 1) {
        return;
    }
    // Over a negative divisor: −(o + s·√r) : |d|.
    const bool negative = value.divisor < 0;
    if (negative) {
        mpfr_swap(lower, upper);
        mpfr_neg(lower, lower, MPFR_RNDD);
        mpfr_neg(upper, upper, MPFR_RNDU);
    }
    // |d| between low and high; a bound of the dividend is divided by the
    // end of |d| that keeps it on its side.
    bounds(value.divisor, low, high);
    if (negative) {
        mpfr_swap(low, high);
        mpfr_neg(low, low, MPFR_RNDD);
        mpfr_neg(high, high, MPFR_RNDU);
    }
    mpfr_div(lower, lower, mpfr_sgn(lower) >= 0 ? high : low, MPFR_RNDD);
    mpfr_div(upper, upper, mpfr_sgn(upper) >= 0 ? low : high, MPFR_RNDU);
}

// A bound rounded to 15 significant digits, correctly (MPFR's decimal
// conversion): its sign, digits and decimal exponent.
Rounded roundBound(mpfr_srcptr bound) {
    // A bound of one limb, m·2^(e − 64), is rounded in machine integers where
    // m and its power of two fit in 128 bits.
    if constexpr (GMP_NUMB_BITS == 64) {
        if (mpfr_get_prec(bound) <= 64) {
            const auto significand = static_cast<std::uint64_t>(
                *static_cast<const mp_limb_t*>(mpfr_custom_get_significand(bound)));
            const long shift = static_cast<long>(mpfr_get_exp(bound)) - 64;
            const bool negative = mpfr_sgn(bound) < 0;
            std::optional<Rounded> rounded;
            if (shift >= 0 && shift < 64) {
                rounded = roundSmall(negative, UnsignedWide(significand) << shift, 1, 15);
            } else if (shift < 0 && shift > -128) {
                rounded = roundSmall(negative, significand, UnsignedWide(1) << -shift, 15);
            }
            if (rounded) {
                rounded->exact = false;
                return std::move(*rounded);
            }
        }
    }
    char text[32];
    mpfr_exp_t exponent = 0;
    mpfr_get_str(text, &exponent, 10, 15, bound, MPFR_RNDN);
    const bool negative = text[0] == '-';
    std::string digits(text + (negative ? 1 : 0));
    digits.erase(digits.find_last_not_of('0') + 1);
    return {negative, std::move(digits), static_cast<long>(exponent) - 1, false};
}

// The 15 digits of an irrational value from bounds of `bits` bits, or
// nothing when the bounds are too far apart to round alike.
std::optional<Rounded> roundIrrational(const Surd& value, mpfr_ptr lower, mpfr_ptr upper,
                                       mpfr_ptr low, mpfr_ptr high) {
    surdBounds(value, lower, upper, low, high);
    if (mpfr_sgn(lower) == 0 || mpfr_sgn(upper) == 0 || mpfr_sgn(lower) != mpfr_sgn(upper)) {
        return std::nullopt;
    }
    // Bounds wider apart than 2⁻⁵⁴ of their size seldom round alike to 15
    // digits: more bits are tried at once, without rounding these.
    mpfr_sub(low, upper, lower, MPFR_RNDU);
    if (mpfr_sgn(low) != 0 && mpfr_get_exp(low) > mpfr_get_exp(lower) - 54 &&
        mpfr_get_exp(low) > mpfr_get_exp(upper) - 54) {
        return std::nullopt;
    }
    Rounded rounded = roundBound(lower);
    if (rounded == roundBound(upper)) {
        return rounded;
    }
    return std::nullopt;
}

} // namespace

Shown Show(const Surd& value, char32_t decimalSymbol) {
    if (const auto rational = RationalValue(value)) {
        return Show(*rational, decimalSymbol);
    }
    // The value is irrational, so it is neither zero nor halfway between two
    // 15-digit numbers: bounds close enough round alike, and to the value's
    // own rounding. The first tries, at 64 and 128 bits, need no allocation.
    {
        MPFR_DECL_INIT(lower, 64);
        MPFR_DECL_INIT(upper, 64);
        MPFR_DECL_INIT(low, 64);
        MPFR_DECL_INIT(high, 64);
        if (const auto rounded = roundIrrational(value, lower, upper, low, high)) {
            return {format(*rounded, decimalSymbol), false};
        }
    }
    {
        MPFR_DECL_INIT(lower, 128);
        MPFR_DECL_INIT(upper, 128);
        MPFR_DECL_INIT(low, 128);
        MPFR_DECL_INIT(high, 128);
        if (const auto rounded = roundIrrational(value, lower, upper, low, high)) {
            return {format(*rounded, decimalSymbol), false};
        }
    }
    for (mpfr_prec_t bits = 256;; bits *= 2) {
        mpfr_t lower;
        mpfr_t upper;
        mpfr_t low;
        mpfr_t high;
        mpfr_inits2(bits, lower, upper, low, high, static_cast<mpfr_ptr>(nullptr));
        const auto rounded = roundIrrational(value, lower, upper, low, high);
        mpfr_clears(lower, upper, low, high, static_cast<mpfr_ptr>(nullptr));
        if (rounded) {
            return {format(*rounded, decimalSymbol), false};
        }
    }
}

} // namespace core::inline numbers
