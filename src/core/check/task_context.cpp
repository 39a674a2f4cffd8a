// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/task_context.h"

#include "core/check/line_parts.h"

namespace core::inline check {

using expression::Index;
using expression::Kind;
using expression::Tree;

// Readies what the checks of a pupil's line ask about the task: its numbers as rationals, its
// single result, a WrongStep with the task's part filled in, and the lookups that give letters and
// names their values. Bound layers its sources: the pupil's own equation first, then the steps of
// the solution, and what neither covers goes to the lookup of `values`. The solution is held by
// reference and a lookup captures `this`, so both the solution and the context must outlive the
// lookups handed out.
TaskContext::TaskContext(Task task, const Solution& solution, const TaskNumbers& numbers)
    : task(task), solution(solution), numbers(numbers), values(task, solution, numbers) {
    reals.assign(numbers.reals.begin(), numbers.reals.end());
    if (reals.empty()) {
        // An integer without a rational value still takes a place, as 0, so reals[i] keeps
        // standing for integer i.
        for (const Wide& integer : numbers.integers) {
            reals.push_back(ValueOfExact(Exact(integer)).Rational().value_or(Real(0)));
        }
    }
}

bool TaskContext::IsValueTask() const {
    return task != Task::Linear && task != Task::Quadratic && task != Task::IncompleteQuadratic &&
           task != Task::System;
}

std::optional<Value> TaskContext::TaskResult() const {
    // Two results are read as numerator and denominator: 3 and 4 give 3/4. A zero denominator
    // gives nothing, not the first result alone.
    if (solution.results.size() >= 2 && task != Task::Gcd && task != Task::Lcm) {
        const auto top = ValueOfExact(solution.result(0)).Rational();
        const auto bottom = ValueOfExact(solution.result(1)).Rational();
        if (top && bottom && *bottom != 0) {
            return Value(Real(*top / *bottom));
        }
        return std::nullopt;
    }
    if (!solution.results.empty()) {
        return ValueOfExact(solution.result(0));
    }
    return std::nullopt;
}

WrongStep TaskContext::StepOf() const {
    WrongStep step;
    step.task = task;
    // A pointer to the solution the context refers to: the step must not outlive it.
    step.solution = &solution;
    step.reals = reals;
    step.roots = values.Roots();
    return step;
}

namespace {

// The letters of the pupil's own equation, made from the task's quadratic.
std::optional<std::vector<Value>> FrameLetter(const Frame& frame, Index letter) {
    // For a frame 2, 6, 4 this gives k = 3, p = 3 and q = 2.
    switch (letter) {
    case 'a':
        return std::vector{frame.a};
    case 'b':
        return std::vector{frame.b};
    case 'c':
        return std::vector{frame.c};
    case 'k':
        return std::vector{frame.b * Value(Real(1, 2))};
    case 'p':
        if (auto p = Quotient(frame.b, frame.a)) {
            return std::vector{*p};
        }
        return std::nullopt;
    case 'q':
        if (auto q = Quotient(frame.c, frame.a)) {
            return std::vector{*q};
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Must name the same letters as FrameLetter: one listed only here would get no value and would not
// reach the task's lookup either.
bool FrameHas(Index letter) {
    return letter == 'a' || letter == 'b' || letter == 'c' || letter == 'k' || letter == 'p' ||
           letter == 'q';
}

} // namespace

Lookup TaskContext::Bound(const Frame* frame, const Assignment* at, std::size_t choice) const {
    const Lookup base = values.Bound(at);
    // `frame` is captured as a pointer, so it has to live as long as the lookup.
    return [this, base, frame, choice](const Tree& tree,
                                       Index node) -> std::optional<std::vector<Value>> {
        const expression::Node& n = tree[node];
        if (frame != nullptr && n.kind == Kind::Letter && n.detail == expression::kNoIndex &&
            FrameHas(n.first)) {
            return FrameLetter(*frame, n.first);
        }
        if (n.kind == Kind::Name) {
            bool d1 = false;
            const auto kind = QuantityOf(tree, node, d1);
            if (kind == StepKind::Discriminant && frame != nullptr &&
                (task == Task::Quadratic || task == Task::IncompleteQuadratic)) {
                // Taken from the frame because multiplying the equation changes D: 1, 6, 5 gives
                // 16 and D₁ = 4, but 2, 12, 10 gives 64 and 16.
                Value d = frame->b * frame->b - Value(Real(4)) * frame->a * frame->c;
                if (d1) {
                    d = d * Value(Real(1, 4));
                }
                return std::vector{d};
            }
            // A solution that has no step of its own for НСД may hold the same name's value as the
            // divisor it reduced by.
            if (kind == StepKind::GreatestDivisor && !solution.step(StepKind::GreatestDivisor)) {
                if (const Step* step = solution.step(StepKind::ReducingDivisor)) {
                    return std::vector{ValueOfExact(step->value)};
                }
            }
            if (kind == StepKind::LeastMultiple && !solution.step(StepKind::LeastMultiple)) {
                if (const Step* step = solution.step(StepKind::CommonDenominator)) {
                    return std::vector{ValueOfExact(step->value)};
                }
            }
            if (kind == StepKind::AdditionalFactor || kind == StepKind::Division) {
                std::vector<Value> all;
                for (const Step& step : solution.steps) {
                    if (step.kind == *kind) {
                        all.push_back(ValueOfExact(step.value));
                    }
                }
                // Leaves before the remainder below would divide by zero. `choice` wraps round: of
                // three values, choice 4 takes the second.
                if (all.empty()) {
                    return std::nullopt;
                }
                return std::vector{all[choice % all.size()]};
            }
        }
        return base(tree, node);
    };
}

} // namespace core::inline check
