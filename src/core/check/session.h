// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/pupil_check.h"
#include "core/numbers/failure.h"
#include "core/tasks/sections.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An attempt checked as it is written: each line the pupil adds is judged
// once, when it is added, against what the lines before it established; no
// earlier line is judged again, unless the pupil mends one (Replace). The
// window, the command line and CheckTask/CheckTasks all check through one.
namespace core::inline check {

class Checker;

// A line of spaces only, which the check leaves out.
bool BlankLine(std::string_view line);

class Session {
  public:
    // A session for the task whose boxes hold `boxes`, or for boxes that
    // serve several tasks (the calculator's operations, НСД and НСК), each of
    // `tasks` that can be solved on them. Nothing, with `failure` set to the
    // first task's, when none can.
    static std::optional<Session> Open(std::span<const Task> tasks,
                                       std::span<const std::string> boxes, char32_t decimalSymbol,
                                       Failure& failure);

    Session(Session&&) noexcept;
    Session& operator=(Session&&) noexcept;
    ~Session();

    // Judges one more line (a blank one is left out) and gives the attempt
    // so far, against the task the lines are about: the first whose answer
    // comes out right, else the one with the fewest lines wrong or
    // unreadable, else the first. Never throws on any text.
    const CheckedAttempt& Add(std::string_view line);
    // The same for several lines at once, the task chosen once after them.
    const CheckedAttempt& Add(std::span<const std::string> lines);

    // Puts `line` in place of line `index` of the attempt (a blank one takes
    // the line out) and judges it and every line after it again, since what
    // they build on may have changed; an index past the lines adds `line`.
    // Never throws on any text.
    const CheckedAttempt& Replace(std::size_t index, std::string_view line);

    // The attempt so far.
    const CheckedAttempt& Attempt() const { return attempt_; }
    // The task it is checked against.
    Task ChosenTask() const;
    // The method of that task the lines follow so far, told by the steps
    // only it writes (D₁, Vieta's x₁ + x₂, a multiplier after "|", …);
    // Method::Default when nothing tells.
    Method FollowedMethod() const;
    // The lines whose mark or remark the last Add changed or gave, in order
    // (the new line; an earlier one whose remark the answer settled; all of
    // them when the lines turned out to be about another task).
    std::span<const std::size_t> Changed() const { return changed_; }

  private:
    struct Candidate;

    explicit Session(std::vector<std::unique_ptr<Candidate>> candidates);
    void Judge(std::string_view line);
    void Choose();

    // Each task the boxes may be, with its own Checker fed every line once.
    std::vector<std::unique_ptr<Candidate>> candidates_;
    // The lines judged, blank ones left out: one a line of the attempt.
    std::vector<std::string> lines_;
    std::size_t chosen_ = 0;
    CheckedAttempt attempt_;
    std::vector<std::size_t> changed_;
};

} // namespace core::inline check
