// The program's own working, fed back to «Перевір себе» line by line from
// its first line (the task), checks all ✓ with the answer right: whatever
// the working writes, the check reads and accepts, in both decimal symbols.

#include "core/check/pupil_check.h"
#include "core/numbers/failure.h"
#include "core/tasks/sections.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace own_working_test {

using core::Task;

// A task and its boxes, written with the decimal point; the comma's run
// writes them with the comma.
struct OwnWorkingCase {
    Task task;
    std::vector<std::string> boxes;
};

const std::vector<OwnWorkingCase> kCases = {
    // The calculator: exact results, and "≈" chains that end in a number
    // rounded to 15 significant digits.
    {Task::CalculatorSum, {"8.25", "1E15"}},
    {Task::CalculatorSum, {"2.5", "1.5"}},
    {Task::CalculatorSum, {"0.1", "0.2"}},
    {Task::CalculatorDifference, {"2.5", "7"}},
    {Task::CalculatorProduct, {"-3", "-4"}},
    {Task::CalculatorProduct, {"0.2", "0.3"}},
    {Task::CalculatorProduct, {"1E200", "1E200"}},
    {Task::CalculatorQuotient, {"1", "3"}},
    {Task::CalculatorQuotient, {"1", "8"}},
    {Task::CalculatorQuotient, {"2", "7"}},
    {Task::CalculatorSquareRoot, {"2"}},
    {Task::CalculatorSquareRoot, {"9"}},
    {Task::CalculatorSquareRoot, {"0.5"}},
    {Task::CalculatorSquareRoot, {"2E180"}},
    // Linear: a decimal, a fraction, a mixed number, a negative root, no
    // roots and every number.
    {Task::Linear, {"2", "5"}},
    {Task::Linear, {"-2", "6"}},
    {Task::Linear, {"3", "1"}},
    {Task::Linear, {"12", "17"}},
    {Task::Linear, {"6", "-4"}},
    {Task::Linear, {"0.5", "2"}},
    {Task::Linear, {"0", "0"}},
    {Task::Linear, {"0", "3"}},
    // Quadratic: rational, irrational, no roots, one double root, decimal
    // coefficients.
    {Task::Quadratic, {"1", "-5", "6"}},
    {Task::Quadratic, {"1", "2", "-8"}},
    {Task::Quadratic, {"2", "-10", "12"}},
    {Task::Quadratic, {"3", "-5", "2"}},
    {Task::Quadratic, {"1", "-3", "1"}},
    {Task::Quadratic, {"1", "0", "-2"}},
    {Task::Quadratic, {"1", "0", "1"}},
    {Task::Quadratic, {"2", "1", "3"}},
    {Task::Quadratic, {"1", "-4", "4"}},
    {Task::Quadratic, {"1", "-6", "9"}},
    {Task::Quadratic, {"0.1", "-0.5", "0.6"}},
    {Task::Quadratic, {"1", "-2.5", "1.5"}},
    // The incomplete form, with b = 0 too.
    {Task::IncompleteQuadratic, {"2", "-6"}},
    {Task::IncompleteQuadratic, {"1", "-5"}},
    {Task::IncompleteQuadratic, {"3", "5"}},
    {Task::IncompleteQuadratic, {"0.5", "-2"}},
    {Task::IncompleteQuadratic, {"2", "0"}},
    // Systems: one solution (whole, fractional, with decimals), none,
    // infinitely many.
    {Task::System, {"2", "3", "7", "1", "-1", "1"}},
    {Task::System, {"2", "1", "5", "1", "-1", "1"}},
    {Task::System, {"3", "-2", "1", "5", "4", "9"}},
    {Task::System, {"1", "2", "3", "4", "5", "7"}},
    {Task::System, {"0.5", "1", "2", "1", "-1", "1"}},
    {Task::System, {"1", "1", "2", "2", "2", "5"}},
    {Task::System, {"1", "1", "2", "2", "2", "4"}},
    // НСД and НСК, with several steps of Euclid's algorithm.
    {Task::Gcd, {"12", "18"}},
    {Task::Gcd, {"252", "105"}},
    {Task::Gcd, {"8", "15"}},
    {Task::Gcd, {"-12", "18"}},
    {Task::Gcd, {"0", "5"}},
    {Task::Lcm, {"4", "6"}},
    {Task::Lcm, {"12", "18"}},
    {Task::Lcm, {"21", "6"}},
    // Reduction: by НСД, a fraction that cannot be reduced, a negative and
    // an improper one, zero.
    {Task::Reduction, {"12", "18"}},
    {Task::Reduction, {"5", "12"}},
    {Task::Reduction, {"-12", "18"}},
    {Task::Reduction, {"36", "24"}},
    {Task::Reduction, {"0", "5"}},
    // Fractions: additional factors, reduction, improper results, negative
    // ones.
    {Task::FractionSum, {"1", "4", "1", "6"}},
    {Task::FractionSum, {"3", "4", "2", "3"}},
    {Task::FractionSum, {"7", "4", "5", "3"}},
    {Task::FractionSum, {"1", "2", "1", "2"}},
    {Task::FractionDifference, {"1", "4", "1", "6"}},
    {Task::FractionDifference, {"1", "6", "1", "4"}},
    {Task::FractionProduct, {"2", "3", "9", "4"}},
    {Task::FractionProduct, {"2", "3", "3", "2"}},
    {Task::FractionQuotient, {"2", "3", "4", "9"}},
    {Task::FractionQuotient, {"1", "2", "-3", "4"}},
};

