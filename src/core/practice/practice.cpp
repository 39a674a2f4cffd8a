// SPDX-License-Identifier: GPL-3.0-or-later
// The levels, a practised task's attempt and a practice session's score.

#include "core/practice/practice.h"

#include <array>
#include <tuple>
#include <utility>

namespace core::inline practice {

namespace levels {
namespace {

// Runs practice from the task handed out to the score. PracticeRun makes tasks from running
// numbers and remembers their keys so that Next can skip repeats. PracticeAttempt then takes one
// made task, passes the pupil's lines to a checking Session and counts hints. Its Result is what
// the caller gives to Record, and ScoreText and ResultText put the outcome into words.
constexpr std::array<LevelNames, 4> kLevels = {{
    {Level::Initial, "початковий", "Початковий рівень"},
    {Level::Middle, "середній", "Середній рівень"},
    {Level::Sufficient, "достатній", "Достатній рівень"},
    {Level::High, "високий", "Високий рівень"},
}};

// The capital of each name's first letter: П, С, Д, В.
constexpr std::array<std::string_view, 4> kCapitalised = {"Початковий", "Середній", "Достатній",
                                                          "Високий"};

// A level whose new tasks have not come after this many tries has run out.
constexpr int kTriesForNew = 2000;

} // namespace
} // namespace levels

std::span<const LevelNames> Levels() {
    using namespace levels;
    return kLevels;
}

const LevelNames& NamesOf(Level level) {
    using namespace levels;
    // The enum value is the index, so kLevels must keep the order of Level; a value outside it
    // makes at() throw std::out_of_range.
    return kLevels.at(static_cast<std::size_t>(level));
}

std::optional<Level> LevelNamed(std::string_view name) {
    using namespace levels;
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        // The digit comes from the position: i = 2 gives "3", the level Sufficient. kCapitalised
        // is read by the same index, so both tables must stay in step.
        if (name == kLevels[i].name || name == kCapitalised[i] ||
            name == std::string(1, static_cast<char>('1' + i))) {
            return kLevels[i].level;
        }
    }
    return std::nullopt;
}

PracticeAttempt::PracticeAttempt(PracticeTask task, char32_t decimalSymbol)
    : task_(std::move(task)), decimalSymbol_(decimalSymbol) {
    Failure failure;
    // Reads task_, as the parameter has already been moved from. With no session opened, Add and
    // Attempt fall back to empty_.
    session_ = Session::Open({&task_.task, 1}, task_.boxes, decimalSymbol_, failure);
}

const CheckedAttempt& PracticeAttempt::Add(std::string_view line) {
    // The kept lines are what NextHint passes to HintFor; a blank one still goes to the session
    // below.
    if (!BlankLine(line)) {
        lines_.emplace_back(line);
    }
    return session_ ? session_->Add(line) : empty_;
}

const CheckedAttempt& PracticeAttempt::Attempt() const {
    return session_ ? session_->Attempt() : empty_;
}

Hint PracticeAttempt::NextHint() {
    Hint hint = HintFor(task_, lines_, decimalSymbol_);
    // Counts requests, not different steps: asking twice with no new line between can add two.
    // Finished costs nothing.
    if (hint.kind == Hint::Kind::Step) {
        ++hints_;
    }
    return hint;
}

TaskResult PracticeAttempt::Result() const {
    const CheckedAttempt& attempt = Attempt();
    if (attempt.verdict != AnswerVerdict::Right) {
        return TaskResult::NotSolved;
    }
    return hints_ == 0 ? TaskResult::SolvedWithoutHint : TaskResult::SolvedWithHints;
}

// Seeds 0 and 1 start a session at the same number.
PracticeRun::PracticeRun(std::uint64_t seed) : start_(seed == 0 ? 1 : seed) {}

PracticeTask PracticeRun::Next(Task task, Method method, Level level, char32_t decimalSymbol) {
    using namespace levels;
    // Resolves the method first, so that Default and the method it stands for share one counter.
    // The fallback is evaluated even when unused, so each task must have a default.
    const Method chosen = MethodOf(task, method).value_or(*MethodOf(task, Method::Default));
    Counter& counter =
        counters_.try_emplace({task, chosen, level}, Counter{start_, false}).first->second;
    for (int tries = 0;; ++tries) {
        PracticeTask made = MakeTask(task, chosen, level, counter.next++, decimalSymbol);
        std::string key = TaskKey(made);
        // The keys are shared by all levels and by Take, so a task met elsewhere is skipped too.
        // Once exhausted, the first task made is returned without a search.
        if (counter.exhausted || tries >= kTriesForNew || !given_.contains(key)) {
            // Must come before the insert, after which the key would always be found. A new task
            // on the last try leaves the level open.
            counter.exhausted = counter.exhausted || given_.contains(key);
            given_.insert(std::move(key));
            return made;
        }
    }
}

PracticeTask PracticeRun::Take(Task task, Method method, Level level, std::uint64_t number,
                               char32_t decimalSymbol) {
    PracticeTask made = MakeTask(task, method, level, number, decimalSymbol);
    // Leaves the counters alone; a later Next that reaches the same task skips it by its key.
    given_.insert(TaskKey(made));
    return made;
}

bool PracticeRun::Given(const PracticeTask& task) const {
    return given_.contains(TaskKey(task));
}

bool PracticeRun::RanOut(Task task, Method method, Level level) const {
    const Method chosen = MethodOf(task, method).value_or(*MethodOf(task, Method::Default));
    // Needs the same resolved method as Next to find its counter; before any Next there is none,
    // and the answer is false.
    const auto found = counters_.find({task, chosen, level});
    return found != counters_.end() && found->second.exhausted;
}

void PracticeRun::Record(TaskResult result) {
    switch (result) {
    case TaskResult::SolvedWithoutHint:
        ++score_.withoutHint;
        break;
    case TaskResult::SolvedWithHints:
        ++score_.withHints;
        break;
    case TaskResult::NotSolved:
        ++score_.notSolved;
        break;
    }
}

std::string ScoreText(const Score& score) {
    return "Розв'язано без підказок: " + std::to_string(score.withoutHint) +
           "; з підказками: " + std::to_string(score.withHints) +
           "; не розв'язано: " + std::to_string(score.notSolved);
}

std::string ResultText(TaskResult result, std::size_t hints) {
    switch (result) {
    case TaskResult::SolvedWithoutHint:
        return "Розв'язано без підказок";
    case TaskResult::SolvedWithHints:
        return "Розв'язано з підказками: " + std::to_string(hints);
    case TaskResult::NotSolved:
        break;
    }
    // Reached by NotSolved, which leaves the switch, so that every path returns a text.
    return "Не розв'язано (підказок: " + std::to_string(hints) + ")";
}

} // namespace core::inline practice
