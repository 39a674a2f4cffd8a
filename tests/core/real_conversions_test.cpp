// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/error.h"
#include "core/numbers/real_reading.h"
#include "core/numbers/real_showing.h"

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

// Turns both outcomes into text, so that one comparison checks that the conversion failed and what
// it said. Text that converts gives "accepted", which matches none of the expected messages.
std::string conversionError(std::string_view text) {
    try {
        TextToReal(text, U'.');
    } catch (const core::Error& error) {
        // The message is copied into the returned string here, before the exception object is
        // destroyed.
        return error.what();
    }
    return "accepted";
}

struct ReadCase {
    const char* text;
    // Fractions in the tables need the L suffix: a plain 0.1 would first be rounded to double and
    // differ from the Extended nearest to 0.1 wherever Extended is wider.
    Extended value;
};

// Either side of the decimal symbol may be empty, even both, and so may the exponent after "e":
// "." is 0 and "5e-" is 5. A zero mantissa takes an exponent that is refused after a 1, as
// "0e4999" shows.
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

// Only blanks may surround a number; a tab or a no-break space makes it invalid. The message
// quotes the text untrimmed, so " " is reported as "' '".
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
        // A no-break space, then 5: two literals, so that the escape ends.
        ("\xc2\xa0"
         "5"),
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
    // Negative zero compares equal to zero, so the check above cannot see the sign and signbit has
    // to.
    EXPECT_TRUE(std::signbit(value));
}

TEST(TextToReal, ExtremeExponents) {
    // Below the range: denormals, then zero, never an error.
    const Extended denormal = TextToReal("1e-4940", U'.');
    // 1e-4940 lies between the smallest denormal, about 3.6e-4951, and the smallest normal number,
    // about 3.4e-4932.
    EXPECT_GT(denormal, 0);
    EXPECT_LT(denormal, LDBL_MIN);
    // Half of the smallest denormal is about 1.8e-4951. 1e-4951 is below that and rounds to zero,
    // while 3.7e-4951 rounds to the denormal itself.
    EXPECT_EQ(TextToReal("1e-4951", U'.'), 0);
    EXPECT_EQ(TextToReal("3.7e-4951", U'.'), LDBL_TRUE_MIN);
    // Exponents are read while below 500 and may then have one more digit.
    EXPECT_EQ(TextToReal("0.5e4932", U'.'), 5e4931L);
    // The digits give 4, 49, 493 and then 4932, which is no longer below 500, so the final 0 is
    // left over and spoils the text.
    EXPECT_EQ(conversionError("1e49320"), "'1e49320' is not a valid floating point value");
    // 4999 is the largest exponent that can be read, since 499 still takes one more digit. With a
    // minus sign it underflows to zero instead of failing.
    EXPECT_EQ(TextToReal("1e-4999", U'.'), 0);
}

TEST(TextToReal, LongMantissas) {
    // 100 000 digits: leading zeros are harmless, a mantissa past the range is
    // invalid whatever the exponent, and fraction digits scale it down.
    const std::string zeros(100000, '0');
    EXPECT_EQ(TextToReal(zeros + "1", U'.'), 1);
    EXPECT_EQ(TextToReal("0." + zeros + "1", U'.'), 0);
    // 10^4000 scaled by 10^-3999 should be 10, but powers this large are rounded on the way, so
    // the result is compared with a tolerance. EXPECT_NEAR works on doubles, hence the cast.
    EXPECT_NEAR(static_cast<double>(TextToReal("1" + std::string(4000, '0') + "e-3999", U'.')), 10,
                1e-12);
    const std::string nines(100000, '9');
    EXPECT_THROW(TextToReal("1" + zeros, U'.'), core::Error);
    EXPECT_EQ(conversionError(nines + "e-4999"),
              "'" + nines + "e-4999' is not a valid floating point value");
}

