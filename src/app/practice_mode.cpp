// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_mode.h"

#include "app/locale_decimal_symbol.h"
#include "core/check/pupil_check.h"
#include "core/check/session.h"
#include "core/practice/practice.h"
#include "core/tasks/sections.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

// A number no larger than this is quick to type back.
constexpr std::uint64_t kLargestChosenNumber = 999999;

// Returns the exit status of a wrong call, so that a caller can return it directly. No line feed
// is added after the usage text, which has to bring its own.
int Wrong(const std::string& what, const char* usage) {
    std::fprintf(stderr, "chyslovyr: %s\n%s", what.c_str(), usage);
    return 2;
}

// Takes the length from the view, which need not end in a null. A failed write is not reported
// here: the stream's error flag keeps it for Flushed.
void Print(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Everything printed has reached standard output; else a line on standard
// error.
bool Flushed() {
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return true;
    }
    // Taken before fprintf can change it. A stream error noted earlier may have left errno at 0,
    // and EIO then stands in for it.
    const int error = errno;
    std::fprintf(stderr, "chyslovyr: cannot write to standard output: %s\n",
                 std::strerror(error != 0 ? error : EIO));
    return false;
}

// One line of standard input without its end (a "\r" before "\n" left
// off); none at its end with nothing read.
std::optional<std::string> ReadLine() {
    std::string line;
    int c = 0;
    // Tells an empty line from the end of input: "\n" gives an empty string, the end at once gives
    // none. A last line without "\n" is still returned.
    bool read = false;
    while ((c = std::getchar()) != EOF) {
        read = true;
        if (c == '\n') {
            break;
        }
        line += static_cast<char>(c);
    }
    if (!read) {
        return std::nullopt;
    }
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    return line;
}

// The words after --practice: the options taken out wherever they stand,
// the section and its operation left.
struct Call {
    // The section, then its operation if given. This and the options below are views into the
    // program's words and own no text.
    std::vector<std::string_view> task;
    std::optional<std::string_view> method;
    std::optional<std::string_view> level;
    std::optional<std::string_view> number;
};

// Fills the call and returns none, or returns the reason at the first wrong word, with the call
// then only partly filled.
std::optional<std::string> TakeOptions(std::span<char* const> words, Call& call) {
    const struct {
        std::string_view name;
        std::optional<std::string_view> Call::*value;
    } options[] = {
        {"--method", &Call::method}, {"--level", &Call::level}, {"--number", &Call::number}};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        bool taken = false;
        for (const auto& option : options) {
            // "--level=2" is joined and "--level 2" is not; "--levels" is neither, so it ends as
            // an unknown option.
            const bool joined =
                word.starts_with(option.name) && word.substr(option.name.size()).starts_with('=');
            if (word != option.name && !joined) {
                continue;
            }
            std::optional<std::string_view>& value = call.*option.value;
            // Both spellings share one value, so "--level 2 --level=2" is refused too.
            if (value) {
                return std::string(option.name) + " is given twice";
            }
            if (joined) {
                value = word.substr(option.name.size() + 1);
            } else if (++i == words.size()) {
                return std::string(option.name) + " needs a value";
            } else {
                // The next word is the value whatever it looks like: in "--method --level" the
                // method is "--level". The index has already moved on, so that word is not read
                // again as an option.
                value = std::string_view(words[i]);
            }
            taken = true;
        }
        if (!taken) {
            if (word.starts_with("--")) {
                return "unknown option '" + std::string(word) + "'";
            }
            // Only words beginning with "--" count as options; a word such as "-5" is kept here
            // and left to FindTask.
            call.task.push_back(word);
        }
    }
    return std::nullopt;
}

// The task the section and operation name; the reason when none.
const core::TaskDescriptor* FindTask(const Call& call, std::string& reason) {
    if (call.task.empty()) {
        reason = "--practice needs a section";
        return nullptr;
    }
    const std::string_view operation = call.task.size() > 1 ? call.task[1] : "";
    std::string operations;
    for (const core::TaskDescriptor& task : core::Tasks()) {
        if (task.section != call.task[0]) {
            continue;
        }
        // A descriptor with an empty operation matches on the section alone, whatever word follows
        // it.
        if (task.operation.empty() || task.operation == operation) {
            const std::size_t words = task.operation.empty() ? 1 : 2;
            // A section with an operation takes 2 words, so a third is refused; a section without
            // one takes 1, so a second is refused.
            if (call.task.size() > words) {
                reason = "--practice takes a section and its operation, not numbers";
                return nullptr;
            }
            // Practise uses this address after the loop, so the descriptors core::Tasks() gives
            // must outlast the call.
            return &task;
        }
        // Collects the operations passed over. If the list is empty at the end, no descriptor had
        // this section, and the message says so instead of listing choices.
        operations += (operations.empty() ? "" : ", ") + std::string(task.operation);
    }
    reason = operations.empty() ? "no section '" + std::string(call.task[0]) + "'"
                                : "the section " + std::string(call.task[0]) +
                                      " needs one of the operations " + operations;
    return nullptr;
}

