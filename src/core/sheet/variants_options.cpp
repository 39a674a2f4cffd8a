// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/variants_options.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <set>

namespace core::inline sheet {

namespace {

using Refusal = std::string;

// Reads the whole of `text` as one number. from_chars takes no leading space or plus sign, and the
// test on `end` refuses anything left over, so "12" gives 12 while "+12", " 12", "12a" and "" give
// nothing. A value too big for Number is refused too, not wrapped.
template <typename Number> std::optional<Number> ReadNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// `SECTION[:OPERATION][/METHOD]`: a kind of task by a method.
std::variant<TaskKind, Refusal> ReadKind(std::string_view word) {
    std::string_view method;
    // The method is cut off first, so a colon after the slash stays part of the method's name.
    // With no slash, or nothing after it, `method` is empty and the kind keeps Method::Default.
    if (const std::size_t slash = word.find('/'); slash != std::string_view::npos) {
        method = word.substr(slash + 1);
        word = word.substr(0, slash);
    }
    std::string_view section = word;
    std::string_view operation;
    if (const std::size_t colon = word.find(':'); colon != std::string_view::npos) {
        section = word.substr(0, colon);
        operation = word.substr(colon + 1);
    }
    const TaskDescriptor* found = nullptr;
    bool sectionKnown = false;
    std::string operations;
    // The loop goes on after a match because it also collects the section's operations for the
    // refusal below. A word without a colon leaves `operation` empty, which matches only a task
    // whose own operation is empty.
    for (const TaskDescriptor& task : Tasks()) {
        if (task.section != section) {
            continue;
        }
        sectionKnown = true;
        operations += (operations.empty() ? "" : ", ") + std::string(task.operation);
        if (task.operation == operation) {
            found = &task;
        }
    }
    if (!sectionKnown) {
        return "no section '" + std::string(section) + "'";
    }
    if (found == nullptr) {
        if (operation.empty()) {
            return "the section " + std::string(section) + " needs one of the operations " +
                   operations + " (" + std::string(section) + ":OPERATION)";
        }
        return "the section " + std::string(section) + " has no operation '" +
               std::string(operation) + "'";
    }
    TaskKind kind{found->task, Method::Default};
    if (!method.empty()) {
        const std::optional<Method> named = MethodNamed(method);
        // A known method name may still not belong to this task. MethodOf has to give back the
        // very method asked for; if it gives nothing or another one, the word is refused instead
        // of being changed to a method the caller did not name.
        if (!named || !MethodOf(found->task, *named) || MethodOf(found->task, *named) != *named) {
            return "the section " + std::string(section) + " has no method '" +
                   std::string(method) + "'";
        }
        kind.method = *named;
    }
    return kind;
}

// Points as a whole number or a half: 1, 1.5, 1,5.
std::optional<int> ReadHalfPoints(std::string_view text) {
    // The result counts half points: "0.5" gives 2·0 + 1 = 1 and "1,5" gives 2·1 + 1 = 3. Only the
    // endings ".5" and ",5" are taken off, so ReadNumber refuses "1.0", which keeps its point, and
    // ".5", which has no digits left.
    int half = 0;
    if (text.ends_with(".5") || text.ends_with(",5")) {
        half = 1;
        text.remove_suffix(2);
    }
    const std::optional<int> whole = ReadNumber<int>(text);
    // This first bound keeps the doubling below from overflowing an int; the exact limit comes
    // after it. "20" passes here and is then refused as 40 half points.
    if (!whole || *whole < 0 || *whole > kMostHalfPoints) {
        return std::nullopt;
    }
    const int points = 2 * *whole + half;
    if (points < 1 || points > kMostHalfPoints) {
        return std::nullopt;
    }
    return points;
}

// `LEVEL=COUNTxPOINTS`: how many tasks a level has and the points of each.
std::variant<LevelTasks, Refusal> ReadLevel(std::string_view word) {
    const std::size_t equals = word.find('=');
    const Refusal wrong =
        "--level takes LEVEL=COUNTxPOINTS (such as 1=3x0.5 or середній=2x1), not '" +
        std::string(word) + "'";
    if (equals == std::string_view::npos) {
        return wrong;
    }
    const std::optional<Level> level = LevelNamed(word.substr(0, equals));
    if (!level) {
        return "no level '" + std::string(word.substr(0, equals)) +
               "' (1 to 4, or початковий, середній, достатній, високий)";
    }
    std::string_view rest = word.substr(equals + 1);
    std::size_t times = rest.find_first_of("xX*");
    std::size_t timesSize = 1;
    // find_first_of matches single bytes, while "×" takes several in UTF-8, so it is looked for as
    // a whole string and skipped by its own size. When present, it wins over an x, X or * in the
    // same word.
    if (const std::size_t sign = rest.find("×"); sign != std::string_view::npos) {
        times = sign;
        timesSize = std::string_view("×").size();
    }
    if (times == std::string_view::npos) {
        return wrong;
    }
    const std::optional<std::size_t> count = ReadNumber<std::size_t>(rest.substr(0, times));
    const std::optional<int> points = ReadHalfPoints(rest.substr(times + timesSize));
    // A count of 0 passes, so a level may be given no tasks; ReadVariantsCall requires at least
    // one task over all the levels together.
    if (!count || *count > kMostTasks || !points) {
        return wrong + " (at most " + std::to_string(kMostTasks) + " tasks, from 0.5 to " +
               std::to_string(kMostHalfPoints / 2) + " points a task)";
    }
    return LevelTasks{*level, *count, *points};
}

bool IsLine(std::string_view text) {
    for (const char c : text) {
        // Without the cast, the bytes of Cyrillic letters would be negative where char is signed,
        // and would be taken for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false;
        }
    }
    // The limit is in bytes, not letters: at two bytes a letter in UTF-8, 200 bytes hold 100
    // Cyrillic letters. An empty text passes.
    return text.size() <= kLongestText;
}

} // namespace

