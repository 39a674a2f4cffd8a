// SPDX-License-Identifier: GPL-3.0-or-later
// The working by the school's other methods: each line holds at face value
// (every "=" exactly), the answer is the section's own, and on school
// inputs the lines are those a teacher writes on the board.

#include "core/tasks/sections.h"
#include "school_notation.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace method_working_test {

using core::Method;
using core::Task;

// One row of the table below: a task solved by a chosen method and the exact lines it must write.
// The first line of the working, the task itself, is left out here and cut off by the test before
// comparing.
struct MethodWorking {
    Task task;
    Method method;
    // Input texts in the order the task takes them: a, b, c for a full quadratic, a and b for an
    // incomplete one, a and c for a·x = c, and numerator before denominator for fractions. They
    // use the ASCII hyphen for a minus, while the expected lines use the sign "−".
    std::vector<std::string> boxes;
    // The working after the task's own line.
    std::vector<std::string> lines;
};

// Lines are compared character by character, so spacing, signs and subscripts all count. The rows
// cover the branches of a method. With 1, −6, 8 the half is k = −3, D₁ = 9 − 8 = 1 and the roots
// are (3 ∓ 1) : 1 = 2 and 4; with c = 9 D₁ is 0 and one root is left; with 1, 2, 5 it is −4 and
// there are none. In MixedParts, 9/4 − 3/4 needs a borrow, because 1/4 is less than 3/4: 2 1/4 is
// rewritten as 1 5/4 before subtracting.
const std::vector<MethodWorking> kWorkings = {
    {Task::Quadratic,
     Method::HalfDiscriminant,
     {"1", "-6", "8"},
     {"k = b : 2 = −6 : 2 = −3", "D₁ = k² − ac = (−3)² − 1·8 = 9 − 8 = 1", "D₁ > 0: два корені",
      "x₁ = (−k − √D₁) : a = (3 − 1) : 1 = 2", "x₂ = (−k + √D₁) : a = (3 + 1) : 1 = 4"}},
    {Task::Quadratic,
     Method::HalfDiscriminant,
     {"1", "0", "-2"},
     {"k = b : 2 = 0 : 2 = 0", "D₁ = k² − ac = 0² − 1·(−2) = 0 − (−2) = 2", "D₁ > 0: два корені",
      "x₁ = (−k − √D₁) : a = (0 − √2) : 1 ≈ −1.4142135623731",
      "x₂ = (−k + √D₁) : a = (0 + √2) : 1 ≈ 1.4142135623731"}},
    {Task::Quadratic,
     Method::HalfDiscriminant,
     {"1", "-6", "9"},
     {"k = b : 2 = −6 : 2 = −3", "D₁ = k² − ac = (−3)² − 1·9 = 9 − 9 = 0", "D₁ = 0: один корінь",
      "x = −k : a = 3 : 1 = 3"}},
    {Task::Quadratic,
     Method::HalfDiscriminant,
     {"1", "2", "5"},
     {"k = b : 2 = 2 : 2 = 1", "D₁ = k² − ac = 1² − 1·5 = 1 − 5 = −4", "D₁ < 0: коренів немає"}},
    {Task::Quadratic,
     Method::Vieta,
     {"2", "-10", "12"},
     {"2x² − 10x + 12 = 0 | : 2", "x² − 5x + 6 = 0", "За теоремою Вієта x₁ + x₂ = 5, x₁·x₂ = 6",
      "x₁ = 2, x₂ = 3, бо 2 + 3 = 5 і 2·3 = 6"}},
    {Task::Quadratic,
     Method::Vieta,
     {"1", "2", "-8"},
     {"За теоремою Вієта x₁ + x₂ = −2, x₁·x₂ = −8",
      "x₁ = −4, x₂ = 2, бо −4 + 2 = −2 і (−4)·2 = −8"}},
    {Task::Quadratic,
     Method::Vieta,
     {"1", "-6", "9"},
     {"За теоремою Вієта x₁ + x₂ = 6, x₁·x₂ = 9", "x₁ = x₂ = 3, бо 3 + 3 = 6 і 3·3 = 9"}},
    {Task::Quadratic,
     Method::Factoring,
     {"3", "-5", "2"},
     {"3x² − 5x + 2 = 3(x − 2/3)(x − 1)", "3(x − 2/3)(x − 1) = 0", "x − 2/3 = 0 або x − 1 = 0",
      "x = 2/3 або x = 1"}},
    {Task::Quadratic,
     Method::Factoring,
     {"1", "-6", "9"},
     {"x² − 6x + 9 = (x − 3)²", "(x − 3)² = 0", "x − 3 = 0", "x = 3"}},
    {Task::Quadratic,
     Method::Factoring,
     {"2", "-6", "0"},
     {"2x² − 6x = 2x(x − 3)", "2x(x − 3) = 0", "x = 0 або x − 3 = 0", "x = 0 або x = 3"}},
    {Task::Quadratic,
     Method::Brackets,
     {"2", "-6", "0"},
     {"x(2x − 6) = 0", "x = 0 або 2x − 6 = 0", "2x = 6", "x = 6 : 2 = 3"}},
    {Task::Quadratic,
     Method::SquareRoot,
     {"2", "0", "-8"},
     {"2x² = 8", "x² = 8 : 2 = 4", "x = ±√4 = ±2", "x₁ = −2; x₂ = 2"}},
    {Task::Quadratic, Method::SquareRoot, {"1", "0", "1"}, {"x² = −1 < 0: коренів немає"}},
    {Task::Quadratic,
     Method::SquareRoot,
     {"3", "0", "-1"},
     {"3x² = 1", "x² = 1 : 3 = 1/3", "x = ±√(1/3)", "x₁ = −√(1/3) ≈ −0.577350269189626",
      "x₂ = √(1/3) ≈ 0.577350269189626"}},
    {Task::IncompleteQuadratic,
     Method::Brackets,
     {"3", "5"},
     {"x(3x + 5) = 0", "x = 0 або 3x + 5 = 0", "3x = −5", "x = −5 : 3 = −5/3 = −1 2/3"}},
    {Task::IncompleteQuadratic, Method::Brackets, {"2", "0"}, {"x² = 0", "x = 0"}},
    {Task::Linear, Method::Transformations, {"12", "17"}, {"x = 17 : 12", "x = 17/12 = 1 5/12"}},
    {Task::Linear, Method::Transformations, {"2", "5"}, {"x = 5 : 2", "x = 2.5"}},
    {Task::Linear, Method::Transformations, {"6", "-4"}, {"x = −4 : 6", "x = −2/3"}},
    {Task::Linear, Method::Transformations, {"-2", "6"}, {"x = 6 : (−2)", "x = −3"}},
    {Task::FractionSum,
     Method::WholePart,
     {"3", "4", "2", "3"},
     {"спільний знаменник: НСК(4; 3) = 12", "додаткові множники: 12 : 4 = 3; 12 : 3 = 4",
      "3/4 + 2/3 = 9/12 + 8/12 = 17/12", "НСД(17; 12) = 1", "дріб нескоротний: 17/12",
      "17/12 = 1 5/12"}},
    {Task::FractionDifference,
     Method::WholePart,
     {"1", "4", "7", "4"},
     {"1/4 − 7/4 = (1 − 7)/4 = −6/4", "НСД(6; 4) = 2", "−6/4 = −(6 : 2)/(4 : 2) = −3/2",
      "−3/2 = −1 1/2"}},
    {Task::FractionSum,
     Method::WholePart,
     {"1", "4", "1", "6"},
     {"спільний знаменник: НСК(4; 6) = 12", "додаткові множники: 12 : 4 = 3; 12 : 6 = 2",
      "1/4 + 1/6 = 3/12 + 2/12 = 5/12", "НСД(5; 12) = 1", "дріб нескоротний: 5/12"}},
    {Task::Reduction,
     Method::CommonFactors,
     {"84", "126"},
     {"84/126 = (84 : 2)/(126 : 2) = 42/63", "42/63 = (42 : 3)/(63 : 3) = 14/21",
      "14/21 = (14 : 7)/(21 : 7) = 2/3", "84/126 = 42/63 = 14/21 = 2/3"}},
    {Task::Reduction,
     Method::CommonFactors,
     {"4", "-6"},
     {"4/(−6) = −4/6", "−4/6 = −(4 : 2)/(6 : 2) = −2/3"}},
    {Task::Reduction,
     Method::CommonFactors,
     {"-8", "-4"},
     {"−8/(−4) = 8/4", "8/4 = (8 : 2)/(4 : 2) = 4/2", "4/2 = (4 : 2)/(2 : 2) = 2",
      "8/4 = 4/2 = 2"}},
    {Task::FractionSum,
     Method::MixedParts,
     {"7", "3", "5", "4"},
     {"7/3 = 2 1/3; 5/4 = 1 1/4", "спільний знаменник: НСК(3; 4) = 12",
      "додаткові множники: 12 : 3 = 4; 12 : 4 = 3",
      "2 1/3 + 1 1/4 = (2 + 1) + (1/3 + 1/4) = 3 + (4/12 + 3/12) = 3 + 7/12 = 3 7/12"}},
    {Task::FractionSum,
     Method::MixedParts,
     {"8", "3", "7", "4"},
     {"8/3 = 2 2/3; 7/4 = 1 3/4", "спільний знаменник: НСК(3; 4) = 12",
      "додаткові множники: 12 : 3 = 4; 12 : 4 = 3",
      "2 2/3 + 1 3/4 = (2 + 1) + (2/3 + 3/4) = 3 + (8/12 + 9/12) = 3 + 17/12 = 3 + 1 5/12 = "
      "4 5/12"}},
    {Task::FractionSum,
     Method::MixedParts,
     {"5", "2", "1", "2"},
     {"5/2 = 2 1/2", "2 1/2 + 1/2 = 2 + (1/2 + 1/2) = 2 + 2/2 = 2 + 1 = 3"}},
    {Task::FractionDifference,
     Method::MixedParts,
     {"9", "4", "3", "4"},
     {"9/4 = 2 1/4", "2 1/4 = 1 5/4", "1 5/4 − 3/4 = 1 + (5/4 − 3/4) = 1 + 2/4 = 1 + 1/2 = 1 1/2"}},
    {Task::FractionDifference,
     Method::MixedParts,
     {"7", "3", "1", "6"},
     {"7/3 = 2 1/3", "спільний знаменник: НСК(3; 6) = 6",
      "додаткові множники: 6 : 3 = 2; 6 : 6 = 1",
      "2 1/3 − 1/6 = 2 + (1/3 − 1/6) = 2 + (2/6 − 1/6) = 2 + 1/6 = 2 1/6"}},
    {Task::FractionProduct,
     Method::CancelFirst,
     {"4", "9", "3", "8"},
     {"(4/9)·(3/8) = (4·3)/(9·8) = (1·1)/(3·2) = 1/6"}},
    {Task::FractionProduct,
     Method::CancelFirst,
     {"2", "3", "-3", "4"},
     {"(2/3)·(−3/4) = (2·(−3))/(3·4) = (1·(−1))/(1·2) = −1/2"}},
    {Task::FractionQuotient,
     Method::CancelFirst,
     {"4", "9", "8", "3"},
     {"(4/9) : (8/3) = (4/9)·(3/8) = (4·3)/(9·8) = (1·1)/(3·2) = 1/6"}},
    {Task::FractionQuotient,
     Method::CancelFirst,
     {"1", "2", "-3", "-4"},
     {"(1/2) : (−3/(−4)) = (1/2) : (3/4)",
      "(1/2) : (3/4) = (1/2)·(4/3) = (1·4)/(2·3) = (1·2)/(1·3) = 2/3"}},
};