// The boxes as typed with `decimalSymbol`.
std::vector<std::string> Typed(const std::vector<std::string>& boxes, char32_t decimalSymbol) {
    std::vector<std::string> typed = boxes;
    if (decimalSymbol == U',') {
        for (std::string& box : typed) {
            std::replace(box.begin(), box.end(), '.', ',');
        }
    }
    return typed;
}

void CheckOwnWorking(const OwnWorkingCase& c, char32_t decimalSymbol) {
    const std::vector<std::string> boxes = Typed(c.boxes, decimalSymbol);
    const core::Outcome outcome = core::Solve(c.task, boxes, decimalSymbol);
    ASSERT_FALSE(outcome.failure.has_value()) << core::ErrorBoxText(*outcome.failure);
    const std::vector<std::string>& lines = outcome.working.lines;
    core::Failure failure;
    const auto checked = core::CheckTask(c.task, boxes, decimalSymbol, lines, failure);
    ASSERT_TRUE(checked.has_value()) << core::ErrorBoxText(failure);
    ASSERT_EQ(checked->lines.size(), lines.size());
    bool allRight = true;
    std::ostringstream shown;
    for (const core::CheckedLine& line : checked->lines) {
        allRight = allRight && line.mark == core::LineMark::Right && line.remark.empty();
        shown << "  " << core::CheckedLineText(line) << "\n";
    }
    if (!allRight || checked->verdict != core::AnswerVerdict::Right) {
        ADD_FAILURE() << "the working of " << core::Describe(c.task).section << " "
                      << core::Describe(c.task).operation << " checked:\n"
                      << shown.str() << "  " << core::VerdictText(checked->verdict);
    }
}

class OwnWorkingOf : public testing::Test {
  public:
    OwnWorkingOf(OwnWorkingCase c, char32_t decimalSymbol)
        : case_(std::move(c)), decimalSymbol_(decimalSymbol) {}
    void TestBody() override { CheckOwnWorking(case_, decimalSymbol_); }

  private:
    OwnWorkingCase case_;
    char32_t decimalSymbol_;
};

// "quadratic_1_m5_6_comma", "calculator_add_8p25_1E15_point": the task as
// the command line names it, its boxes ("m" for a minus, "p" for the
// decimal symbol) and the decimal symbol.
std::string TestName(const OwnWorkingCase& c, char32_t decimalSymbol) {
    const core::TaskDescriptor& task = core::Describe(c.task);
    std::string name(task.section);
    if (!task.operation.empty()) {
        name += "_" + std::string(task.operation);
    }
    for (const std::string& box : c.boxes) {
        name += "_";
        for (const char ch : box) {
            name += ch == '-'   ? std::string("m")
                    : ch == '.' ? std::string("p")
                                : std::string(1, ch);
        }
    }
    return name + (decimalSymbol == U',' ? "_comma" : "_point");
}

// Each case with each decimal symbol is a test of its own,
// "OwnWorking.quadratic_1_m5_6_comma".
[[maybe_unused]] const bool kOwnWorkingRegistered = [] {
    for (const OwnWorkingCase& c : kCases) {
        for (const char32_t decimalSymbol : {U'.', U','}) {
            testing::RegisterTest("OwnWorking", TestName(c, decimalSymbol).c_str(), nullptr,
                                  nullptr, __FILE__, __LINE__,
                                  [c, decimalSymbol]() -> testing::Test* {
                                      return new OwnWorkingOf(c, decimalSymbol);
                                  });
        }
    }
    return true;
}();

// The table holds every task of the program, so that a task added later
// is held to its own working too.
TEST(OwnWorkingTable, HoldsEveryTask) {
    for (const core::TaskDescriptor& task : core::Tasks()) {
        EXPECT_TRUE(std::any_of(kCases.begin(), kCases.end(),
                                [&](const OwnWorkingCase& c) { return c.task == task.task; }))
            << task.section << " " << task.operation;
    }
}

} // namespace own_working_test
