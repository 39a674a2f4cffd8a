#pragma once

// One entry for every compute button of the program: the texts of a section's
// boxes in, the texts the section shows and the working behind them out. The
// window, the command line, the tests, the benchmarks and the fuzz target all
// go through it, so the order in which a section reads its boxes and how its
// answer is laid out over its result controls live here only.

#include "core/calculator.h"
#include "core/failure.h"
#include "core/picture.h"
#include "core/real.h"
#include "core/solution.h"
#include "core/wide.h"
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

// How a task reads its boxes: as real numbers held within the extended or
// the double range, or as 32-bit integers.
enum class BoxNumbers { Extended, Double, Integers };

// The numbers read from a task's boxes, in the boxes' order.
struct TaskNumbers {
    std::span<const Real> reals;
    std::span<const Wide> integers;
};

// A task's computation on its numbers: solves it, writes into `shown` what
// the section writes into its result controls as it writes it, so that a
// failure leaves the texts written before it, and returns the solution;
// throws core::Error on failure.
using TaskSolve = Solution (*)(Task task, const TaskNumbers& numbers, char32_t decimalSymbol,
                               Working* working, std::vector<std::string>& shown);

// How a pupil's own working of the task is checked (core/pupil_check.h).
struct PupilCheck;

// Everything about one task, written once: the command line, the help, the
// window's boxes and results, the working's task line in letters, the
// computation and the picture all read it.
struct TaskDescriptor {
    Task task;
    std::string_view section;   // its section's name on the command line
    std::string_view operation; // its operation there; empty where the section has one task
    std::string_view arguments; // its numbers as the command line's help names them
    std::string_view meaning;   // what the help says it computes
    // The boxes in the order the task reads them, each named as its working
    // names it ("a", "чисельник першого дробу").
    std::span<const std::string_view> boxes;
    BoxNumbers numbers;
    std::size_t results;        // how many result controls it writes
    std::string_view inLetters; // the task in letters, when not all boxes could be read
    TaskSolve solve;
    PictureSource::Kind picture; // None: the task has no picture
    const PupilCheck* check = nullptr;
};

// Every task, in the order of the program's sections and their buttons.
std::span<const TaskDescriptor> Tasks();

// The descriptor of `task`.
const TaskDescriptor& Describe(Task task);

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