TEST(MethodWorking, IsWhatATeacherWrites) {
    for (const MethodWorking& w : kWorkings) {
        // The method is the last parameter, so the argument before it has to be written out as
        // well. The decimal symbol is the point, which is why the table expects "x = 2.5".
        const core::Outcome outcome = core::Solve(w.task, w.boxes, U'.', true, w.method);
        // A failed solve ends the whole test here, since there would be no working to compare for
        // this row.
        ASSERT_FALSE(outcome.failure.has_value()) << core::NamesOf(w.method).name;
        // Keeps begin() + 1 below within the vector.
        ASSERT_FALSE(outcome.working.lines.empty());
        // Everything after the task's own line, which the table does not repeat.
        const std::vector<std::string> after(outcome.working.lines.begin() + 1,
                                             outcome.working.lines.end());
        // Unlike the two checks above, a mismatch lets the remaining rows run. The message reads
        // the first two boxes, so every row of the table needs at least two.
        EXPECT_EQ(after, w.lines) << core::NamesOf(w.method).name << " " << w.boxes[0] << " "
                                  << w.boxes[1];
    }
}

// Where a method does not apply, the line that says why, then the
// section's own working.
struct NotApplying {
    Task task;
    Method method;
    std::vector<std::string> boxes;
    // The whole expected line, which has to stand second in the working, right after the task.
    std::string why;
};

