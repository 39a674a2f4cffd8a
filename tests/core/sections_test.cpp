// SPDX-License-Identifier: GPL-3.0-or-later
// The one entry of every compute button: the boxes read in the section's
// order, the texts written into its result controls (as far as they were
// written before a failure), the error box's message, and the working up to
// the step that stopped it.

#include "core/numbers/error.h"
#include "core/numbers/shown_texts.h"
#include "core/tasks/sections.h"
#include "core/tasks/working.h"
#include "sections.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using core::Task;
using Texts = std::vector<std::string>;

struct Case {
    const char* what;
    Task task;
    Texts boxes;
    Texts shown;
    std::optional<std::string> error = std::nullopt;
    // Why it failed, which the last line of its working gives.
    std::optional<core::Reason> reason = std::nullopt;
    char32_t decimalSymbol = U'.';
};

// The error box's message of a failed outcome.
std::optional<std::string> messageOf(const core::Outcome& outcome) {
    if (!outcome.failure) {
        return std::nullopt;
    }
    return core::ErrorBoxMessage(*outcome.failure);
}

void expectOutcomes(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::Outcome outcome = core::Solve(c.task, c.boxes, c.decimalSymbol);
        EXPECT_EQ(outcome.shown, c.shown);
        EXPECT_EQ(messageOf(outcome), c.error);
        ASSERT_FALSE(outcome.working.lines.empty());
        EXPECT_TRUE(!outcome.failure || sections_under_test::EndsWithItsFailure(
                                            outcome.working.lines, *outcome.failure))
            << outcome.working.lines.back();
        if (c.reason) {
            ASSERT_TRUE(outcome.failure);
            EXPECT_EQ(outcome.failure->reason, *c.reason);
            EXPECT_TRUE(std::string_view(outcome.working.lines.back())
                            .ends_with(core::FailureReasonText(*c.reason)))
                << outcome.working.lines.back();
        }
        // Without a working, the same texts and the same error.
        const core::Outcome bare = core::Solve(c.task, c.boxes, c.decimalSymbol, false);
        EXPECT_EQ(bare.shown, outcome.shown);
        EXPECT_EQ(bare.failure, outcome.failure);
        EXPECT_TRUE(bare.working.lines.empty());
    }
}

TEST(Sections, AnswerTheSchoolExampleOfEachSection) {
    const std::string many(core::answer::kInfinitelyManySolutions);
    expectOutcomes({
        {"2 + 3", Task::CalculatorSum, {"2", "3"}, {"5"}},
        {"0.5 − 2", Task::CalculatorDifference, {"0.5", "2"}, {"-1.5"}},
        {"0.3 × 3", Task::CalculatorProduct, {"0.3", "3"}, {"0.9"}},
        {"1 : 3", Task::CalculatorQuotient, {"1", "3"}, {"0.333333333333333"}},
        {"√2 reads the first box only", Task::CalculatorSquareRoot, {"2"}, {"1.4142135623731"}},
        {"2x = −3", Task::Linear, {"2", "-3"}, {"-1.5"}},
        {"2x² − 0.6x − 0.2 = 0",
         Task::Quadratic,
         {"2", "-0.6", "-0.2"},
         {"1 розвязок x1=-0.2", "2 розвязок x2=0.5"}},
        {"one root empties the second line",
         Task::Quadratic,
         {"1", "-0.6", "0.09"},
         {"1 розвязок0.3", ""}},
        {"2x² + 4x = 0", Task::IncompleteQuadratic, {"2", "4"}, {"x1=0", "x2=-2"}},
        {"x + y = 3, x − y = 1: the verdict is emptied",
         Task::System,
         {"1", "1", "3", "1", "-1", "1"},
         {"", "x = 2", "y = 1"}},
        {"proportional rows: the solution lines are emptied",
         Task::System,
         {"1.1", "2.2", "3.3", "3.3", "6.6", "9.9"},
         {many, "", ""}},
        {"НСД(12; 18)", Task::Gcd, {"12", "18"}, {"НСД=6"}},
        {"НСК(12; 18)", Task::Lcm, {"12", "18"}, {"НСК=36"}},
        {"12/18", Task::Reduction, {"12", "18"}, {"2", "3"}},
        {"1/2 + 1/3", Task::FractionSum, {"1", "2", "1", "3"}, {"5", "6"}},
        {"1/2 − 1/3", Task::FractionDifference, {"1", "2", "1", "3"}, {"1", "6"}},
        {"2/3 × 3/4", Task::FractionProduct, {"2", "3", "3", "4"}, {"1", "2"}},
        {"1/2 : 1/4", Task::FractionQuotient, {"1", "2", "1", "4"}, {"2", "1"}},
        {"decimal comma", Task::Linear, {"2", "1,5"}, {"0,75"}, {}, {}, U','},
    });
}

