// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/pupil_check.h"

#include "core/check/checker.h"
#include "core/check/session.h"

// The public face of the check: an attempt is its lines put through one
// Checker in turn (core/check/checker.h), through a Session when the task
// comes from its boxes (core/check/session.h).
namespace core::inline check {

// Runs a pupil's lines through the check and puts the outcome into words. `CheckAttempt` gives one
// `Checker` the lines in their order, since it carries what earlier lines set up, and asks it to
// finish after the last. `CheckTask` is `CheckTasks` with a single task, and that opens a
// `Session` on the boxes first. The text functions below only turn marks and verdicts into fixed
// strings.
CheckedAttempt CheckAttempt(Task task, const Solution& solution, const TaskNumbers& numbers,
                            std::span<const std::string> lines) {
    Checker checker(task, solution, numbers);
    for (const std::string& line : lines) {
        if (!BlankLine(line)) {
            checker.Next(line);
        }
    }
    return checker.Finish();
}

std::optional<CheckedAttempt> CheckTask(Task task, std::span<const std::string> boxes,
                                        char32_t decimalSymbol, std::span<const std::string> lines,
                                        Failure& failure) {
    // The span points at the parameter itself, which lives until the call returns.
    return CheckTasks(std::span(&task, 1), boxes, decimalSymbol, lines, failure);
}

std::optional<CheckedAttempt> CheckTasks(std::span<const Task> tasks,
                                         std::span<const std::string> boxes, char32_t decimalSymbol,
                                         std::span<const std::string> lines, Failure& failure) {
    std::optional<Session> session = Session::Open(tasks, boxes, decimalSymbol, failure);
    // `failure` is filled in by `Open`, so there is nothing to add here.
    if (!session) {
        return std::nullopt;
    }
    return session->Add(lines);
}

std::string_view MarkWords(LineMark mark) {
    switch (mark) {
    case LineMark::Right:
        return "правильно";
    case LineMark::Wrong:
        return "неправильно";
    case LineMark::Unreadable:
        // Leaves for the return after the switch, which also answers a value outside the enum.
        // With no default label, a compiler can warn when a new mark is not handled.
        break;
    case LineMark::Incomplete:
        return "без оцінки";
    }
    return "не прочитано";
}

std::string_view MarkSign(LineMark mark) {
    switch (mark) {
    case LineMark::Right:
        return "✓";
    case LineMark::Wrong:
        return "✗";
    case LineMark::Unreadable:
        break;
    case LineMark::Incomplete:
        return "…";
    }
    return "?";
}

std::string_view VerdictText(AnswerVerdict verdict) {
    switch (verdict) {
    case AnswerVerdict::Right:
        return "Відповідь: правильна";
    case AnswerVerdict::Wrong:
        return "Відповідь: неправильна";
    case AnswerVerdict::NotGiven:
        break;
    }
    return "Відповідь: не дана";
}

std::string CheckedLineText(const CheckedLine& line) {
    // The sign comes as a string_view, which `+` does not join to a literal, so it is made a
    // string first.
    std::string text = std::string(MarkSign(line.mark)) + " " + line.text;
    if (!line.remark.empty()) {
        text += " — " + line.remark;
    }
    return text;
}

} // namespace core::inline check
