// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/established.h"

#include <algorithm>

namespace core::inline check {

// Keeps what is known while an attempt is judged, starting from the equations of the task itself.
// The constructor records these through Establish, which keeps `known` and the lookup used by
// Follows in step; further equations enter the same way, and wrong equations and points are kept
// apart. Follows relies on the task's equations standing first in `known`, as it combines the
// first two for a system. The lists of recent points and frames are bounded, and Verdict picks the
// verdict out of the answer gathered so far.
Established::Established(const TaskContext& task) {
    const auto k = task.numbers.reals;
    const auto term = [](const Real& coefficient, int x, int y) {
        Polynomial p{Value(coefficient)};
        for (int i = 0; i < x; ++i) {
            p = p * Polynomial::Unknown('x');
        }
        for (int i = 0; i < y; ++i) {
            p = p * Polynomial::Unknown('y');
        }
        return p;
    };
    const auto add = [&](std::vector<Polynomial> left, std::vector<Polynomial> right) {
        Establish(Equation{std::move(left), std::move(right)});
    };
    switch (task.task) {
    case Task::Quadratic:
        if (k.size() >= 3) {
            add({term(k[0], 2, 0), term(k[1], 1, 0), term(k[2], 0, 0)}, {});
            // The coefficients a, b, c of the task stand first in frames, a place AddFrame does
            // not erase. The incomplete equation below has c = 0.
            frames.push_back({Value(k[0]), Value(k[1]), Value(k[2])});
        }
        break;
    case Task::IncompleteQuadratic:
        if (k.size() >= 2) {
            add({term(k[0], 2, 0), term(k[1], 1, 0)}, {});
            frames.push_back({Value(k[0]), Value(k[1]), Value(Real(0))});
        }
        break;
    case Task::Linear:
        if (k.size() >= 2) {
            add({term(k[0], 1, 0)}, {term(k[1], 0, 0)});
        }
        break;
    case Task::System:
        if (k.size() >= 6) {
            add({term(k[0], 1, 0), term(k[1], 0, 1)}, {term(k[2], 0, 0)});
            add({term(k[3], 1, 0), term(k[4], 0, 1)}, {term(k[5], 0, 0)});
        }
        break;
    default:
        break;
    }
    answer.rootsGiven.assign(task.values.Roots().size(), false);
    // Taken after the equations above were added, so it marks where the task's own end in known: 2
    // for a full system, 1 for one equation.
    taskEquations = known.size();
}

bool Established::Follows(const TaskContext& task, const Polynomial& equation) const {
    if (equation.IsZero()) {
        return true;
    }
    if (follows.Has(equation)) {
        return true;
    }
    if (task.task != Task::System) {
        return false;
    }
    if (task.values.Solutions().size() == 1) {
        const Assignment& at = task.values.Solutions()[0];
        // With one solution, an equation that holds there is accepted even if no combination gives
        // it: x·y = 2 for the solution (2, 1).
        return equation.At(*at.x, *at.y).IsZero();
    }
    // No solution or infinitely many: a combination of the task's
    // equations that leaves out an unknown.
    if (equation.Has('x') && equation.Has('y')) {
        return false;
    }
    const Polynomial& first = known[0].moved;
    const Polynomial& second = known[1].moved;
    for (const char gone : {'x', 'y'}) {
        if (equation.Has(gone)) {
            continue;
        }
        const int gx = gone == 'x' ? 1 : 0, gy = gone == 'y' ? 1 : 0;
        const Value f = first.Coefficient(gx, gy), s = second.Coefficient(gx, gy);
        // Crosswise multiplication cancels the unknown: x + y = 1 and 2x + 2y = 5 leave 2(x + y -
        // 1) - (2x + 2y - 5) = 3, so "0 = 3" follows.
        const Polynomial combined = first * s - second * f;
        if (!combined.IsZero() && Proportional(equation, combined)) {
            return true;
        }
        // Nothing is left when the two are multiples or when neither holds this unknown; then a
        // multiple of either one is accepted.
        if (combined.IsZero() &&
            (Proportional(equation, first) || Proportional(equation, second))) {
            return true;
        }
    }
    return false;
}

void Established::Establish(const Equation& equation) {
    Known& added = known.emplace_back(Known{equation, equation.Moved()});
    follows.Add(added.moved);
}

void Established::Wrong(const Equation& equation) {
    wrong.Add(equation.Moved());
}

void Established::WrongPoint(Value x, Value y) {
    std::pair point{std::move(x), std::move(y)};
    if (wrongPoints.Has(point)) {
        return;
    }
    // Copied here before it is moved into the recent list; the other order would store a
    // moved-from point.
    wrongPoints.Add(point);
    recentWrongPoints.push_back(std::move(point));
    if (recentWrongPoints.size() > kRecentPoints) {
        recentWrongPoints.pop_front();
    }
}

void Established::AddFrame(Frame frame) {
    const auto same = [&](const Frame& other) {
        return other.a == frame.a && other.b == frame.b && other.c == frame.c;
    };
    // Made again: it moves to the end, as the latest.
    if (frames.size() > 1) {
        // The search starts after the first frame, so that one keeps its place even when it is
        // made again.
        const auto again = std::find_if(frames.begin() + 1, frames.end(), same);
        if (again != frames.end()) {
            frames.erase(again);
        }
    }
    frames.push_back(std::move(frame));
    if (frames.size() > kRecentFrames + 1) {
        frames.erase(frames.begin() + 1);
    }
}

AnswerVerdict AnswerSoFar::Verdict(const TaskContext& task) const {
    // A verdict from an answer line outranks one drawn from the values or roots found in the
    // working.
    if (answerLine) {
        return *answerLine;
    }
    if (task.IsValueTask()) {
        return fromValue.value_or(AnswerVerdict::NotGiven);
    }
    return fromRoots.value_or(AnswerVerdict::NotGiven);
}

} // namespace core::inline check
