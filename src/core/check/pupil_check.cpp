#include "core/check/pupil_check.h"

#include "core/check/checker.h"
#include "core/numbers/error.h"

#include <algorithm>

// The public face of the check: an attempt is its lines put through one
// Checker in turn (core/check/checker.h).
namespace core::inline check {

namespace {

bool Blank(std::string_view line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

} // namespace

CheckedAttempt CheckAttempt(Task task, const Solution& solution, const TaskNumbers& numbers,
                            std::span<const std::string> lines) {
    Checker checker(task, solution, numbers);
    for (const std::string& line : lines) {
        if (!Blank(line)) {
            checker.Next(line);
        }
    }
    return checker.Finish();
}

std::optional<CheckedAttempt> CheckTask(Task task, std::span<const std::string> boxes,
                                        char32_t decimalSymbol, std::span<const std::string> lines,
                                        Failure& failure) {
    const TaskDescriptor& descriptor = Describe(task);
    BoxValues values;
    try {
        ReadBoxes(task, boxes, decimalSymbol, nullptr, values);
    } catch (const Error& error) {
        failure = error.failure();
        return std::nullopt;
    }
    const TaskNumbers numbers = values.numbers();
    const Solution solution = descriptor.solve(task, numbers);
    if (solution.failure) {
        failure = *solution.failure;
        return std::nullopt;
    }
    return CheckAttempt(task, solution, numbers, lines);
}

std::optional<CheckedAttempt> CheckTasks(std::span<const Task> tasks,
                                         std::span<const std::string> boxes, char32_t decimalSymbol,
                                         std::span<const std::string> lines, Failure& failure) {
    std::optional<CheckedAttempt> best;
    std::size_t bestWrong = 0;
    std::optional<Failure> firstFailure;
    for (const Task task : tasks) {
        Failure failed;
        auto attempt = CheckTask(task, boxes, decimalSymbol, lines, failed);
        if (!attempt) {
            if (!firstFailure) {
                firstFailure = failed;
            }
            continue;
        }
        if (attempt->verdict == AnswerVerdict::Right) {
            return attempt;
        }
        const std::size_t wrong = static_cast<std::size_t>(std::ranges::count_if(
            attempt->lines, [](const CheckedLine& line) { return line.mark != LineMark::Right; }));
        if (!best || wrong < bestWrong) {
            best = std::move(attempt);
            bestWrong = wrong;
        }
    }
    if (!best && firstFailure) {
        failure = *firstFailure;
    }
    return best;
}

std::string_view MarkWords(LineMark mark) {
    switch (mark) {
    case LineMark::Right:
        return "правильно";
    case LineMark::Wrong:
        return "неправильно";
    case LineMark::Unreadable:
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
    std::string text = std::string(MarkSign(line.mark)) + " " + line.text;
    if (!line.remark.empty()) {
        text += " — " + line.remark;
    }
    return text;
}

} // namespace core::inline check
