#include "core/tasks/method_solve.h"

#include "core/numbers/error.h"
#include "core/tasks/equation_methods.h"
#include "core/tasks/notation_writer.h"
#include "core/tasks/task_line.h"

#include <algorithm>

namespace core::inline tasks {

namespace {

struct Own {
    Task task;
    std::string_view name;
};

constexpr Own kOwn[] = {
    {Task::Linear, "quotient"},
    {Task::Quadratic, "discriminant"},
    {Task::IncompleteQuadratic, "factored"},
};

constexpr MethodName kOther[] = {
    {Task::Linear, "transformations", "x = c : a, then the quotient as it comes out"},
    {Task::Quadratic, "d1", "D₁ = k² − ac for an even b = 2k"},
    {Task::Quadratic, "vieta", "Vieta's theorem and its converse"},
    {Task::Quadratic, "factoring", "a(x − x₁)(x − x₂) = 0 with rational roots"},
    {Task::Quadratic, "brackets", "x taken out of brackets, for c = 0"},
    {Task::Quadratic, "root", "x² = −c : a, x = ±√(−c : a), for b = 0"},
    {Task::IncompleteQuadratic, "brackets", "x = 0 або ax + b = 0, in full"},
    {Task::IncompleteQuadratic, "discriminant", "D = b² − 4ac with c = 0"},
};

EquationMethod EquationMethodOf(Task task, std::string_view name) {
    if (name == "transformations") {
        return EquationMethod::Transformations;
    }
    if (name == "d1") {
        return EquationMethod::HalfDiscriminant;
    }
    if (name == "vieta") {
        return EquationMethod::Vieta;
    }
    if (name == "factoring") {
        return EquationMethod::Factoring;
    }
    if (name == "brackets") {
        return EquationMethod::Brackets;
    }
    if (name == "root") {
        return EquationMethod::SquareRoot;
    }
    if (name == "discriminant" && task == Task::IncompleteQuadratic) {
        return EquationMethod::Discriminant;
    }
    return EquationMethod::Default;
}

} // namespace

std::span<const MethodName> OtherMethods() {
    return kOther;
}

std::string_view DefaultMethod(Task task) {
    for (const Own& own : kOwn) {
        if (own.task == task) {
            return own.name;
        }
    }
    return "default";
}

bool HasMethod(Task task, std::string_view name) {
    return name == DefaultMethod(task) ||
           std::any_of(std::begin(kOther), std::end(kOther), [&](const MethodName& method) {
               return method.task == task && method.name == name;
           });
}

Outcome SolveByMethod(Task task, std::string_view name, std::span<const std::string> boxes,
                      char32_t decimalSymbol) {
    Outcome outcome = Solve(task, boxes, decimalSymbol);
    if (outcome.failure || name == DefaultMethod(task) || !HasMethod(task, name)) {
        return outcome;
    }
    BoxValues values;
    try {
        ReadBoxes(task, boxes, decimalSymbol, nullptr, values);
    } catch (const Error&) {
        return outcome;
    }
    const std::size_t taskLines =
        TaskLines(task, values.reals, values.integers, decimalSymbol).size();
    const Notation notation(decimalSymbol);
    bool rounded = false;
    for (const Real& value : values.reals) {
        rounded = rounded || NeedsRounding(value);
    }
    Working working;
    working.picture = outcome.working.picture;
    working.lines.assign(
        outcome.working.lines.begin(),
        outcome.working.lines.begin() +
            static_cast<std::ptrdiff_t>(std::min(taskLines, outcome.working.lines.size())));
    const EquationMethod method = EquationMethodOf(task, name);
    const TaskNumbers numbers = values.numbers();
    switch (task) {
    case Task::Linear:
        WriteEquationMethod(task,
                            SolveLinearBy(method, Describe(task).solve(task, numbers), rounded),
                            notation, working);
        break;
    case Task::Quadratic:
        WriteEquationMethod(task,
                            SolveQuadraticBy(method, Describe(task).solve(task, numbers), rounded),
                            notation, working);
        break;
    case Task::IncompleteQuadratic: {
        const Solution base = method == EquationMethod::Discriminant
                                  ? SolveQuadraticExactly(values.reals[0], values.reals[1], 0)
                                  : Describe(task).solve(task, numbers);
        WriteEquationMethod(task, SolveQuadraticBy(method, base, rounded), notation, working);
        break;
    }
    default:
        return outcome;
    }
    outcome.working = std::move(working);
    return outcome;
}

} // namespace core::inline tasks
