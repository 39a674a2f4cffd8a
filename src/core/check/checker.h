// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/established.h"
#include "core/check/followed.h"
#include "core/check/found.h"
#include "core/check/pupil_check.h"
#include "core/check/task_context.h"
#include "core/expression/tree.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The check of an attempt, one line at a time: each line is judged once,
// against the task and what the lines before it established (the equation
// the pupil works on, the equations of a system derived so far, the roots'
// branches, a wrong value that later lines may follow from, the answer).
// The judging itself is by what a line is: a chain of numbers
// (number_chain.h), a line about the unknowns (unknowns_line.h), words about
// what follows (word_line.h), the answer (answer_line.h); the answer wherever
// it stands and the verdict are gathered in verdict.h.
namespace core::inline check {

// A line longer than this, or whose tree is larger, is not judged.
inline constexpr std::size_t kLongestLine = 20000;
inline constexpr std::size_t kLargestTree = 4000;

class Checker {
  public:
    Checker(Task task, const Solution& solution, const TaskNumbers& numbers);

    // Judges one non-empty line.
    const CheckedLine& Next(std::string_view line);
    // The attempt so far with its verdict.
    CheckedAttempt Finish() const;
    // The task's method the lines follow so far (core/check/followed.h).
    Method Followed() const { return followed_.Followed(task_.task); }

  private:
    TaskContext task_;
    Established established_;
    std::vector<CheckedLine> lines_;
    MethodSoFar followed_; // from the lines that were read

    // The line read into `tree`, from its root: the words before the
    // statement, the statement and what it gives of the answer.
    Found Judge(const expression::Tree& tree, std::string_view text, CheckedLine& line);
    // A part of a line, by what it is.
    Found JudgeItem(const expression::Tree& tree, expression::Index node, std::string_view text,
                    bool answer);
};

} // namespace core::inline check
