// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/equation.h"
#include "core/check/kept.h"
#include "core/check/pupil_check.h"
#include "core/check/task_context.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

// What the lines so far have established, for the lines after them to be
// judged against: the equations the pupil works on and the letters they
// give, the wrong equations, roots and values that later lines may follow
// from, and the answer as far as it has been given.
namespace core::inline check {

// An equation the lines have established, or a wrong one.
struct Known {
    Equation equation;
    Polynomial moved;
};

// The answer as the lines have given it.
struct AnswerSoFar {
    std::optional<AnswerVerdict> answerLine; // from a «Відповідь» line
    std::optional<AnswerVerdict> fromRoots;  // from the lines that give roots
    std::vector<bool> rootsGiven;            // which roots they gave, right
    std::optional<AnswerVerdict> fromValue;  // a task of one value

    // The verdict of the attempt: a «Відповідь» line decides, else the
    // lines that give the roots or the task's value.
    AnswerVerdict Verdict(const TaskContext& task) const;
};

// A step is made from the equations on the lines just before it: the
// mistake of a wrong step is looked for among the latest few established,
// and the letters a, b, c among the task's and the latest few made from it.
inline constexpr std::size_t kRecentEquations = 8;
inline constexpr std::size_t kRecentFrames = 4;
// A line that holds at a wrong point of a system follows from one of the
// latest few wrong steps.
inline constexpr std::size_t kRecentPoints = 8;

struct Established {
    // The task's own equations and the letters of its quadratic.
    explicit Established(const TaskContext& task);

    // Whether an equation follows from the task and the lines before: it is
    // 0 = 0, a multiple of an established equation, holds at the system's
    // solution, or (a system with none or infinitely many) is a combination
    // of the task's equations that leaves out an unknown.
    bool Follows(const TaskContext& task, const Polynomial& equation) const;

    // An equation that follows, kept.
    void Establish(const Equation& equation);
    // A wrong equation, kept for the lines that may follow from it.
    void Wrong(const Equation& equation);
    // A wrong point of a system, kept likewise.
    void WrongPoint(Value x, Value y);
    // The letters of an equation made from the task's quadratic.
    void AddFrame(Frame frame);

    // The letters of the task's quadratic first, then of the latest few
    // equations made from it (kRecentFrames), the last made last.
    std::vector<Frame> frames;
    const Frame* FirstFrame() const { return frames.empty() ? nullptr : &frames.front(); }
    const Frame* LastFrame() const { return frames.empty() ? nullptr : &frames.back(); }

    std::vector<Known> known;      // in the order established
    std::size_t taskEquations = 0; // the first of `known` are the task's own
    EquationSet follows;           // `known`, up to a factor
    EquationSet wrong;
    ValueSet wrongRoots;
    PointSet wrongPoints;
    std::deque<std::pair<Value, Value>> recentWrongPoints; // the latest kRecentPoints
    ValueSet wrongValues;
    ValueSet carried; // reached by right lines from a wrong value
    // The multiplier after "|" on the line before.
    std::optional<Value> multiplier;
    // The pupil's own D.
    std::optional<Value> pupilD;
    // The roots have been split (by «або», ±, factors or a root lost).
    bool split = true;
    // The method the lines follow so far (core/check/followed.h), and
    // whether they work with D₁.
    Method method = Method::Default;
    bool halfDiscriminant = false;

    AnswerSoFar answer;
};

} // namespace core::inline check
