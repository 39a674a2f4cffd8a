// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/mistakes.h"
#include "core/check/reading.h"

#include <cstddef>
#include <optional>
#include <vector>

// What the check knows of the task before any line: the task, its solution,
// its numbers, and how a line's letters and names are valued against them.
namespace core::inline check {

// The letters a, b, c of an equation the pupil made from the task's
// quadratic by multiplying it by a non-zero number (k, p, q and D follow).
struct Frame {
    Value a, b, c;
};

struct TaskContext {
    TaskContext(Task task, const Solution& solution, const TaskNumbers& numbers);

    Task task;
    const Solution& solution;
    TaskNumbers numbers;
    // The task's numbers as rationals, whether its boxes hold reals or integers.
    std::vector<Real> reals;
    TaskValues values;

    bool HasRoots() const { return !values.Roots().empty(); }
    // A task of one value (a calculation, a fraction, НСД, НСК), not of roots.
    bool IsValueTask() const;
    // That one value: the result, or the fraction its two results make.
    std::optional<Value> TaskResult() const;

    // The lookup of a line's letters and names: a, b, c, k, p, q and D from
    // `frame` where there is one, the unknowns from `at`, and for quantities
    // that come several times (the additional factors, the remainders) the
    // `choice`-th.
    Lookup Bound(const Frame* frame, const Assignment* at, std::size_t choice) const;
    // The plain lookup: the task's letters and names, no unknowns.
    Lookup Plain() const { return Bound(nullptr, nullptr, 0); }

    // A wrong step of this task, to be filled in with what the line gives.
    WrongStep StepOf() const;
};

} // namespace core::inline check
