// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/value.h"
#include "core/expression/parser.h"
#include "core/tasks/sections.h"
#include "core/tasks/solution.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Reading a pupil's line for the check: its tree, with the task's letters
// (a, b, c; a₁ … c₂) bound to the task's numbers, the named quantities (D,
// Δ, Δ₁, Δ₂, НСД, НСК, the common denominator) to the solution's steps, and
// the unknowns to one solution of the task at a time.
namespace core::inline check {

// The step a named quantity names (D and D₁ the discriminant's, Δ with its
// index, НСД, НСК, the common denominator, an additional factor, a
// remainder's division), or nothing for a name of no step.
std::optional<StepKind> NamedStep(const expression::Node& node);

// One solution of the task: the values of x, y, x₁, x₂ (nothing for an
// unknown it does not give).
struct Assignment {
    std::optional<Value> x, y, x1, x2;
};

// A Value of a solution's exact number.
Value ValueOfExact(const Exact& exact);

class TaskValues {
  public:
    TaskValues(Task task, const Solution& solution, const TaskNumbers& numbers);

    // Every solution of the task, with x₁ and x₂ in either order; none when
    // it has none or infinitely many.
    const std::vector<Assignment>& Solutions() const { return solutions_; }
    // The roots (or, for a system, x then y).
    const std::vector<Value>& Roots() const { return roots_; }
    bool IsSystem() const { return system_; }
    // The solution as worked out from the task's numbers where the section
    // holds a root below its range as zero (1E300·x = 1E−300 shows x as 0);
    // empty when it is the one held.
    const std::vector<Assignment>& WorkedOut() const { return workedOut_; }

    // The lookup of a line's letters and names, with the unknowns bound to
    // `at` (or to nothing).
    Lookup Bound(const Assignment* at) const;

  private:
    std::vector<std::string_view> letterNames_;
    std::vector<Value> letterValues_;
    const Solution& solution_;
    std::vector<Assignment> solutions_;
    std::vector<Value> roots_;
    std::vector<Assignment> workedOut_;
    bool system_ = false;
};

// Whether the subtree has an unknown in it.
bool HasUnknowns(const expression::Tree& tree, expression::Index node);

} // namespace core::inline check