TEST(TextToReal, UsesTheGivenDecimalSymbol) {
    EXPECT_EQ(TextToReal("2,5", U','), 2.5L);
    // The given symbol replaces the point and is not an addition to it, so "2.5" is invalid when
    // the comma is set.
    EXPECT_THROW(TextToReal("2.5", U','), core::Error);
    // A separator that takes several bytes in UTF-8.
    EXPECT_EQ(TextToReal("2\u066b5", U'\u066b'), 2.5L);
    // D9 is only the first of the two bytes of U+066B, so a symbol cut short must be refused, not
    // matched by its first byte.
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
        // Digits are drawn with zeros included, so leading zeros and an all-zero mantissa can come
        // up too.
        for (int k = digitCount(random); k > 0; --k) {
            mantissa += static_cast<char>('0' + digit(random));
        }
        // Every third text keeps the exponent within ±39, where ordinary numbers lie. For the
        // others the remainder by 5000 changes nothing, as the drawn range is −4990 to 4950. The
        // remainder keeps the sign: −4990 % 40 is −30.
        const std::string text =
            mantissa + "e" + std::to_string(exponent(random) % (n % 3 == 0 ? 40 : 5000));
        const Extended expected = std::strtold(text.c_str(), nullptr);
        // The C library reports a value past the range as infinity, where TextToReal throws, so
        // the two outcomes are matched here.
        if (std::isinf(expected)) {
            EXPECT_THROW(TextToReal(text, U'.'), core::Error) << text;
        } else {
            EXPECT_EQ(TextToReal(text, U'.'), expected) << text;
        }
    }
}

// A number from its exact decimal text.
core::Real exact(const char* text) {
    // The value is exact only within the Extended range: text below it gives zero and text above
    // it throws, so inputs for the showing tests have to stay inside.
    return core::ReadReal(text, U'.', core::Format::Extended);
}

// GMP compares fractions by numerator and denominator and expects lowest terms with a positive
// denominator. Without canonicalize, 2/4 would not equal 1/2. The denominator must not be zero.
core::Real fraction(long numerator, long denominator) {
    core::Real value(numerator, denominator);
    value.canonicalize();
    return value;
}

TEST(ReadReal, TakesTheDecimalAsTyped) {
    // The result must be one tenth itself; the nearest binary fraction would not compare equal.
    EXPECT_EQ(exact("0.1"), fraction(1, 10));
    EXPECT_EQ(exact("-2.50e-3"), fraction(-1, 400));
    EXPECT_EQ(exact("  007.  "), 7);
    EXPECT_EQ(exact("."), 0);
    EXPECT_EQ(exact("1e30"), core::Real(mpz_class("1000000000000000000000000000000")));
    // The denominator is given as text because 10^21 does not fit even a 64-bit integer.
    EXPECT_EQ(exact("0.000000000000000000001"),
              core::Real(mpz_class(1), mpz_class("1000000000000000000000")));
    EXPECT_EQ(core::ReadReal("2,5", U',', core::Format::Double), fraction(5, 2));
    EXPECT_EQ(core::ReadReal("2\u066b5", U'\u066b', core::Format::Double), fraction(5, 2));
}

// Whether a text is accepted, and which numbers overflow or count as zero,
// is decided by the reading rules and the format the section holds it in.
TEST(ReadReal, KeepsTheRangeOfTheFormat) {
    const struct {
        const char* text;
        core::Format format;
        const char* outcome; // "zero", "exact", or the error message
    } rows[] = {
        {"1e-400", core::Format::Double, "zero"},
        {"-1e-400", core::Format::Double, "zero"},
        {"1e-310", core::Format::Double, "exact"}, // a double denormal
        {"1e-400", core::Format::Extended, "exact"},
        {"1e-4950", core::Format::Extended, "exact"}, // an extended denormal
        {"1e-4952", core::Format::Extended, "zero"},
        {"1e308", core::Format::Double, "exact"},
        {"1e309", core::Format::Double, "Floating point overflow"},
        {"-1e400", core::Format::Double, "Floating point overflow"},
        {"1e400", core::Format::Extended, "exact"},
        {"1e4933", core::Format::Extended, "'1e4933' is not a valid floating point value"},
        {"1e4933", core::Format::Double, "'1e4933' is not a valid floating point value"},
        {"", core::Format::Double, "'' is not a valid floating point value"},
        {"1,5", core::Format::Extended, "'1,5' is not a valid floating point value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        try {
            const core::Real value = core::ReadReal(row.text, U'.', row.format);
            if (value == 0) {
                EXPECT_STREQ(row.outcome, "zero");
            } else {
                // A row that expects a message but is accepted also ends up in one of these two
                // comparisons and fails there, as its outcome is neither word.
                EXPECT_STREQ(row.outcome, "exact");
                // The expected value is rebuilt from the sign and the exponent alone, so an
                // "exact" row must have the form 1eN or -1eN. For "-1e-400" that would be −1 /
                // 10^400.
                core::Real expected(mpz_class(row.text[0] == '-' ? -1 : 1));
                const long exponent = std::atol(std::strchr(row.text, 'e') + 1);
                mpz_class power;
                mpz_ui_pow_ui(power.get_mpz_t(), 10,
                              static_cast<unsigned long>(std::labs(exponent)));
                // GMP's quotient and product are expression objects of different types, so both
                // branches are converted to Real to give the conditional one type.
                expected =
                    exponent < 0 ? core::Real(expected / power) : core::Real(expected * power);
                EXPECT_EQ(value, expected);
            }
        } catch (const core::Error& error) {
            EXPECT_STREQ(error.what(), row.outcome);
        }
    }
}

