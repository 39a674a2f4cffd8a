// SPDX-License-Identifier: GPL-3.0-or-later
// The digits of a box scaled by its power of ten with one rounding to the
// extended format: every value and every range error as printing the digits
// and reading them back gave them.

#include "core/numbers/decimal_scaling.h"
#include "core/numbers/error.h"
#include "core/numbers/real_reading.h"
#include "printed_scaling.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <mpfr.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using core::Extended;

std::string Times(char digit, std::size_t count) {
    return std::string(count, digit);
}

std::string Repeat(const std::string& part, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += part;
    }
    return out;
}

// "1234567890…" with `whole` digits before the full stop and `fraction` after.
std::string Digits(std::size_t whole, std::size_t fraction) {
    const std::string digits = Repeat("1234567890", (whole + fraction) / 10 + 1);
    std::string out = digits.substr(0, whole);
    if (fraction > 0) {
        out += "." + digits.substr(whole, fraction);
    }
    return out;
}

std::string Hex(Extended value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

// Equal bit for bit: the same value and the same sign, zeros too.
::testing::AssertionResult SameBits(Extended got, Extended expected) {
    if (got == expected && std::signbit(got) == std::signbit(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Hex(got) << " instead of " << Hex(expected);
}

struct Case {
    std::string text;
    std::optional<Extended> value; // none: the text is rejected
};

} // namespace

// Around each way of scaling (an exact power of ten, the far exponents), the
// top of the range, the least normal and subnormal numbers, halfway cases,
// and mantissas of every length a box takes.
TEST(TextToReal, GivesEachValueBitForBit) {
    const std::vector<Case> cases = {
        {"1e28", 0x8.13f3978f8940984p+90L},
        {"1e-28", 0xf.d87b5f28300ca0ep-97L},
        {"7e27", 0xb.4f21d42f59c0d53p+89L},
        {"7e-27", 0x8.aa637809fa46e7fp-90L},
        {"123456789012345678901234567890e-30", 0xf.cd6e9ba37b2f8e1p-7L},
        {"1.2345e-323", 0x9.fe9fa16940e8b5cp-1076L},
        {"1.2345E154", 0xe.bb51a619b0c9883p+508L},
        {"-1.2345e-323", -0x9.fe9fa16940e8b5cp-1076L},
        {"1.18973149535723176502e4932", 0xf.ffffffffffffffep+16380L},
        {"1.189731495357231765053e4932", 0xf.fffffffffffffffp+16380L},
        {"1.18973149535723176506e4932", 0xf.fffffffffffffffp+16380L},
        {"1.2e4932", std::nullopt},
        {"3.36210314311209350626e-4932", 0x8p-16385L},
        {"3.3621031431120935062e-4932", 0x8p-16385L},
        {"3.64519953188247460253e-4951", 0x0.000000000000001p-16385L},
        {"1.82259976594123730126e-4951", 0x0p+0L},
        {"1.822599765941237301265e-4951", 0x0p+0L},
        {"1.8225997659412373013e-4951", 0x0.000000000000001p-16385L},
        {"5e-4952", 0x0p+0L},
        {"1e-4940", 0x0.000000663278e62p-16385L},
        {"2.5e-4945", 0x0.0000000000a770ap-16385L},
        {"9.999999999999999999999e-4933", 0x2.61247c8f29357fp-16385L},
        {"0.1", 0xc.ccccccccccccccdp-7L},
        {"0.3", 0x9.99999999999999ap-5L},
        {"2.675e-300", 0xe.54d870c9af89d15p-999L},
        {"4.9406564584124654e-324", 0xf.fffffffffffff64p-1078L},
        {"1.7976931348623157e308", 0xf.ffffffffffff7acp+1020L},
        {"1.7976931348623159e308", 0xf.fffffffffffffb1p+1020L},
        {"1e500", 0xf.9b2ff649b8695d7p+1657L},
        {"1e-500", 0x8.33ada2003db9a8p-1664L},
        {"0.000000000000000000000000000000000123456789", 0xa.41a2b1a848bce04p-116L},
        {"123456789123456789123456789123456789123456789e-100", 0x9.afd7b74ed362e4ap-189L},
        {"9007199254740993e-30", 0xa.2425ff75e150144p-50L},
        {"18446744073709551615e-40", 0x8.b61313bbabce2c6p-72L},
        {"18446744073709551617e-40", 0x8.b61313bbabce2c6p-72L},
        {"36893488147419103231e-50", 0xe.f73d256a5c0f77dp-105L},
        {Digits(1, 4931) + "E-323", 0x9.fec3a6eaa83b652p-1076L},
        {Digits(1, 4931) + "E154", 0xe.bb86be44677c99fp+508L},
        {"-" + Digits(1, 4931) + "E-323", -0x9.fec3a6eaa83b652p-1076L},
        {Digits(1, 4931) + "E4931", 0xd.484a3b0448749f1p+16377L},
        {Digits(4931, 0) + "e-9862", std::nullopt},
        {"0." + Times('0', 4930) + "1" + Times('9', 40), 0xb.e5b66ecbce0b7b4p-16383L},
        {Times('9', 4932), 0xd.72cb2a95c7ef6cdp+16380L},
        {Times('9', 4933), std::nullopt},
        {"1" + Times('0', 4932), 0xd.72cb2a95c7ef6cdp+16380L},
        {"1" + Times('0', 4931) + "e1", 0xd.72cb2a95c7ef6cdp+16380L},
        {Times('3', 2000) + "e-6951", std::nullopt},
        {Times('5', 60) + "e-5010", std::nullopt},
        {Digits(4931, 0) + "e-4999", 0x8.854aeb4d7dc767bp-232L},
        {"0." + Times('0', 4945) + Repeat("123456789", 10), 0x0.00000000000844cp-16385L},
        {"0." + Times('0', 4950) +
             "36451995318824746025284059336194198163990508156935633437209804870177",
         0x0.000000000000001p-16385L},
        {"0." + Times('0', 4950) +
             "18225997659412373012642029668097099081995254078467816718604902435088",
         0x0p+0L},
        {"0." + Times('0', 4950) +
             "182259976594123730126420296680970990819952540784678167186049024350885",
         0x0p+0L},
        {"-" + Times('9', 4000) + "e932", -0xd.72cb2a95c7ef6cap+16380L},
        {"-" + Times('9', 4000) + "e-4999", -0xa.82d35ead2c5997ep-3322L},
        {Times('1', 4932) + "e-4999", 0x9.95f44a29b6617b1p-229L},
        {Times('2', 4932) + "e-4400", 0x8.8ca4d1d8917d53p+1762L},
    };
    for (const Case& c : cases) {
        const std::string shown = c.text.substr(0, 60);
        if (!c.value) {
            EXPECT_THROW(core::TextToReal(c.text, U'.'), core::Error) << shown;
            continue;
        }
        try {
            EXPECT_TRUE(SameBits(core::TextToReal(c.text, U'.'), *c.value)) << shown;
        } catch (const core::Error&) {
            ADD_FAILURE() << shown << " was rejected";
        }
    }
}

// Mantissas of every size, the exponents of every region of the format.
TEST(ScaleByPowerOfTen, AgreesWithPrintingAndReadingBack) {
    std::mt19937_64 random(4932);
    std::uniform_int_distribution<int> binaryExponent(0, 16383);
    std::uniform_int_distribution<int> bits(1, 64);
    std::uniform_int_distribution<std::int64_t> near(-40, 40);
    const std::int64_t regions[] = {0,     30,    -30,   300,          -300,  4932,  -4932,
                                    -4951, -9883, -9864, -4951 - 4932, 20050, -20050};
    for (int i = 0; i < 4000; ++i) {
        // An integral mantissa of a few bits or of all 64, at any size.
        const int width = bits(random);
        const std::uint64_t significand = random() >> (64 - width) | 1;
        const int shift = std::max(0, binaryExponent(random) - width);
        const Extended mantissa = std::ldexp(static_cast<Extended>(significand), shift);
        const std::int64_t decimal = static_cast<std::int64_t>(std::floor(shift * 0.30103L));
        const std::int64_t base = regions[random() % std::size(regions)];
        // Most exponents put the result near the region, the rest anywhere.
        const std::int64_t exponent = base == 0 ? near(random) : base - decimal + near(random);
        EXPECT_TRUE(SameBits(core::ScaleByPowerOfTen(mantissa, exponent),
                             test_reference::PrintedScale(mantissa, exponent)))
            << Hex(mantissa) << " × 10^" << exponent;
    }
}

// Below the normal range the format keeps fewer bits: rounding first to 64
// bits and then to those would be wrong about one time in a hundred here.
TEST(ScaleByPowerOfTen, RoundsSubnormalsOnce) {
    std::mt19937_64 random(16445);
    std::uniform_int_distribution<std::int64_t> exponent(-4970, -4925);
    int subnormals = 0;
    for (int i = 0; i < 20000; ++i) {
        const Extended mantissa = static_cast<Extended>(random() | 1);
        const std::int64_t power = exponent(random);
        const Extended expected = test_reference::PrintedScale(mantissa, power);
        subnormals += expected < LDBL_MIN;
        EXPECT_TRUE(SameBits(core::ScaleByPowerOfTen(mantissa, power), expected))
            << Hex(mantissa) << " × 10^" << power;
    }
    EXPECT_GT(subnormals, 5000); // the cases are mostly where the format keeps fewer bits
}

TEST(ScaleByPowerOfTen, LeavesMpfrsExponentRangeAsItWas) {
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    EXPECT_TRUE(SameBits(core::ScaleByPowerOfTen(1, -4940), core::TextToReal("1e-4940", U'.')));
    EXPECT_EQ(mpfr_get_emin(), emin);
    EXPECT_EQ(mpfr_get_emax(), emax);
}
