// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/task_line.h"

#include "core/numbers/notation.h"

namespace core::inline tasks {

namespace {

using notation::Monomial;
using notation::SumOfTerms;
using notation::Term;

// The task in letters, for boxes that could not all be read: the equations
// by their coefficients' letters, the other tasks by their boxes' names, as
// the line that follows names the box that failed.
std::string_view inLetters(Task task) {
    return Describe(task).inLetters;
}

// One equation of the system: a·x + b·y = c.
Term systemEquation(const Real& a, const Real& b, const Real& c, char32_t decimalSymbol) {
    // The false lets a zero x or y term drop out, so 2, 0, 6 reads "2x = 6"; the right-hand side
    // is written apart from the sum and stays even when it is 0.
    return SumOfTerms({Monomial{a, "x"}, Monomial{b, "y"}}, false, decimalSymbol) + " = " +
           notation::Number(c, decimalSymbol);
}

// The operation on a/b and c/d as the working writes it: "1/4 + 1/6",
// "1/2 − (−1/3)", "(2/3)·(−3/4)", "(1/2) : (3/4)".
std::string fractionTask(Task task, std::span<const Wide> k) {
    // Only the second operand comes through here, because its sign would otherwise stand right
    // after the plus or minus. The test looks at each part, not at the value, so −1 over −3 is
    // bracketed too.
    const auto addend = [](Wide numerator, Wide denominator) {
        const std::string text = notation::FractionOf(numerator, denominator);
        return numerator < 0 || denominator < 0 ? notation::Bracketed(text) : text;
    };
    switch (task) {
    case Task::FractionSum:
    case Task::FractionDifference:
        return notation::FractionOf(k[0], k[1]) +
               std::string(task == Task::FractionSum ? notation::kPlus : notation::kMinusSign) +
               addend(k[2], k[3]);
    // TaskLines sends only the four fraction operations here, so this branch means product or
    // quotient. Both operands go through FractionOperand, since the bar of a fraction beside · or
    // : needs brackets even when nothing is negative.
    default:
        return notation::FractionOperand(k[0], k[1]) +
               std::string(task == Task::FractionProduct ? notation::kTimes : notation::kDivide) +
               notation::FractionOperand(k[2], k[3]);
    }
}

} // namespace

std::vector<std::string> TaskLines(Task task, std::span<const Real> reals,
                                   std::span<const Wide> integers, char32_t decimalSymbol) {
    const std::size_t boxes = BoxesOf(task).inputs.size();
    // This check is what makes the fixed indexes below valid. It compares only the total, so the
    // caller must put the numbers in the span that the task's case reads: five of a system's six
    // give the letters.
    if (reals.size() + integers.size() < boxes) {
        return {std::string(inLetters(task))};
    }
    // Equation receives both forms and the named numbers, because a number shown rounded turns the
    // line into letters followed by its value. The names given must therefore be the letters used
    // in inLetters.
    const auto equation = [&](const Term& withNumbers,
                              std::initializer_list<notation::Given> given) {
        return notation::Equation(withNumbers, inLetters(task), given, decimalSymbol);
    };
    const std::span<const Real> k = reals;
    switch (task) {
    case Task::CalculatorSum:
    case Task::CalculatorDifference:
    case Task::CalculatorProduct:
    case Task::CalculatorQuotient:
    case Task::CalculatorSquareRoot:
        // Reached only when every box was read; with a box missing, the letters have already been
        // returned above.
        return {};
    case Task::Linear:
        return equation(notation::Coefficient(k[0], "x", decimalSymbol) + " = " +
                            notation::Number(k[1], decimalSymbol),
                        {{"a", k[0]}, {"c", k[1]}});
    case Task::Quadratic:
        // The true keeps the x² term when a is zero, unlike the other sums here.
        return equation(SumOfTerms({{k[0], "x²"}, {k[1], "x"}, {k[2], ""}}, true, decimalSymbol) +
                            " = 0",
                        {{"a", k[0]}, {"b", k[1]}, {"c", k[2]}});
    case Task::IncompleteQuadratic:
        return equation(SumOfTerms({{k[0], "x²"}, {k[1], "x"}}, true, decimalSymbol) + " = 0",
                        {{"a", k[0]}, {"b", k[1]}});
    case Task::System:
        // The numbers come equation by equation, so k[3] starts the second one.
        return equation(
            systemEquation(k[0], k[1], k[2], decimalSymbol) + "; " +
                systemEquation(k[3], k[4], k[5], decimalSymbol),
            {{"a₁", k[0]}, {"b₁", k[1]}, {"c₁", k[2]}, {"a₂", k[3]}, {"b₂", k[4]}, {"c₂", k[5]}});
    case Task::Gcd:
        return {notation::Gcd(notation::Integer(integers[0]), notation::Integer(integers[1]))};
    case Task::Lcm:
        return {notation::Lcm(notation::Integer(integers[0]), notation::Integer(integers[1]))};
    case Task::Reduction:
        return {notation::FractionOf(integers[0], integers[1])};
    case Task::FractionSum:
    case Task::FractionDifference:
    case Task::FractionProduct:
    case Task::FractionQuotient:
        return {fractionTask(task, integers)};
    }
    // The switch has no default, so a task without a case ends here with no lines.
    return {};
}

} // namespace core::inline tasks
