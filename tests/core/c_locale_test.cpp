// SPDX-License-Identifier: GPL-3.0-or-later
// No shown text depends on the C library's locale: in a process whose decimal
// point takes two bytes (U+066B in Pashto), every number still reads and
// shows with the decimal symbol the program passes in.

#include "core/numbers/real_reading.h"
#include "core/numbers/real_showing.h"
#include "sections.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

class PashtoCLocale : public testing::Test {
  protected:
    void SetUp() override {
        // The locale is compiled into the build folder by the test's build.
        setenv("LOCPATH", CHYSLOVYR_TEST_LOCALES, 1);
        ASSERT_NE(std::setlocale(LC_ALL, "ps_AF.UTF-8"), nullptr)
            << "no ps_AF.UTF-8 locale in " << CHYSLOVYR_TEST_LOCALES;
        ASSERT_STREQ(std::localeconv()->decimal_point, "\u066b");
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
};

TEST_F(PashtoCLocale, ShownNumbersUseOnlyTheGivenSymbol) {
    using core::Operation;
    using sections_under_test::calculator;
    EXPECT_EQ(calculator(Operation::Quotient, "1", "3"), "0.333333333333333");
    EXPECT_EQ(calculator(Operation::SquareRoot, "2"), "1.4142135623731");
    EXPECT_EQ(calculator(Operation::Product, "1e30", "2.5"), "2.5E30");
    EXPECT_EQ(calculator(Operation::Sum, "12345678901234567890123456789e-20", "0"),
              "123456789.012346");
    EXPECT_EQ(sections_under_test::quadratic("1", "-0.6", "0.09"), "1 розвязок0.3");
    EXPECT_EQ(calculator(Operation::Quotient, "1,5", "4", U','), "0,375");
    EXPECT_EQ(core::RealToText(core::Real(1, 4), U'\u066b'), "0\u066b25");
    EXPECT_EQ(core::TextToReal("1e-4000", U'.'), 1e-4000L);
}

} // namespace