const std::vector<NotApplying> kNotApplying = {
    {Task::Quadratic,
     Method::HalfDiscriminant,
     {"1", "-5", "6"},
     "b не є парним цілим числом, тому D₁ не застосовуємо"},
    {Task::Quadratic,
     Method::HalfDiscriminant,
     {"1", "-2.5", "1.5"},
     "b не є парним цілим числом, тому D₁ не застосовуємо"},
    {Task::Quadratic,
     Method::Vieta,
     {"1", "-3", "1"},
     "раціональних коренів немає, тому теорему Вієта не застосовуємо"},
    {Task::Quadratic,
     Method::Vieta,
     {"1", "0", "1"},
     "раціональних коренів немає, тому теорему Вієта не застосовуємо"},
    {Task::Quadratic,
     Method::Factoring,
     {"1", "0", "-2"},
     "раціональних коренів немає, тому на множники не розкладаємо"},
    {Task::Quadratic, Method::Brackets, {"1", "-5", "6"}, "c ≠ 0, тому x за дужки не виносимо"},
    {Task::Quadratic,
     Method::SquareRoot,
     {"1", "-5", "6"},
     "b ≠ 0, тому x² = −c : a не застосовуємо"},
    {Task::Reduction,
     Method::CommonFactors,
     {"5", "12"},
     "спільних множників, більших за 1, немає, тому дріб не скорочуємо"},
    {Task::Reduction,
     Method::CommonFactors,
     {"0", "5"},
     "чисельник дорівнює 0, тому дріб не скорочуємо"},
    {Task::FractionSum,
     Method::MixedParts,
     {"1", "4", "1", "6"},
     "неправильних дробів немає, тому цілі й дробові частини окремо не додаємо"},
    {Task::FractionSum,
     Method::MixedParts,
     {"-7", "3", "1", "2"},
     "є від’ємний дріб, тому цілі й дробові частини окремо не додаємо"},
    {Task::FractionDifference,
     Method::MixedParts,
     {"1", "3", "7", "3"},
     "зменшуване менше від від’ємника, тому цілі й дробові частини окремо не віднімаємо"},
    {Task::FractionProduct,
     Method::CancelFirst,
     {"2", "3", "5", "7"},
     "чисельники і знаменники не мають спільних множників, тому не скорочуємо"},
    {Task::FractionProduct,
     Method::CancelFirst,
     {"0", "3", "5", "7"},
     "добуток дорівнює 0, тому не скорочуємо"},
    {Task::FractionQuotient,
     Method::CancelFirst,
     {"0", "3", "5", "7"},
     "ділене дорівнює 0, тому не скорочуємо"},
};