// A number the user did not give: one chosen afresh each time.
std::uint64_t ChosenNumber() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>(1, kLargestChosenNumber)(device);
}

} // namespace

// Checks every word before the first line is printed, so a wrong call leaves standard output
// empty. After that one attempt object holds the task, the lines and the hints until the result is
// printed.
int Practise(std::span<char* const> words, const char* usage) {
    Call call;
    if (const std::optional<std::string> wrong = TakeOptions(words, call)) {
        return Wrong(*wrong, usage);
    }
    std::string reason;
    const core::TaskDescriptor* task = FindTask(call, reason);
    if (task == nullptr) {
        return Wrong(reason, usage);
    }
    core::Method method = core::Method::Default;
    if (call.method) {
        const std::optional<core::Method> named = core::MethodNamed(*call.method);
        // Two tests share one message: the name must be known, and the method must exist for this
        // task. The default method is not put through them.
        if (!named || !core::MethodOf(task->task, *named)) {
            return Wrong("no method '" + std::string(*call.method) + "' for this section", usage);
        }
        method = *named;
    }
    core::Level level = core::Level::Middle;
    if (call.level) {
        const std::optional<core::Level> named = core::LevelNamed(*call.level);
        if (!named) {
            return Wrong("no level '" + std::string(*call.level) +
                             "'; the levels are початковий, середній, достатній, високий or 1-4",
                         usage);
        }
        level = *named;
    }
    std::uint64_t number = 0;
    if (call.number) {
        const std::string_view text = *call.number;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The number must fill the whole text: "12a" stops at "a" and is refused, as are an empty
        // value, a sign, a leading space and 18446744073709551616, which does not fit 64 bits.
        if (error != std::errc() || end != text.data() + text.size()) {
            return Wrong("--number needs a whole number from 0 to 18446744073709551615, not '" +
                             std::string(text) + "'",
                         usage);
        }
    } else {
        number = ChosenNumber();
    }

    const char32_t decimalSymbol = SystemDecimalSymbol();
    core::PracticeAttempt attempt(core::MakeTask(task->task, method, level, number, decimalSymbol),
                                  decimalSymbol);
    const core::PracticeTask& made = attempt.Made();
    // Shows the number even when it was chosen at random, so it can be given back with --number.
    Print("Завдання № " + std::to_string(made.number) + " (" +
          std::string(core::NamesOf(made.level).name) + " рівень): " + made.statement);
    Print("Пишіть розв'язання по рядку; «?» — підказка, порожній рядок — кінець.");
    // The task has to be out before the program waits for input; in a pipe it could otherwise stay
    // in the buffer.
    if (!Flushed()) {
        return 1;
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    for (bool first = true;; first = false) {
        std::optional<std::string> line = ReadLine();
        // A redirected file may begin with this mark. Left in place, it would keep a "?" on the
        // first line from being recognised below.
        if (line && first && line->starts_with(kByteOrderMark)) {
            line->erase(0, kByteOrderMark.size());
        }
        if (!line || core::BlankLine(*line)) {
            break;
        }
        const std::string_view typed = *line;
        // The whole line must match: "? " with a space after it is checked as a line of the
        // solution.
        if (typed == "?" || typed == "підказка" || typed == "Підказка") {
            const core::Hint hint = attempt.NextHint();
            Print(hint.kind == core::Hint::Kind::Finished
                      ? hint.line
                      : "Підказка " + std::to_string(attempt.HintsUsed()) + ": " + hint.line);
        } else {
            // The count is taken before Add, which changes the attempt. If no line was added,
            // nothing is printed; the last element would be an older line, or none at all.
            const std::size_t before = attempt.Attempt().lines.size();
            const core::CheckedAttempt& checked = attempt.Add(typed);
            if (checked.lines.size() > before) {
                Print(core::CheckedLineText(checked.lines.back()));
            }
        }
        if (!Flushed()) {
            return 1;
        }
    }
    // Reached at a blank line or the end of input, even if nothing was typed, so a verdict and a
    // result are printed in each case.
    const core::TaskResult result = attempt.Result();
    Print(core::VerdictText(attempt.Attempt().verdict));
    Print(core::ResultText(result, attempt.HintsUsed()));
    // A failed write gives status 1 even for a solved task.
    if (!Flushed()) {
        return 1;
    }
    return result == core::TaskResult::NotSolved ? 1 : 0;
}

} // namespace app
