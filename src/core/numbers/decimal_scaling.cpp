// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/decimal_scaling.h"

#include <array>
#include <cfloat>
#include <cstdlib>
#include <gmpxx.h>
#include <mpfr.h>

namespace core::inline numbers {

namespace {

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

// While alive, MPFR's numbers have the extended format's exponents: from the
// least subnormal, 2^-16445, to below 2^16384 (MPFR counts a significand as
// 0.1…, as C's frexp does). The range MPFR had is set back after.
class ExtendedExponents {
  public:
    ExtendedExponents() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(LDBL_MIN_EXP - LDBL_MANT_DIG + 1);
        mpfr_set_emax(LDBL_MAX_EXP);
    }
    ~ExtendedExponents() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    ExtendedExponents(const ExtendedExponents&) = delete;
    ExtendedExponents& operator=(const ExtendedExponents&) = delete;

  private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

} // namespace

Extended ScaleByPowerOfTen(Extended mantissa, std::int64_t exponent) {
    if (mantissa == 0 || exponent == 0) {
        return mantissa;
    }
    if (exponent > 0 && exponent < kExactPowers) {
        return mantissa * kPowersOfTen[static_cast<std::size_t>(exponent)];
    }
    if (exponent < 0 && -exponent < kExactPowers) {
        return mantissa / kPowersOfTen[static_cast<std::size_t>(-exponent)];
    }
    // Past 10^±20000 the result is an infinity or zero for any mantissa in
    // range (below 10^4933): clamping keeps the power small.
    constexpr std::int64_t kFarExponent = 20000;
    if (exponent > kFarExponent) {
        exponent = kFarExponent;
    } else if (exponent < -kFarExponent) {
        exponent = -kFarExponent;
    }
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::llabs(exponent)));

    const ExtendedExponents range;
    mpfr_t exact;
    mpfr_t result;
    mpfr_init2(exact, LDBL_MANT_DIG);
    mpfr_init2(result, LDBL_MANT_DIG);
    mpfr_set_ld(exact, mantissa, MPFR_RNDN); // exact: the mantissa is an extended value
    int inexact = exponent > 0 ? mpfr_mul_z(result, exact, power.get_mpz_t(), MPFR_RNDN)
                               : mpfr_div_z(result, exact, power.get_mpz_t(), MPFR_RNDN);
    // Below 2^-16382 the format keeps fewer bits: subnormalize rounds to
    // them, and its ternary value keeps that from being a second rounding.
    inexact = mpfr_subnormalize(result, inexact, MPFR_RNDN);
    (void)inexact;
    const Extended value = mpfr_get_ld(result, MPFR_RNDN);
    mpfr_clear(result);
    mpfr_clear(exact);
    return value;
}

} // namespace core::inline numbers