TEST(Sections, StopAtTheStepThatFails) {
    using namespace core::message;
    using why = core::Reason;
    expectOutcomes({
        {"not a number",
         Task::Linear,
         {"2x", "1"},
         {},
         "'2x' is not a valid floating point value",
         why::NotANumber},
        {"an empty box",
         Task::CalculatorSum,
         {"1", ""},
         {},
         "'' is not a valid floating point value",
         why::Empty},
        {"a missing box reads as empty",
         Task::Linear,
         {"2"},
         {},
         "'' is not a valid floating point value",
         why::Empty},
        {"a coefficient past the double range",
         Task::Quadratic,
         {"1e400", "1", "1"},
         {},
         kOverflow,
         why::TooLarge},
        {"a point where the locale has a comma",
         Task::Linear,
         {"1.5", "1"},
         {},
         "'1.5' is not a valid floating point value",
         why::NotANumber,
         U','},
        {"division by zero",
         Task::CalculatorQuotient,
         {"1", "0"},
         {},
         kZeroDivide,
         why::DivisionByZero},
        {"root of a negative number",
         Task::CalculatorSquareRoot,
         {"-4"},
         {},
         kInvalidOperation,
         why::NegativeRoot},
        {"discriminant past the double range", Task::Quadratic, {"1", "1e200", "1"}, {}, kOverflow},
        {"not an integer",
         Task::Gcd,
         {"1.5", "2"},
         {},
         "'1.5' is not a valid integer value",
         why::NotAnInteger},
        {"past the 32-bit range",
         Task::Reduction,
         {"1", "2147483648"},
         {},
         "'2147483648' is not a valid integer value",
         why::IntegerRange},
        {"НСК(0; 0)", Task::Lcm, {"0", "0"}, {}, kDivisionByZero},
        {"a zero denominator", Task::Reduction, {"1", "0"}, {}, kDivisionByZero},
        {"dividing by a zero fraction",
         Task::FractionQuotient,
         {"1", "2", "0", "3"},
         {},
         kDivisionByZero},
    });
}

TEST(Sections, ReadTheBoxesInTheSectionsOrder) {
    // The first bad box, in reading order, is the one the error names.
    expectOutcomes({
        {"the first number before the second",
         Task::CalculatorQuotient,
         {"a", "b"},
         {},
         "'a' is not a valid floating point value"},
        {"the square root ignores the second box", Task::CalculatorSquareRoot, {"4", "x"}, {"2"}},
        {"a before c", Task::Linear, {"a", "c"}, {}, "'a' is not a valid floating point value"},
        {"c after a and b",
         Task::Quadratic,
         {"1", "2", "c"},
         {},
         "'c' is not a valid floating point value"},
        {"the first equation, then the second",
         Task::System,
         {"1", "1", "c1", "a2", "1", "1"},
         {},
         "'c1' is not a valid floating point value"},
        {"b2 after a2",
         Task::System,
         {"1", "1", "1", "1", "b2", "c2"},
         {},
         "'b2' is not a valid floating point value"},
        {"the second fraction after the first",
         Task::FractionSum,
         {"1", "2", "c", "d"},
         {},
         "'c' is not a valid integer value"},
        {"the denominator after the numerator",
         Task::FractionProduct,
         {"1", "b", "c", "4"},
         {},
         "'b' is not a valid integer value"},
    });
}

TEST(Sections, WriteTheFirstRootBeforeTheDivisionFails) {
    // The incomplete form shows x1=0 and empties the second line before it
    // divides, so both stay written when the division fails; a bad box stops
    // it before anything is written.
    using namespace core::message;
    expectOutcomes({
        {"0x² + 5x", Task::IncompleteQuadratic, {"0", "5"}, {"x1=0", ""}, kZeroDivide},
        {"0x² + 0x", Task::IncompleteQuadratic, {"0", "0"}, {"x1=0", ""}, kInvalidOperation},
        {"a bad b",
         Task::IncompleteQuadratic,
         {"1", "b"},
         {},
         "'b' is not a valid floating point value"},
    });
}