TEST(MethodWorking, SaysWhyAMethodDoesNotApply) {
    for (const NotApplying& n : kNotApplying) {
        // Solved with no method named, this is the working that the named method must fall back
        // to.
        const core::Outcome own = core::Solve(n.task, n.boxes, U'.');
        const core::Outcome by = core::Solve(n.task, n.boxes, U'.', true, n.method);
        // Stops before lines[1] is read if the working has fewer than two lines.
        ASSERT_GE(by.working.lines.size(), 2u);
        EXPECT_EQ(by.working.lines[1], n.why) << core::NamesOf(n.method).name;
        // The expected working is the section's own with the reason put in after the task line.
        // Comparing whole lists shows that a method that does not apply changes nothing else: no
        // line lost, reworded or added.
        std::vector<std::string> expected = own.working.lines;
        expected.insert(expected.begin() + 1, n.why);
        EXPECT_EQ(by.working.lines, expected) << core::NamesOf(n.method).name;
    }
}

// Every method on school inputs, with both decimal symbols: the answer is
// the section's own, and every line holds at face value.
TEST(MethodWorking, HoldsAtFaceValueWithTheSectionsAnswer) {
    // Unlike the tables above, these inputs are run through every other method of the task,
    // whether it applies or not, so the fallback workings are checked too. They include two
    // rational roots, irrational roots as for 1, −3, 1, a double root as for 4, 4, 1, no real
    // roots as for 1, 0, 1, a negative leading coefficient, a missing b or c, and decimals.
    const std::vector<std::vector<std::string>> quadratics = {
        {"1", "-5", "6"}, {"1", "-6", "8"},  {"2", "-10", "12"}, {"3", "-5", "2"},
        {"1", "-3", "1"}, {"1", "0", "-2"},  {"2", "0", "-8"},   {"1", "0", "1"},
        {"1", "-6", "9"}, {"2", "-6", "0"},  {"-1", "4", "0"},   {"0.1", "-0.5", "0.6"},
        {"4", "4", "1"},  {"-2", "0", "18"}, {"0.5", "0", "-2"}, {"1", "-2.5", "1.5"},
    };
    // Boxes a and b of ax² + bx = 0. With b = 0 both roots meet at 0.
    const std::vector<std::vector<std::string>> incompletes = {
        {"2", "-6"}, {"1", "-5"}, {"3", "5"}, {"0.5", "-2"}, {"2", "0"}, {"-4", "2"}};
    // Boxes a and c of a·x = c. Among the roots are a whole number, −3, a finite decimal, 2.5, and
    // fractions such as 17/12.
    const std::vector<std::vector<std::string>> linears = {
        {"12", "17"}, {"2", "5"}, {"-2", "6"}, {"3", "1"}, {"6", "-4"}, {"0.3", "1"}, {"7", "-50"}};
    struct Set {
        Task task;
        // Only refers to one of the lists above, which must therefore outlive the loop. A list
        // built in place inside Set{...} and kept by this reference would be at risk of dangling.
        const std::vector<std::vector<std::string>>& inputs;
    };
    for (const Set& set :
         {Set{Task::Quadratic, quadratics}, Set{Task::IncompleteQuadratic, incompletes},
          Set{Task::Linear, linears}}) {
        // Each of the task's methods after its default.
        for (const Method each : core::Describe(set.task).methods.subspan(1)) {
            // Needed only to name the method in failure messages.
            const core::MethodNames& method = core::NamesOf(each);
            for (const std::vector<std::string>& boxes : set.inputs) {
                // The reference answer, from the task's default method.
                const core::Outcome own = core::Solve(set.task, boxes, U'.');
                const core::Outcome by = core::Solve(set.task, boxes, U'.', true, each);
                // Only the shown answer has to agree, because the lines of the two workings differ
                // by design.
                EXPECT_EQ(by.shown, own.shown) << method.name;
                for (const std::string& line : by.working.lines) {
                    // The notation check reads no multiplier after "|", no
                    // "±" and no whole part of a mixed number; the tables
                    // above and the own-working table read those lines.
                    if (line.find(" | ") != std::string::npos ||
                        line.find("±") != std::string::npos ||
                        std::regex_search(line, std::regex("[0-9] [0-9]+/[0-9]+"))) {
                        // Lines left out here are, for example, "2x² − 10x + 12 = 0 | : 2", "x =
                        // ±√4 = ±2" and "x = 17/12 = 1 5/12". Only that line is passed over; the
                        // rest of the working is still checked.
                        continue;
                    }
                    // The message is built only when the check fails, and then the list of faults
                    // has at least one entry, so reading [0] is in range.
                    EXPECT_TRUE(school_notation::Faults(line).empty())
                        << method.name << ": " << line << " — " << school_notation::Faults(line)[0];
                }
            }
        }
    }
}

