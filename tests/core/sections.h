// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real-number sections as the window runs them, through core's one entry
// per section. Every helper returns the texts the window would show, or the
// message of the error box.

#include "core/numbers/error.h"
#include "core/numbers/failure.h"
#include "core/numbers/operation.h"
#include "core/tasks/sections.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace sections_under_test {

// The system section's two verdicts, as the window shows them.
inline constexpr const char* kMany = "Система має  безліч   розв'язків  ";
inline constexpr const char* kNone = "Система розв'язків не має  ";

// Whether `lines` end with the line a failed computation ends its working
// with for `failure`: "<step>: <reason in words>", the reason alone when the
// step is empty; the reason that names an НСД may name any.
inline bool EndsWithItsFailure(const std::vector<std::string>& lines,
                               const core::Failure& failure) {
    if (lines.empty()) {
        return false;
    }
    const std::string& last = lines.back();
    const std::string step = failure.step.empty() ? std::string() : failure.step + ": ";
    const std::string marked = core::FailureReasonText(failure.reason, "\x01");
    const std::size_t gap = marked.find('\x01');
    if (gap == std::string::npos) {
        return last == step + marked;
    }
    const std::string before = step + marked.substr(0, gap);
    const std::string after = marked.substr(gap + 1);
    return last.size() > before.size() + after.size() && last.starts_with(before) &&
           last.ends_with(after);
}

// The section's shown texts that are not empty, joined by " | ", or the
// error box's message.
inline std::string answer(core::Task task, std::initializer_list<std::string> boxes,
                          char32_t decimalSymbol = U'.') {
    const std::vector<std::string> texts(boxes);
    const core::Outcome outcome = core::Solve(task, texts, decimalSymbol, false);
    if (outcome.failure) {
        return core::ErrorBoxMessage(*outcome.failure);
    }
    std::string joined;
    for (const std::string& text : outcome.shown) {
        if (!text.empty()) {
            joined += (joined.empty() ? "" : " | ") + text;
        }
    }
    return joined;
}

inline std::string calculator(core::Operation operation, const std::string& first,
                              const std::string& second = "", char32_t decimalSymbol = U'.') {
    return answer(core::CalculatorTask(operation), {first, second}, decimalSymbol);
}

inline std::string linear(const std::string& a, const std::string& c,
                          char32_t decimalSymbol = U'.') {
    return answer(core::Task::Linear, {a, c}, decimalSymbol);
}

// The first line, then " | " and the second line when there is one.
inline std::string quadratic(const std::string& a, const std::string& b, const std::string& c,
                             char32_t decimalSymbol = U'.') {
    return answer(core::Task::Quadratic, {a, b, c}, decimalSymbol);
}

// The second line only: the first is always "x1=0".
inline std::string incompleteQuadratic(const std::string& a, const std::string& b,
                                       char32_t decimalSymbol = U'.') {
    const core::Outcome outcome = core::Solve(core::Task::IncompleteQuadratic,
                                              std::vector<std::string>{a, b}, decimalSymbol, false);
    return outcome.failure ? core::ErrorBoxMessage(*outcome.failure) : outcome.shown.back();
}

// The coefficients in the order the window reads them: a1, b1, c1, a2, b2, c2.
// A verdict as it is, or the two solution lines joined by " | ".
inline std::string system(const std::string& a1, const std::string& b1, const std::string& c1,
                          const std::string& a2, const std::string& b2, const std::string& c2,
                          char32_t decimalSymbol = U'.') {
    return answer(core::Task::System, {a1, b1, c1, a2, b2, c2}, decimalSymbol);
}

} // namespace sections_under_test
