// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One entry for every compute button of the program: the texts of a section's
// boxes in, the texts the section shows and the working behind them out. The
// window, the command line, the tests, the benchmarks and the fuzz target all
// go through it, so the order in which a section reads its boxes and how its
// answer is laid out over its result controls live here only.

#include "core/numbers/failure.h"
#include "core/numbers/operation.h"
#include "core/numbers/real.h"
#include "core/numbers/wide.h"
#include "core/tasks/method.h"
#include "core/tasks/picture_source.h"
#include "core/tasks/solution.h"
#include "core/tasks/working.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core::inline tasks {

class Notation;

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

// A task's computation on its numbers by `method`, one of the task's own
// (never Default): its typed solution, which names the method. Never throws.
using TaskSolve = Solution (*)(Task task, const TaskNumbers& numbers, Method method);

// Writes with `notation` what the section shows from a task's solution into
// `shown`, one text per result control as it writes them, and with `working`
// the working's lines; a failed solution throws core::Error after the texts
// shown before its failure, so that those stay.
using TaskWrite = void (*)(Task task, const Notation& notation, const Solution& solution,
                           Working* working, std::vector<std::string>& shown);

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
    TaskWrite write;
    PictureSource::Kind picture; // None: the task has no picture
    // The letters of the task's form in the order of its boxes ("a", "b",
    // "c"; none where the form has no letters), which a pupil's working may
    // write for its numbers.
    std::span<const std::string_view> letters = {};
    // The methods the school solves it by, the default first; none where it
    // is solved one way only.
    std::span<const Method> methods = {};
};

// Every task, in the order of the program's sections and their buttons.
std::span<const TaskDescriptor> Tasks();

// The descriptor of `task`.
const TaskDescriptor& Describe(Task task);

// `method` as `task` is solved by it: the task's default for Default, and
// none when the task has no such method.
std::optional<Method> MethodOf(Task task, Method method);

// Whether `second` is an operation of `first`'s section solved by the same
// methods, which the help and the manual list once for the section.
bool SharesMethods(const TaskDescriptor& first, const TaskDescriptor& second);

// `task` solved on its numbers by `method` (Default: the task's default),
// which must be one of its own (MethodOf). Never throws.
Solution SolveNumbers(Task task, const TaskNumbers& numbers, Method method = Method::Default);

// The calculator's task for `operation`.
Task CalculatorTask(Operation operation);

// The program's sections, in the order of the window's tabs.
enum class SectionKind { Calculator, Quadratic, Linear, System, Divisors, Reduction, Fractions };

// One section: its tab's caption (also its item in «Вибрати розділ» and the
// name screen readers give its panel), the name of its panel among the
// window's objects, and the tasks its buttons compute.
struct SectionDescriptor {
    SectionKind section;
    std::string_view caption;
    std::string_view id;
    std::span<const Task> tasks;
};

inline constexpr Task kCalculatorTasks[] = {
    Task::CalculatorSum,      Task::CalculatorDifference, Task::CalculatorProduct,
    Task::CalculatorQuotient, Task::CalculatorSquareRoot,
};
inline constexpr Task kQuadraticTasks[] = {Task::Quadratic, Task::IncompleteQuadratic};
inline constexpr Task kLinearTasks[] = {Task::Linear};
inline constexpr Task kSystemTasks[] = {Task::System};
inline constexpr Task kDivisorTasks[] = {Task::Gcd, Task::Lcm};
inline constexpr Task kReductionTasks[] = {Task::Reduction};
inline constexpr Task kFractionTasks[] = {
    Task::FractionSum,
    Task::FractionDifference,
    Task::FractionProduct,
    Task::FractionQuotient,
};

// Every section, in the order of SectionKind.
inline constexpr SectionDescriptor kSections[] = {
    {SectionKind::Calculator, "Калькулятор", "calculator", kCalculatorTasks},
    {SectionKind::Quadratic, "Квадратні рівняння", "quadratic", kQuadraticTasks},
    {SectionKind::Linear, "Лінійні рівняння", "linear", kLinearTasks},
    {SectionKind::System, "Системи рівнянь", "system", kSystemTasks},
    {SectionKind::Divisors, "НСД і НСК чисел", "gcd", kDivisorTasks},
    {SectionKind::Reduction, "Скорочення дробів", "reduction", kReductionTasks},
    {SectionKind::Fractions, "Дії з дробами", "fractions", kFractionTasks},
};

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
// asked for. `picture` holds the exact numbers the picture beside the working
// is drawn from: set when a working was asked for and the computation has
// succeeded, none otherwise and for a task without a picture.
struct Outcome {
    std::vector<std::string> shown;
    std::optional<Failure> failure;
    Working working;
    PictureSource picture;
};

// The numbers read from a task's boxes, kept.
struct BoxValues {
    std::vector<Real> reals;
    std::vector<Wide> integers;

    TaskNumbers numbers() const { return {reals, integers}; }
};

// Reads the texts of `task`'s boxes into `values`, one after the other in
// the order BoxesOf gives, with the decimal symbol of the user's locale (a
// box missing from `boxes` reads as empty, one past them is not read). A box
// that cannot be read ends a kept working with its reason and throws
// core::Error naming the box; `values` keeps the numbers read before it.
void ReadBoxes(Task task, std::span<const std::string> boxes, char32_t decimalSymbol,
               Working* working, BoxValues& values);

// The picture source of the task whose picture is `kind` and whose boxes are
// as many as `numbers` holds (the quadratic's with three, its incomplete
// form's with two), its numbers solved as the section solves them; none
// when no task matches. For the tests and benchmarks that draw pictures
// without a window.
PictureSource PictureSourceOf(PictureSource::Kind kind, const TaskNumbers& numbers);

// Runs `task` on the texts of its boxes, in the order BoxesOf gives (a box
// missing from `boxes` reads as empty, one past them is not read), with the
// decimal symbol of the user's locale, by `method` (Default: the task's
// default; one the task has not is solved by the default too). Never throws
// core::Error: a failure is the outcome's failure.
Outcome Solve(Task task, std::span<const std::string> boxes, char32_t decimalSymbol,
              bool withWorking = true, Method method = Method::Default);

} // namespace core::inline tasks
