#pragma once

// One entry for every compute button of the program: the texts of a section's
// boxes in, the texts the section shows and the working behind them out. The
// window, the command line, the tests, the benchmarks and the fuzz target all
// go through it, so the order in which a section reads its boxes and how its
// answer is laid out over its result controls live here only.

#include "core/calculator.h"
#include "core/failure.h"
#include "core/working.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// What one compute button computes: a section, with the operation or the form
// chosen where the section has several.
enum class Task {
    CalculatorSum,
    CalculatorDifference,
    CalculatorProduct,
    CalculatorQuotient,
    CalculatorSquareRoot,
    Linear,
    Quadratic,
    IncompleteQuadratic,
    System,
    Gcd,
    Lcm,
    Reduction,
    FractionSum,
    FractionDifference,
    FractionProduct,
    FractionQuotient,
};

inline constexpr Task kTasks[] = {
    Task::CalculatorSum,
    Task::CalculatorDifference,
    Task::CalculatorProduct,
    Task::CalculatorQuotient,
    Task::CalculatorSquareRoot,
    Task::Linear,
    Task::Quadratic,
    Task::IncompleteQuadratic,
    Task::System,
    Task::Gcd,
    Task::Lcm,
    Task::Reduction,
    Task::FractionSum,
    Task::FractionDifference,
    Task::FractionProduct,
    Task::FractionQuotient,
};

// The calculator's task for `operation`.
Task CalculatorTask(Operation operation);

// The boxes a task reads, in the order it reads them, each named as its
// working names it ("a", "чисельник першого дробу"); and how many result
// controls it writes.
struct TaskBoxes {
    std::span<const std::string_view> inputs;
    std::size_t results;
};
TaskBoxes BoxesOf(Task task);

// What a click gives. `shown` holds the texts written into the section's
// result controls, one per control in the window's order; an empty
// text empties its control. After a failure `failure` says why (its error
// box's text is ErrorBoxText) and `shown` holds only the texts written
// before the step that failed (often none): the window empties the controls
// after them. `working` is the working, up to the failure, when one was
// asked for.
struct Outcome {
    std::vector<std::string> shown;
    std::optional<Failure> failure;
    Working working;
};

// Runs `task` on the texts of its boxes, in the order BoxesOf gives (a box
// missing from `boxes` reads as empty, one past them is not read), with the
// decimal symbol of the user's locale. Never throws core::Error: a failure is
// the outcome's failure.
Outcome Solve(Task task, std::span<const std::string> boxes, char32_t decimalSymbol,
              bool withWorking = true);

} // namespace core
