// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/session.h"

#include "core/check/checker.h"
#include "core/numbers/error.h"

#include <algorithm>
#include <utility>

namespace core::inline check {

// One task the boxes may be: the numbers read from them, its solution, and
// the Checker that judges the lines against both (it holds on to them, so a
// candidate stays where it was made).
struct Session::Candidate {
    Candidate(Task task, BoxValues read, Solution solved)
        : task(task), values(std::move(read)), solution(std::move(solved)),
          checker(task, solution, values.numbers()) {}
    Candidate(const Candidate&) = delete;
    Candidate& operator=(const Candidate&) = delete;

    Task task;
    BoxValues values;
    Solution solution;
    Checker checker;
    std::size_t wrong = 0; // lines marked other than ✓
};

bool BlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

std::optional<Session> Session::Open(std::span<const Task> tasks,
                                     std::span<const std::string> boxes, char32_t decimalSymbol,
                                     Failure& failure) {
    std::vector<std::unique_ptr<Candidate>> candidates;
    std::optional<Failure> firstFailure;
    for (const Task task : tasks) {
        BoxValues values;
        try {
            ReadBoxes(task, boxes, decimalSymbol, nullptr, values);
        } catch (const Error& error) {
            firstFailure = firstFailure.value_or(error.failure());
            continue;
        }
        // НСД and НСК are judged against Euclid's solution, whose remainders
        // a pupil's lines may name; a factorisation is judged by its values.
        const bool divisors = task == Task::Gcd || task == Task::Lcm;
        Solution solution =
            SolveNumbers(task, values.numbers(), divisors ? Method::Euclid : Method::Default);
        if (solution.failure) {
            firstFailure = firstFailure.value_or(*solution.failure);
            continue;
        }
        candidates.push_back(
            std::make_unique<Candidate>(task, std::move(values), std::move(solution)));
    }
    if (candidates.empty()) {
        if (firstFailure) {
            failure = *firstFailure;
        }
        return std::nullopt;
    }
    return Session(std::move(candidates));
}

Session::Session(std::vector<std::unique_ptr<Candidate>> candidates)
    : candidates_(std::move(candidates)) {
    Choose();
    changed_.clear();
}

Session::Session(Session&&) noexcept = default;
Session& Session::operator=(Session&&) noexcept = default;
Session::~Session() = default;

Task Session::ChosenTask() const {
    return candidates_[chosen_]->task;
}

Method Session::FollowedMethod() const {
    return candidates_[chosen_]->checker.Followed();
}

const CheckedAttempt& Session::Add(std::string_view line) {
    changed_.clear();
    if (!BlankLine(line)) {
        Judge(line);
        Choose();
    }
    return attempt_;
}

const CheckedAttempt& Session::Add(std::span<const std::string> lines) {
    changed_.clear();
    bool judged = false;
    for (const std::string& line : lines) {
        if (!BlankLine(line)) {
            Judge(line);
            judged = true;
        }
    }
    if (judged) {
        Choose();
    }
    return attempt_;
}

const CheckedAttempt& Session::Replace(std::size_t index, std::string_view line) {
    if (index >= lines_.size()) {
        return Add(line);
    }
    changed_.clear();
    if (BlankLine(line)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        lines_[index] = std::string(line);
    }
    // A Checker only goes forward: each task's is made anew on the same
    // numbers and solution, and fed the lines again.
    for (std::unique_ptr<Candidate>& candidate : candidates_) {
        candidate = std::make_unique<Candidate>(candidate->task, std::move(candidate->values),
                                                std::move(candidate->solution));
    }
    const std::vector<std::string> lines = std::exchange(lines_, {});
    for (const std::string& kept : lines) {
        Judge(kept);
    }
    // Every line from the mended one on is named as changed, also when its
    // mark came out the same: it was judged again.
    const CheckedAttempt before = attempt_;
    Choose();
    changed_.clear();
    for (std::size_t i = 0; i < attempt_.lines.size(); ++i) {
        const bool same = i < index && i < before.lines.size() &&
                          before.lines[i].mark == attempt_.lines[i].mark &&
                          before.lines[i].remark == attempt_.lines[i].remark;
        if (!same) {
            changed_.push_back(i);
        }
    }
    return attempt_;
}

void Session::Judge(std::string_view line) {
    lines_.emplace_back(line);
    for (const std::unique_ptr<Candidate>& candidate : candidates_) {
        if (candidate->checker.Next(line).mark != LineMark::Right) {
            ++candidate->wrong;
        }
    }
}

void Session::Choose() {
    // Only the verdicts and the counts of lines wrong decide; the attempt of
    // each task is what its Checker already holds.
    std::optional<CheckedAttempt> best;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        CheckedAttempt attempt = candidates_[i]->checker.Finish();
        const bool right = attempt.verdict == AnswerVerdict::Right;
        if (right || !best || candidates_[i]->wrong < candidates_[bestIndex]->wrong) {
            best = std::move(attempt);
            bestIndex = i;
        }
        if (right) {
            break;
        }
    }
    const CheckedAttempt before = std::exchange(attempt_, std::move(*best));
    const bool sameTask = bestIndex == chosen_ && before.lines.size() <= attempt_.lines.size();
    chosen_ = bestIndex;
    for (std::size_t i = 0; i < attempt_.lines.size(); ++i) {
        const CheckedLine& now = attempt_.lines[i];
        const bool same = sameTask && i < before.lines.size() && before.lines[i].mark == now.mark &&
                          before.lines[i].mistake == now.mistake &&
                          before.lines[i].remark == now.remark;
        if (!same) {
            changed_.push_back(i);
        }
    }
}

} // namespace core::inline check
