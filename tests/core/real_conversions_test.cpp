#include "core/error.h"
#include "core/real_conversions.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

using core::Extended;
using core::RealToText;
using core::TextToReal;

namespace {

std::string conversionError(std::string_view text) {
    try {
        TextToReal(text, U'.');
    } catch (const core::Error& error) {
        return error.what();
    }
    return "accepted";
}

struct ReadCase {
    const char* text;
    Extended value;
};

TEST(TextToReal, ReadsTheAcceptedForms) {
    const ReadCase cases[] = {
        {"5", 5},          {"5.", 5},           {".5", 0.5L},
        {".", 0},          {"-.", 0},           {"+7", 7},
        {"-2.5", -2.5L},   {"  12", 12},        {"12   ", 12},
        {"  -3  ", -3},    {"5e", 5},           {"5e+", 5},
        {"5e-", 5},        {"1e0007", 1e7L},    {"2.5E3", 2500},
        {"1e500", 1e500L}, {"0e4999", 0},       {"007", 7},
        {"1e-2", 0.01L},   {"12.50e-1", 1.25L}, {"1e4932", 1e4932L},
        {"0.1", 0.1L},     {"1e30", 1e30L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToReal(c.text, U'.'), c.value) << c.text;
    }
}

TEST(TextToReal, RejectsEverythingElseQuotingTheWholeText) {
    const char* const texts[] = {
        "",
        " ",
        "-",
        "+",
        "e5",
        "5 5",
        "1,5",
        "--5",
        "+-5",
        "- 5",
        "5e5e5",
        "\t5",
        "5\t",
        "1e5000",
        "1e4999",
        "1e4933",
        "1 000",
        "5..",
        "0x10",
        "1e+-5",
        "\xc2\xa0"
        "5",
        "5.5.5",
        "abc",
        "١",
    };
    for (const char* text : texts) {
        EXPECT_EQ(conversionError(text),
                  "'" + std::string(text) + "' is not a valid floating point value")
            << text;
    }
}

TEST(TextToReal, NegativeZeroKeepsItsSign) {
    const Extended value = TextToReal("-0", U'.');
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(std::signbit(value));
}

TEST(TextToReal, ExtremeExponents) {
    // Below the range: denormals, then zero, never an error.
    const Extended denormal = TextToReal("1e-4940", U'.');
    EXPECT_GT(denormal, 0);
    EXPECT_LT(denormal, LDBL_MIN);
    EXPECT_EQ(TextToReal("1e-4951", U'.'), 0);
    EXPECT_EQ(TextToReal("3.7e-4951", U'.'), LDBL_TRUE_MIN);
    // Exponents are read while below 500 and may then have one more digit.
    EXPECT_EQ(TextToReal("0.5e4932", U'.'), 5e4931L);
    EXPECT_EQ(conversionError("1e49320"), "'1e49320' is not a valid floating point value");
    EXPECT_EQ(TextToReal("1e-4999", U'.'), 0);
}

TEST(TextToReal, LongMantissas) {
    // 100 000 digits: leading zeros are harmless, a mantissa past the range is
    // invalid whatever the exponent, and fraction digits scale it down.
    const std::string zeros(100000, '0');
    EXPECT_EQ(TextToReal(zeros + "1", U'.'), 1);
    EXPECT_EQ(TextToReal("0." + zeros + "1", U'.'), 0);
    EXPECT_NEAR(static_cast<double>(TextToReal("1" + std::string(4000, '0') + "e-3999", U'.')), 10,
                1e-12);
    const std::string nines(100000, '9');
    EXPECT_THROW(TextToReal("1" + zeros, U'.'), core::Error);
    EXPECT_EQ(conversionError(nines + "e-4999"),
              "'" + nines + "e-4999' is not a valid floating point value");
}

TEST(TextToReal, UsesTheGivenDecimalSymbol) {
    EXPECT_EQ(TextToReal("2,5", U','), 2.5L);
    EXPECT_THROW(TextToReal("2.5", U','), core::Error);
    // A separator that takes several bytes in UTF-8.
    EXPECT_EQ(TextToReal("2\u066b5", U'\u066b'), 2.5L);
    EXPECT_THROW(TextToReal("2\xd9", U'\u066b'), core::Error);
}

// For a mantissa of at most 19 digits the accumulation is exact, so the value
// must be the correctly rounded one that the C library's conversion gives.
TEST(TextToReal, AgreesWithCorrectRoundingOnRandomTexts) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-4990, 4950);
    for (int n = 0; n < 20000; ++n) {
        std::string mantissa;
        for (int k = digitCount(random); k > 0; --k) {
            mantissa += static_cast<char>('0' + digit(random));
        }
        const std::string text =
            mantissa + "e" + std::to_string(exponent(random) % (n % 3 == 0 ? 40 : 5000));
        const Extended expected = std::strtold(text.c_str(), nullptr);
        if (std::isinf(expected)) {
            EXPECT_THROW(TextToReal(text, U'.'), core::Error) << text;
        } else {
            EXPECT_EQ(TextToReal(text, U'.'), expected) << text;
        }
    }
}

struct ShowCase {
    Extended value;
    const char* text;
};

TEST(RealToText, FifteenDigitsInFixedOrScientificNotation) {
    const ShowCase cases[] = {
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {std::sqrt(2.0L), "1.4142135623731"},
        {1e14L, "100000000000000"},
        {1e15L, "1E15"},
        {999999999999999.0L, "999999999999999"},
        {999999999999999.5L, "1E15"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {0.000123456L, "0.000123456"},
        {1e600L, "1E600"},
        {-1.5e-300L, "-1.5E-300"},
        {-2.5L, "-2.5"},
        {123456789012.5L, "123456789012.5"},
        {1.23456789012345678e20L, "1.23456789012346E20"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {10, "10"},
        {LDBL_MAX, "1.18973149535723E4932"},
        {LDBL_TRUE_MIN, "3.64519953188247E-4951"},
        {HUGE_VALL, "INF"},
        {-HUGE_VALL, "-INF"},
        {NAN, "NAN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RealToText(c.value, U'.'), c.text) << static_cast<double>(c.value);
    }
}

TEST(RealToText, RoundsTo18DigitsBeforeRoundingTo15) {
    // 0.1234567890123449999... rounds to 18 digits as ...3450000, whose 16th
    // digit 5 then rounds the 15th up.
    EXPECT_EQ(RealToText(0.12345678901234499999L, U'.'), "0.123456789012345");
    EXPECT_EQ(RealToText(0.12345678901234449L, U'.'), "0.123456789012344");
    EXPECT_EQ(RealToText(9.9999999999999951L, U'.'), "10");
}

TEST(RealToText, UsesTheGivenDecimalSymbol) {
    EXPECT_EQ(RealToText(2.5L, U','), "2,5");
    EXPECT_EQ(RealToText(1.5e-10L, U','), "1,5E-10");
    EXPECT_EQ(RealToText(0.25L, U'\u066b'), "0\u066b25");
}

// Every double shown with 15 digits and read back lies within half a unit of
// the 15th digit, and shows the same text again.
TEST(RealToText, ShownDoublesReadBackTo15Digits) {
    std::mt19937_64 random(42);
    for (int n = 0; n < 20000; ++n) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        const std::string shown = RealToText(value, U'.');
        const Extended back = TextToReal(shown, U'.');
        EXPECT_LE(std::fabs((back - value) / value), 5.0001e-15L) << shown;
        EXPECT_EQ(RealToText(back, U'.'), shown);
    }
}

} // namespace