TEST(Sections, TellWhyWhereAndWhichBox) {
    // The failure as a value: why, the error box's message, the box it
    // concerns (one that could not be read, a zero denominator, a quadratic's
    // a) and the step the working stops at, the same with or without a
    // working.
    // A quadratic with a = 0 stops at a ≠ 0 with the message its division
    // by 2a would give: overflow when b² is past the double range, else an
    // invalid operation when −b − |b| is zero (b ≤ 0), else a division by
    // zero.
    using core::Message;
    using core::Reason;
    struct Failing {
        const char* what;
        Task task;
        Texts boxes;
        Reason reason;
        Message message;
        std::optional<std::size_t> box = std::nullopt;
        std::string step = {}; // empty: not checked
    };
    const Failing cases[] = {
        {"a box that is no number",
         Task::Linear,
         {"2x", "1"},
         Reason::NotANumber,
         Message::NotAReal,
         0},
        {"the first equation's c",
         Task::System,
         {"1", "1", "c1", "a2", "1", "1"},
         Reason::NotANumber,
         Message::NotAReal,
         2},
        {"b2 of the second equation",
         Task::System,
         {"1", "1", "1", "1", "", "c2"},
         Reason::Empty,
         Message::NotAReal,
         4},
        {"a denominator past the range",
         Task::FractionSum,
         {"1", "2", "3", "4294967296"},
         Reason::IntegerRange,
         Message::NotAnInteger,
         3},
        {"a zero denominator",
         Task::FractionSum,
         {"1", "0", "3", "4"},
         Reason::DivisionByZero,
         Message::DivisionByZero,
         1,
         "знаменник першого дробу = 0"},
        {"a = 0, b > 0",
         Task::Quadratic,
         {"0", "1", "1"},
         Reason::NotQuadratic,
         Message::ZeroDivide,
         0,
         "a = 0"},
        {"a = 0, b < 0",
         Task::Quadratic,
         {"0", "-1", "1"},
         Reason::NotQuadratic,
         Message::InvalidOperation,
         0,
         "a = 0"},
        {"a = 0, b = 0",
         Task::Quadratic,
         {"0", "0", "5"},
         Reason::NotQuadratic,
         Message::InvalidOperation,
         0,
         "a = 0"},
        {"a = 0, b² past the range",
         Task::Quadratic,
         {"0", "1e200", "1"},
         Reason::NotQuadratic,
         Message::Overflow,
         0,
         "a = 0"},
        {"a = 0 in the incomplete form",
         Task::IncompleteQuadratic,
         {"0", "3"},
         Reason::NotQuadratic,
         Message::ZeroDivide,
         0,
         "a = 0"},
        {"a = 0 and b = 0 in the incomplete form",
         Task::IncompleteQuadratic,
         {"0", "0"},
         Reason::NotQuadratic,
         Message::InvalidOperation,
         0,
         "a = 0"},
        {"a zero divisor",
         Task::CalculatorQuotient,
         {"1", "0"},
         Reason::DivisionByZero,
         Message::ZeroDivide,
         1,
         "друге число = 0"},
        {"dividing by a zero fraction",
         Task::FractionQuotient,
         {"1", "2", "0", "3"},
         Reason::DivisionByZero,
         Message::DivisionByZero,
         2,
         "чисельник другого дробу = 0"},
        {"the discriminant past the range",
         Task::Quadratic,
         {"1", "1e200", "1"},
         Reason::TooLarge,
         Message::Overflow},
        {"НСК(0; 0)",
         Task::Lcm,
         {"0", "0"},
         Reason::GcdIsZero,
         Message::DivisionByZero,
         std::nullopt,
         "НСК(0; 0)"},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.what);
        const core::Outcome outcome = core::Solve(c.task, c.boxes, U'.');
        ASSERT_TRUE(outcome.failure);
        const core::Failure& failure = *outcome.failure;
        EXPECT_EQ(failure.reason, c.reason);
        EXPECT_EQ(failure.message, c.message);
        EXPECT_EQ(failure.box, c.box);
        if (!c.step.empty()) {
            EXPECT_EQ(failure.step, c.step);
        }
        // The working's last line is the step and why it stopped there.
        ASSERT_FALSE(outcome.working.lines.empty());
        EXPECT_TRUE(outcome.working.lines.back().starts_with(failure.step + ": "))
            << outcome.working.lines.back();
        // The typed text of a box that could not be read is its own.
        if (c.box && (c.message == Message::NotAReal || c.message == Message::NotAnInteger)) {
            EXPECT_EQ(failure.typed, c.boxes[*c.box]);
        }
        EXPECT_EQ(core::Solve(c.task, c.boxes, U'.', false).failure, outcome.failure);
    }
}

TEST(Sections, EndTheErrorBoxMessageWithAFullStop) {
    // After a letter or a closing quote's letter, not after an apostrophe,
    // blank, comma or full stop; a character past ASCII counts as after ".".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Division by zero", "Division by zero."},
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"ends in an apostrophe'", "ends in an apostrophe'"},
        {"ends in a blank ", "ends in a blank "},
        {"ends in a comma,", "ends in a comma,"},
        {"ends in a stop.", "ends in a stop."},
        {"ends in a hyphen-", "ends in a hyphen-"},
        {"ends in a digit 7", "ends in a digit 7."},
        {"закінчується кирилицею", "закінчується кирилицею."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(core::WithFullStop(message), shown) << message;
    }
    EXPECT_EQ(core::ErrorBoxText(
                  {core::Reason::NotANumber, core::Message::NotAReal, "2,5", "a = «2,5»", 0}),
              "'2,5' is not a valid floating point value.");
}

TEST(Sections, ListTheBoxesOfEachTask) {
    for (const core::TaskDescriptor& descriptor : core::Tasks()) {
        const Task task = descriptor.task;
        const core::TaskBoxes boxes = core::BoxesOf(task);
        EXPECT_FALSE(boxes.inputs.empty());
        // A click that succeeds writes every result control.
        const Texts ones(boxes.inputs.size(), "1");
        const core::Outcome outcome = core::Solve(task, ones, U'.');
        ASSERT_FALSE(outcome.failure) << core::ErrorBoxMessage(*outcome.failure);
        EXPECT_EQ(outcome.shown.size(), boxes.results);
    }
}

} // namespace