struct ShowCase {
    core::Real value;
    const char* text;
};

// Fixed notation covers leading digits from 10^-4 to 10^14. The choice is made after rounding:
// 999999999999999.5 lies below 10^15 but rounds up to it, and so is shown as "1E15".
TEST(RealToText, RoundsOnceToFifteenDigitsInFixedOrScientificNotation) {
    const ShowCase cases[] = {
        {fraction(1, 3), "0.333333333333333"},
        {fraction(2, 3), "0.666666666666667"},
        {fraction(-2, 3), "-0.666666666666667"},
        {exact("1e14"), "100000000000000"},
        {exact("1e15"), "1E15"},
        {exact("999999999999999"), "999999999999999"},
        {exact("999999999999999.5"), "1E15"},
        {exact("0.0001"), "0.0001"},
        {exact("0.00001"), "1E-5"},
        {exact("0.000123456"), "0.000123456"},
        {exact("1e600"), "1E600"},
        {exact("-1.5e-300"), "-1.5E-300"},
        {exact("-2.5"), "-2.5"},
        {exact("123456789012.5"), "123456789012.5"},
        {exact("1.23456789012345678e20"), "1.23456789012346E20"},
        {0, "0"},
        {10, "10"},
        {exact("0.8"), "0.8"},
        {exact("1.18973149535723176502e4932"), "1.18973149535723E4932"},
        {exact("3.6e-4951"), "3.6E-4951"},
        // Exactly halfway rounds away from zero; just below halfway rounds down.
        {exact("0.1234567890123445"), "0.123456789012345"},
        {exact("-0.1234567890123445"), "-0.123456789012345"},
        {exact("0.12345678901234449999999"), "0.123456789012344"},
        {exact("9.9999999999999951"), "10"},
        {exact("9.99999999999999499"), "9.99999999999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RealToText(c.value, U'.'), c.text) << c.value.get_str();
    }
}

TEST(RealToText, ShowsRootsCorrectlyRounded) {
    const struct {
        core::Surd value;
        const char* text;
    } cases[] = {
        {core::SquareRoot(2), "1.4142135623731"},
        {core::SquareRoot(16), "4"},
        {core::SquareRoot(fraction(9, 100)), "0.3"},
        {core::SquareRoot(0), "0"},
        {core::SquareRoot(exact("1e-600")), "1E-300"},
        {core::SquareRoot(exact("2e-600")), "1.4142135623731E-300"},
        // (1 − √2) / −2 and (3 − √8) / 1: a little cancellation, then a lot.
        {{1, -1, 2, -2}, "0.207106781186548"},
        {{mpz_class("1000000000000000000"), -1, mpz_class("999999999999999999999999999999999996"),
          1},
         "2E-18"},
        // Near the extended range, over a negative divisor, and one that
        // rounds up to the next power of ten: √(100 − 1E−14).
        {core::SquareRoot(mpz_class("2" + std::string(9800, '0'))), "1.4142135623731E4900"},
        {{3, 1, 5, -7}, "-0.748009711071399"},
        {{-3, -1, 5, exact("-1e-4900")}, "5.23606797749979E4900"},
        {core::SquareRoot(exact("99.99999999999999")), "10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RealToText(c.value, U'.'), c.text);
    }
}

TEST(RealToText, UsesTheGivenDecimalSymbol) {
    EXPECT_EQ(RealToText(fraction(5, 2), U','), "2,5");
    EXPECT_EQ(RealToText(exact("1.5e-10"), U','), "1,5E-10");
    // The symbol is inserted as its full UTF-8 sequence, here two bytes between the digits.
    EXPECT_EQ(RealToText(fraction(1, 4), U'\u066b'), "0\u066b25");
    EXPECT_EQ(RealToText(core::SquareRoot(2), U','), "1,4142135623731");
}

// The one rounding also tells whether the text is the number itself; the
// working writes "=" or "≈" by it. A solution's steps say the same of their
// values without rounding (NeedsRounding).
TEST(Show, TellsWhetherTheTextIsTheNumberItself) {
    const struct {
        core::Real value;
        // True when the number needs at most 15 significant digits, however long it is:
        // 1234567890123450 has 16 digits, but the last is a zero that the exponent can carry.
        bool exact;
    } numbers[] = {
        {0, true},
        {fraction(1, 10), true},
        {fraction(-1, 4), true},
        {fraction(1, 3), false},
        {exact("1e600"), true},
        {exact("1e-5"), true},
        {exact("123456789012345"), true},
        {exact("1234567890123456"), false},
        {exact("1234567890123450"), true},
        {exact("0.1234567890123445"), false},
        {exact("9.9999999999999951"), false},
        {exact("3.6e-4951"), true},
        {exact("-1.5e-300"), true},
        {fraction(1, 1024), true},
        {fraction(1, 2048), true},                             // 0.00048828125
        {core::Real(mpz_class(1), mpz_class(1) << 50), false}, // 50 significant digits
        {fraction(3, 80), true},
        {exact("100000000000000.5"), false},
        {exact("1234567890123450000000"), true},
        {exact("1234567890123456000"), false},
        {exact("9999999999999990"), true},
        {exact("10000000000000001"), false},
        {exact("-4.8828125e-4000"), true},
    };
    for (const auto& c : numbers) {
        EXPECT_EQ(core::Show(c.value, U'.').exact, c.exact) << c.value.get_str();
        EXPECT_EQ(core::NeedsRounding(c.value), !c.exact) << c.value.get_str();
    }
    // A rational root is not enough to be exact: √(1/9) is 1/3, whose decimal never ends, while
    // √(9/100) is 0.3.
    const struct {
        core::Surd value;
        bool exact;
    } roots[] = {
        {core::SquareRoot(2), false},
        {core::SquareRoot(fraction(9, 100)), true},
        {core::SquareRoot(fraction(1, 9)), false},
        {core::SquareRoot(0), true},
    };
    for (const auto& c : roots) {
        EXPECT_EQ(core::Show(c.value, U'.').exact, c.exact) << c.value.radicand.get_str();
        EXPECT_EQ(core::NeedsRounding(c.value), !c.exact) << c.value.radicand.get_str();
    }
    // Decimals of 13 to 17 significant digits at every scale, and their
    // thirds, agree with the rounding itself.
    std::mt19937_64 random(7);
    for (int n = 0; n < 5000; ++n) {
        const std::string digits = std::to_string(random() % 100000000000000000ULL);
        // The remainder is unsigned, so it is cast to int before 40 is taken away; otherwise small
        // values would wrap round instead of giving exponents from −40 to 40.
        const std::string text =
            digits + "e" + std::to_string(static_cast<int>(random() % 81) - 40);
        // A third ends as a decimal only when the digits are divisible by 3, so both answers turn
        // up among the thirds.
        for (const core::Real& value : {exact(text.c_str()), core::Real(exact(text.c_str()) / 3)}) {
            EXPECT_EQ(core::NeedsRounding(value), !core::Show(value, U'.').exact) << text;
        }
    }
}

// A number shown with 15 digits and read back lies within half a unit of the
// 15th digit, and shows the same text again; it was shown exactly when it
// reads back as itself.
TEST(RealToText, ShownNumbersReadBackTo15Digits) {
    std::mt19937_64 random(42);
    for (int n = 0; n < 20000; ++n) {
        const std::uint64_t bits = random();
        double value = 0;
        // Random bits taken as a double spread the values over its whole range of exponents, which
        // a uniform draw between two limits would not do.
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaN have no fraction to convert to, and zero would be the divisor of the
        // relative error below.
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        const core::Real number(value);
        const std::string shown = RealToText(number, U'.');
        const core::Real back = exact(shown.c_str());
        // The relative error is largest when the leading digits are just above 1: half a unit of
        // the 15th digit is then 0.5·10⁻¹⁴ against 1, or 5·10⁻¹⁵.
        const core::Real error = abs((back - number) / number);
        // 5·10⁻¹⁵, with the denominator as text: on Windows a long holds 32 bits.
        EXPECT_LE(error, core::Real(mpz_class(5), mpz_class("1000000000000000"))) << shown;
        // Rounding a number that already has 15 digits must not move it again.
        EXPECT_EQ(RealToText(back, U'.'), shown);
        EXPECT_EQ(core::Show(number, U'.').exact, back == number) << shown;
        EXPECT_EQ(core::NeedsRounding(number), back != number) << shown;
        EXPECT_TRUE(core::Show(back, U'.').exact) << shown;
        EXPECT_FALSE(core::NeedsRounding(back)) << shown;
    }
}

} // namespace
