// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/real.h"

#include "core/numbers/error.h"
#include "core/numbers/shown_texts.h"

#include <mpfr.h>

namespace core::inline numbers {

namespace {

// 2^exponent as a rational.
Real powerOfTwo(long exponent) {
    Real power = 1;
    if (exponent >= 0) {
        mpq_mul_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent));
    } else {
        mpq_div_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponent));
    }
    return power;
}

// The limits of a binary format: the largest significand has `digits` ones
// and the top exponent `maxExponent`; the smallest denormal is
// 2^`denormalExponent`.
struct Limits {
    long digits;
    long maxExponent;
    long denormalExponent;

    // The first magnitude that rounds to infinity: halfway between the
    // largest number and 2^(maxExponent + 1), where ties go to the even
    // infinity.
    Real overflow() const { return powerOfTwo(maxExponent + 1) - powerOfTwo(maxExponent - digits); }
    // The largest magnitude that rounds to zero: half the smallest denormal,
    // where ties go to the even zero.
    Real underflow() const { return powerOfTwo(denormalExponent - 1); }
};

constexpr Limits kExtended{64, 16383, -16445};
constexpr Limits kDouble{53, 1023, -1074};

struct Thresholds {
    Real overflow;
    Real underflow;
    long overflowBits;
    long underflowBits;
};

const Thresholds& thresholds(Format format) {
    static const Thresholds extended{kExtended.overflow(), kExtended.underflow(),
                                     kExtended.maxExponent + 1, kExtended.denormalExponent - 1};
    static const Thresholds plain{kDouble.overflow(), kDouble.underflow(), kDouble.maxExponent + 1,
                                  kDouble.denormalExponent - 1};
    return format == Format::Extended ? extended : plain;
}

// log2 |value| lies within one of this, for a nonzero value.
long binaryMagnitude(const Real& value) {
    return static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 2));
}

} // namespace

bool Overflows(const Real& value, Format format) {
    const Thresholds& limits = thresholds(format);
    // Comparing sizes first keeps the exact comparison for the few values
    // near the limit.
    return value != 0 && binaryMagnitude(value) >= limits.overflowBits - 1 &&
           abs(value) >= limits.overflow;
}

const Real& CheckOverflow(const Real& value, Format format) {
    if (Overflows(value, format)) {
        throw Error(Message::Overflow);
    }
    return value;
}

bool HeldAsZero(const Real& value, Format format) {
    const Thresholds& limits = thresholds(format);
    return value != 0 && binaryMagnitude(value) <= limits.underflowBits + 1 &&
           abs(value) <= limits.underflow;
}

Real Fit(const Real& value, Format format) {
    CheckOverflow(value, format);
    if (HeldAsZero(value, format)) {
        return 0;
    }
    return value;
}

Real Divide(const Real& dividend, const Real& divisor) {
    if (divisor == 0) {
        throw Error(dividend == 0 ? Message::InvalidOperation : Message::ZeroDivide);
    }
    return dividend / divisor;
}

Surd SquareRoot(const Real& value) {
    if (value < 0) {
        throw Error(Message::InvalidOperation);
    }
    return {0, 1, value, 1};
}

Surd SurdQuotient(const Real& offset, int sign, const Real& radicand, const Real& divisor) {
    if (divisor == 0) {
        // offset + sign·√radicand is zero exactly when sign·offset ≤ 0 and
        // offset² = radicand.
        const bool zeroDividend = sgn(offset) * sign <= 0 && offset * offset == radicand;
        throw Error(zeroDividend ? Message::InvalidOperation : Message::ZeroDivide);
    }
    return {offset, sign, radicand, divisor};
}

std::optional<Real> RationalValue(const Surd& surd) {
    // In lowest terms, p/q is a square exactly when p and q are.
    const mpz_class& numerator = surd.radicand.get_num();
    const mpz_class& denominator = surd.radicand.get_den();
    if (mpz_perfect_square_p(numerator.get_mpz_t()) == 0 ||
        mpz_perfect_square_p(denominator.get_mpz_t()) == 0) {
        return std::nullopt;
    }
    Real root(sqrt(numerator), sqrt(denominator));
    root.canonicalize();
    return Real((surd.offset + surd.sign * root) / surd.divisor);
}

std::pair<Real, Real> Bounds(const Surd& surd, long bits) {
    mpfr_t root;
    mpfr_init2(root, static_cast<mpfr_prec_t>(bits));
    Real lower;
    Real upper;
    mpfr_set_q(root, surd.radicand.get_mpq_t(), MPFR_RNDD);
    mpfr_sqrt(root, root, MPFR_RNDD);
    mpfr_get_q(lower.get_mpq_t(), root);
    mpfr_set_q(root, surd.radicand.get_mpq_t(), MPFR_RNDU);
    mpfr_sqrt(root, root, MPFR_RNDU);
    mpfr_get_q(upper.get_mpq_t(), root);
    mpfr_clear(root);

    // The value moves monotonically with the root, one way or the other.
    Real first = (surd.offset + surd.sign * lower) / surd.divisor;
    Real second = (surd.offset + surd.sign * upper) / surd.divisor;
    if (second < first) {
        first.swap(second);
    }
    return {first, second};
}

} // namespace core::inline numbers
