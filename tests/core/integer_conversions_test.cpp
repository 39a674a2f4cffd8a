// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/error.h"
#include "core/numbers/integer_conversions.h"
#include "int32_range.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace core {
namespace {

// The message TextToInteger throws for `text`, or "accepted".
std::string conversionError(const std::string& text) {
    // The number read is dropped, since only the refusal matters here. The word "accepted" cannot
    // pass for an expected message, because those begin with a quote mark.
    try {
        TextToInteger(text);
    } catch (const Error& error) {
        return error.what();
    }
    return "accepted";
}

// Hexadecimal digits give the 32-bit pattern, so $80000000 is kInt32Min and $FFFFFFFF is -1, while
// decimal text has to lie in the signed range. The limit is on the value, not the length: leading
// zeros, even 100000 of them, do not count.
TEST(TextToInteger, ReadsDecimalAndHexadecimalForms) {
    const struct {
        std::string text;
        std::int32_t value;
    } cases[] = {
        {"12", 12},
        {" 12", 12},
        {"    -7", -7},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"2147483647", kInt32Max},
        {"+2147483647", kInt32Max},
        {"-2147483648", kInt32Min},
        {"-002147483648", kInt32Min},
        {"$C", 12},
        {"0x12", 18},
        {"x8", 8},
        {"X1f", 31},
        {"0XfF", 255},
        {"  $0", 0},
        {"$7FFFFFFF", kInt32Max},
        {"$80000000", kInt32Min},
        {"$FFFFFFFF", -1},
        {"0x00000000FFFFFFFF", -1},
        {std::string(100000, '0') + "42", 42},
        {"0x" + std::string(100000, '0') + "1", 1},
    };
    for (const auto& c : cases) {
        // Cut to 40 characters, or the rows of 100000 digits would flood a failure's output.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(TextToInteger(c.text), c.value);
    }
}

// Blanks may lead but not trail, a sign goes with decimal digits only, and 2147483648 is refused
// although $80000000 is read. Literals such as "\x01" "12" are split because a hexadecimal escape
// would otherwise take the digits after it as its own.
TEST(TextToInteger, RejectsAnythingElseQuotingTheTextAsTyped) {
    const std::vector<std::string> texts = {
        "",
        " ",
        "   ",
        "12 ",
        "1 2",
        "- 5",
        "+",
        "-",
        "--5",
        "+-5",
        "$",
        "x",
        "0x",
        "$ 5",
        "-$5",
        "+0x5",
        "-0x5",
        "0x1G",
        "1.0",
        "1e3",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "0x100000000",
        "$1FFFFFFFF",
        "\t12",
        "\xC2\xA0"
        "12", // a no-break space is no blank
        "12\n",
        "\x01"
        "12",
        "\xEF\xBC\x91\xEF\xBC\x92", // full-width digits one and two
        "\xD9\xA1\xD9\xA2",         // Arabic-Indic digits one and two
        "1\xFF\xFE",                // not UTF-8 at all
        std::string(100000, '9'),
        "$" + std::string(100000, 'F'),
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(conversionError(text), "'" + text + "' is not a valid integer value");
    }
}

TEST(TextToInteger, RejectsAnEmbeddedNul) {
    // The length 3 is given because a string built from the bare literal would end at the NUL and
    // be "1", a valid number. The split keeps \0 and 2 from joining into one octal escape.
    EXPECT_THROW(TextToInteger(std::string("1\0"
                                           "2",
                                           3)),
                 Error);
}

TEST(IntegerToText, PrintsEveryValueExactly) {
    // The last two rows are the ends of the 128-bit range. The lowest, -2^127, has no positive
    // counterpart in Wide, so printing it by plain negation would overflow. Both are built from an
    // unsigned shift.
    const struct {
        Wide value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {6, "6"},
        {-65536, "-65536"},
        {kInt32Max, "2147483647"},
        {kInt32Min, "-2147483648"},
        {Wide{65537} * 65537, "4295098369"},
        {Wide{1} << 63, "9223372036854775808"},
        {-(Wide{1} << 63), "-9223372036854775808"},
        {~(UnsignedWide{1} << 127), "170141183460469231731687303715884105727"},
        {static_cast<Wide>(UnsignedWide{1} << 127), "-170141183460469231731687303715884105728"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IntegerToText(c.value), c.text);
    }
}

TEST(IntegerToText, IsReadBackAsTheSameValue) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::int32_t> anyValue(kInt32Min, kInt32Max);
    // The ends of the range are listed by hand, since 1000 random draws from 2^32 values would
    // hardly meet them. The fixed seed makes a failure repeatable.
    std::vector<std::int32_t> values = {kInt32Min, kInt32Min + 1, -1,       0,
                                        1,         kInt32Max - 1, kInt32Max};
    for (int i = 0; i < 1000; ++i) {
        values.push_back(anyValue(random));
    }
    for (const std::int32_t value : values) {
        EXPECT_EQ(TextToInteger(IntegerToText(value)), value);
    }
}

} // namespace
} // namespace core