// The fractions' methods on school inputs: the answer is the section's own,
// and every line holds at face value, a mixed number "2 1/3" read as
// (2 + 1/3).
TEST(MethodWorking, FractionMethodsHoldAtFaceValueWithTheSectionsAnswer) {
    // Numerator and denominator for Reduction: common factors, lowest terms, signs in either
    // place, a zero numerator, a denominator of 1, and the lowest 32-bit number as a denominator,
    // where 1024/(−2147483648) comes down to −1/2097152.
    const std::vector<std::vector<std::string>> pairs = {
        {"84", "126"}, {"12", "18"}, {"5", "12"}, {"-12", "18"},
        {"36", "-24"}, {"0", "5"},   {"7", "1"},  {"1024", "-2147483648"}};
    // Two fractions a row, shared by the sum, difference, product and quotient. The last row
    // strains the range: over the denominator 6 its sum has the numerator 5·2147483647 =
    // 10737418235, more than 32 bits hold.
    const std::vector<std::vector<std::string>> fractions = {
        {"7", "3", "5", "4"},   {"8", "3", "7", "4"},  {"9", "4", "7", "4"},
        {"5", "4", "1", "2"},   {"6", "3", "4", "2"},  {"1", "4", "1", "6"},
        {"-7", "-3", "5", "4"}, {"7", "-3", "5", "4"}, {"4", "9", "3", "8"},
        {"2", "3", "-3", "4"},  {"15", "4", "8", "5"}, {"0", "3", "5", "7"},
        {"11", "2", "11", "2"}, {"13", "6", "5", "6"}, {"2147483647", "2", "2147483647", "3"}};
    // Captures the whole part and the fraction of a mixed number. The brackets put in by the
    // replacement matter after a minus: "−1 1/2" becomes "−(1 + 1/2)", which is −3/2, while "−1 +
    // 1/2" would be −1/2.
    const std::regex mixed("([0-9]+) ([0-9]+/[0-9]+)");
    for (const Task task : {Task::Reduction, Task::FractionSum, Task::FractionDifference,
                            Task::FractionProduct, Task::FractionQuotient}) {
        // Reduction takes two boxes and the other four tasks take four, so the lists cannot be
        // swapped.
        const auto& inputs = task == Task::Reduction ? pairs : fractions;
        // Relies on the default method standing first in the task's list. That one is skipped, as
        // its answer is what the others are compared with.
        for (const Method each : core::Describe(task).methods.subspan(1)) {
            const core::MethodNames& method = core::NamesOf(each);
            for (const std::vector<std::string>& boxes : inputs) {
                const core::Outcome own = core::Solve(task, boxes, U'.');
                const core::Outcome by = core::Solve(task, boxes, U'.', true, each);
                EXPECT_EQ(by.shown, own.shown) << method.name;
                for (const std::string& line : by.working.lines) {
                    // Rewrites every mixed number in the line, so "2 1/4 = 1 5/4" is read as "(2 +
                    // 1/4) = (1 + 5/4)". No line is skipped in this test, unlike in the one for
                    // equations.
                    const std::string read = std::regex_replace(line, mixed, "($1 + $2)");
                    const auto faults = school_notation::Faults(read);
                    // The line is reported as the working wrote it, not in its rewritten form, so
                    // it can be searched for in the output.
                    EXPECT_TRUE(faults.empty()) << method.name << ": " << line << " — "
                                                << (faults.empty() ? "" : faults[0]);
                }
            }
        }
    }
}