// Goes through the words once and returns at the first one it refuses, so a half-filled call never
// gets out. What the words leave unsaid keeps the default from VariantsCall.
std::variant<VariantsCall, std::string> ReadVariantsCall(std::span<const std::string_view> words) {
    VariantsCall call;
    bool kindsGiven = false;
    bool levelsGiven = false;
    std::set<Level> levelsSeen;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string_view option = words[i];
        std::optional<std::string_view> value;
        // Only the first "=" splits the word, so "--level=1=3x0.5" gives the option "--level" and
        // the value "1=3x0.5". A short option is not split: "-o=x" is looked up as it stands and
        // refused as unknown.
        if (const std::size_t equals = option.find('=');
            option.starts_with("--") && equals != std::string_view::npos) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        if (option == "--text") {
            if (value) {
                return "--text takes no value";
            }
            call.text = true;
            continue;
        }
        static constexpr std::string_view kWithValue[] = {
            "-o",    "--output", "--task", "--level", "--count",
            "--set", "--class",  "--date", "--title", "--font",
        };
        if (std::find(std::begin(kWithValue), std::end(kWithValue), option) ==
            std::end(kWithValue)) {
            return "unknown option '" + std::string(words[i]) + "' for --variants";
        }
        if (!value) {
            // The next word is the value whatever it looks like, even when it starts with "--".
            // Moving `i` here keeps the loop from reading that word again as an option.
            if (++i == words.size()) {
                return std::string(option) + " needs a value";
            }
            value = words[i];
        }
        const bool repeated = option == "--task" || option == "--level";
        // Both spellings of the output option share one key, so "-o a --output b" counts as given
        // twice.
        const std::string_view key = option == "--output" ? "-o" : option;
        if (!repeated && !seen.insert(key).second) {
            return std::string(option) + " is given twice";
        }
        if (option == "-o" || option == "--output") {
            if (value->empty()) {
                return std::string(option) + " needs a file name";
            }
            call.output = std::string(*value);
        } else if (option == "--font") {
            call.font = std::string(*value);
        } else if (option == "--task") {
            std::variant<TaskKind, Refusal> kind = ReadKind(*value);
            if (const Refusal* refusal = std::get_if<Refusal>(&kind)) {
                return *refusal;
            }
            // The first --task drops the default kinds and later ones add to the list; without the
            // flag, each would wipe out the one before. --level works the same way below.
            if (!kindsGiven) {
                call.choice.kinds.clear();
                kindsGiven = true;
            }
            call.choice.kinds.push_back(std::get<TaskKind>(kind));
        } else if (option == "--level") {
            std::variant<LevelTasks, Refusal> level = ReadLevel(*value);
            if (const Refusal* refusal = std::get_if<Refusal>(&level)) {
                return *refusal;
            }
            if (!levelsGiven) {
                call.choice.levels.clear();
                levelsGiven = true;
            }
            const LevelTasks& tasks = std::get<LevelTasks>(level);
            // The set compares the level that was read, not its spelling, so a number and a name
            // for the same level count as a repeat.
            if (!levelsSeen.insert(tasks.level).second) {
                return "the level " + std::string(NamesOf(tasks.level).name) + " is given twice";
            }
            call.choice.levels.push_back(tasks);
        } else if (option == "--count") {
            const std::optional<std::size_t> count = ReadNumber<std::size_t>(*value);
            if (!count || *count == 0 || *count > kMostVariants) {
                return "--count takes a number of variants from 1 to " +
                       std::to_string(kMostVariants) + ", not '" + std::string(*value) + "'";
            }
            call.choice.variants = *count;
        } else if (option == "--set") {
            const std::optional<std::uint64_t> set = ReadNumber<std::uint64_t>(*value);
            if (!set) {
                return "--set takes a whole number from 0 to 18446744073709551615, not '" +
                       std::string(*value) + "'";
            }
            call.choice.set = *set;
        } else {
            if (!IsLine(*value)) {
                return std::string(option) + " takes one line of at most " +
                       std::to_string(kLongestText) + " bytes";
            }
            std::string& text = option == "--class"  ? call.choice.className
                                : option == "--date" ? call.choice.date
                                                     : call.choice.title;
            text = std::string(*value);
        }
    }
    // The total is taken after the loop because it depends on all the levels, the default ones
    // included. Levels of 30 and 20 tasks each pass ReadLevel, but their sum of 50 is over
    // kMostTasks.
    std::size_t tasks = 0;
    for (const LevelTasks& level : call.choice.levels) {
        tasks += level.count;
    }
    if (tasks == 0) {
        return "the variants need at least one task (--level LEVEL=COUNTxPOINTS)";
    }
    if (tasks > kMostTasks) {
        return "at most " + std::to_string(kMostTasks) + " tasks a variant";
    }
    return call;
}

} // namespace core::inline sheet
