// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/method_solve.h"

#include "core/numbers/integer_conversions.h"
#include "core/numbers/notation.h"
#include "core/tasks/equation_methods.h"

namespace core::inline tasks {

namespace {

// The method whose lines the equation's section writes itself: x = c : a,
// the discriminant, x(ax + b) = 0 with x₂ = −b : a.
Method SectionsOwn(Task task) {
    switch (task) {
    case Task::Linear:
        return Method::Quotient;
    case Task::Quadratic:
        return Method::Discriminant;
    default:
        return Method::Factored;
    }
}

} // namespace

bool ByOtherMethod(Task task, const Solution& solution) {
    const bool equation =
        task == Task::Linear || task == Task::Quadratic || task == Task::IncompleteQuadratic;
    return equation && !solution.failure && solution.method != Method::Default &&
           solution.method != SectionsOwn(task);
}

void WriteOtherMethod(Task task, const Solution& solution, const Notation& notation,
                      Working& working) {
    const Method method = solution.method;
    if (task == Task::Linear) {
        WriteEquationMethod(task, SolveLinearBy(method, solution), notation, working);
        return;
    }
    // The incomplete form by D is the quadratic with c = 0; where D cannot
    // be worked out (b² beyond the numbers the section holds) the section's
    // own working says what there is to say, as for a coefficient shown
    // rounded.
    const Solution base =
        task == Task::IncompleteQuadratic && method == Method::Discriminant
            ? SolveQuadraticExactly(RealOf(solution.inputs[0]), RealOf(solution.inputs[1]), 0)
            : solution;
    if (task == Task::IncompleteQuadratic && base.failure) {
        notation.WriteIncomplete(solution, &working);
        return;
    }
    WriteEquationMethod(task, SolveQuadraticBy(method, base), notation, working);
}

void WriteWholePart(const Fraction& result, Working* working) {
    // In lowest terms the denominator is positive.
    const Wide whole = static_cast<Wide>(Magnitude(result.numerator)) / result.denominator;
    if (working == nullptr || result.denominator == 1 || whole == 0) {
        return;
    }
    const Wide rest = static_cast<Wide>(Magnitude(result.numerator)) % result.denominator;
    AddLine(working, notation::FractionOf(result.numerator, result.denominator) + " = " +
                         (result.numerator < 0 ? std::string(notation::kMinus) : std::string()) +
                         IntegerToText(whole) + " " + IntegerToText(rest) + "/" +
                         IntegerToText(result.denominator));
}

} // namespace core::inline tasks