// Each method has a name of its own on the command line and in the window,
// and a task takes only its own methods, its default first.
TEST(MethodWorking, NamesEveryMethodOnce) {
    for (const core::MethodNames& method : core::Methods()) {
        // Looking a method up by its own name must lead back to it. Two methods sharing a name
        // could not both pass.
        EXPECT_EQ(core::MethodNamed(method.name), method.method) << method.name;
        for (const core::MethodNames& other : core::Methods()) {
            // A method is not compared with itself. Each pair of different methods comes up in
            // both orders, so a clash is reported once from each side.
            if (other.method != method.method) {
                EXPECT_NE(other.name, method.name);
                EXPECT_NE(other.caption, method.caption) << method.name;
            }
        }
    }
    // A method that belongs to another task is refused with an empty result rather than replaced
    // by the default.
    EXPECT_FALSE(core::MethodOf(Task::Linear, Method::Vieta).has_value());
    EXPECT_FALSE(core::MethodOf(Task::Quadratic, Method::Euclid).has_value());
    // Default stands for whichever method the task puts first and must resolve to a concrete one.
    // An empty optional never equals a method, so a task that resolves to nothing fails the
    // comparison too.
    EXPECT_EQ(core::MethodOf(Task::Quadratic, Method::Default), Method::Discriminant);
    // The incomplete form has a default of its own, not the Discriminant of the full quadratic.
    EXPECT_EQ(core::MethodOf(Task::IncompleteQuadratic, Method::Default), Method::Factored);
    EXPECT_EQ(core::MethodOf(Task::Linear, Method::Default), Method::Transformations);
    EXPECT_EQ(core::MethodOf(Task::System, Method::Default), Method::Substitution);
    EXPECT_EQ(core::MethodOf(Task::Gcd, Method::Default), Method::Factorisation);
    EXPECT_EQ(core::MethodOf(Task::Lcm, Method::Default), Method::Factorisation);
}

} // namespace method_working_test
