// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// «Перевір себе»: a pupil's own working of a task, typed line by line in
// school notation, checked against the task's solution. Every "=" of a line
// must hold exactly, every "≈" must round the value before it to the digits
// typed, and a quantity the line names (D, √D, x₁, x₂, x, y, Δ, Δ₁, Δ₂, НСД,
// НСК, the common denominator, an additional factor, a remainder, the answer)
// must have the solution's value. The letters of the task's form (a, b, c;
// a₁ … c₂) stand for its numbers. A wrong line says what went wrong without
// giving the answer away: a common mistake by its name, or the equality that
// fails with the pupil's own numbers.

#include "core/numbers/failure.h"
#include "core/tasks/mistake.h"
#include "core/tasks/sections.h"
#include "core/tasks/solution.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core::inline check {

// A line's mark.
enum class LineMark {
    Right,      // ✓
    Wrong,      // ✗
    Unreadable, // ?
    Incomplete, // states nothing (a bare "x" or "5"): neither right nor wrong
};

struct CheckedLine {
    std::string text; // as typed
    LineMark mark = LineMark::Right;
    Mistake mistake = Mistake::None;
    std::string remark; // empty when there is nothing to say
    // For an unreadable line: where reading stopped, in bytes of `text`.
    std::size_t stoppedAt = 0;
    // The line gives (part of) the answer.
    bool answer = false;
};

enum class AnswerVerdict { Right, Wrong, NotGiven };

struct CheckedAttempt {
    std::vector<CheckedLine> lines;        // the non-empty lines, in order
    std::optional<std::size_t> firstWrong; // the first line marked ✗ or ?
    AnswerVerdict verdict = AnswerVerdict::NotGiven;
};

// Checks the pupil's lines of `task` against its `solution`, with `numbers`
// the task's numbers in the order of its boxes; empty lines are left out.
// Never throws on any text.
CheckedAttempt CheckAttempt(Task task, const Solution& solution, const TaskNumbers& numbers,
                            std::span<const std::string> lines);

// The task's numbers read from the texts of its boxes (as the window reads
// them) and solved; then its lines checked. Nothing, with `failure` set, when
// a box cannot be read or the task has no solution (a = 0 in a quadratic).
std::optional<CheckedAttempt> CheckTask(Task task, std::span<const std::string> boxes,
                                        char32_t decimalSymbol, std::span<const std::string> lines,
                                        Failure& failure);

// For boxes that serve several tasks (the calculator's operations, НСД and
// НСК): the check against the task the lines are about, the first whose
// answer comes out right, else the one with the fewest lines wrong or
// unreadable, else the first. Nothing, with `failure` set, when no task can
// be solved on the boxes.
std::optional<CheckedAttempt> CheckTasks(std::span<const Task> tasks,
                                         std::span<const std::string> boxes, char32_t decimalSymbol,
                                         std::span<const std::string> lines, Failure& failure);

// The mark in words, as a screen reader says it: "правильно",
// "неправильно", "не прочитано".
std::string_view MarkWords(LineMark mark);

// The mark as shown: "✓", "✗" or "?".
std::string_view MarkSign(LineMark mark);

// "Відповідь: правильна", "Відповідь: неправильна", "Відповідь: не дана".
std::string_view VerdictText(AnswerVerdict verdict);

// A checked line as the command line prints it: the mark, a space, the line
// as typed and, with a remark, " — " and the remark.
std::string CheckedLineText(const CheckedLine& line);

} // namespace core::inline check
