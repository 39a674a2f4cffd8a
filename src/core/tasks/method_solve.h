#pragma once

// A task solved by a method the school teaches other than the section's own:
// the answer as the section gives it, the working in that method.

#include "core/tasks/sections.h"

#include <span>
#include <string>
#include <string_view>

namespace core::inline tasks {

// A method as the command line names it, and the task it is for.
struct MethodName {
    Task task;
    std::string_view name;
    std::string_view meaning; // what the help says it is
};

// Every method but the sections' own, task by task.
std::span<const MethodName> OtherMethods();

// Whether `name` is a method of `task` (its own, named first, included).
bool HasMethod(Task task, std::string_view name);

// The name of the section's own method of `task`.
std::string_view DefaultMethod(Task task);

// Solve(task, boxes, decimalSymbol) with the working by the method `name`
// after the task's own lines; the section's own method for its own name or
// one the task does not have.
Outcome SolveByMethod(Task task, std::string_view name, std::span<const std::string> boxes,
                      char32_t decimalSymbol);

} // namespace core::inline tasks
