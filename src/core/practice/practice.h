// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// «Тренажер»: tasks made for a pupil to practise on, at one of the school's
// four levels, each built from its answer so that its numbers come out nice
// (whole or simple fractional roots, a perfect-square discriminant below the
// highest level, no 0, 1 or −1 as a coefficient unless the level asks, a
// system whose solution is a point with small coordinates, fractions whose
// common denominator stays small). A task is made from its number alone, so
// the number shown with it makes it again. A practice attempt is checked
// line by line as «Перевір себе» checks it, and a hint gives the next line
// of the program's own working in the chosen method that the pupil's lines
// have not yet established.

#include "core/check/pupil_check.h"
#include "core/check/session.h"
#include "core/tasks/method.h"
#include "core/tasks/sections.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace core::inline practice {

// The school's four levels of a task, easiest first.
enum class Level : std::uint8_t {
    Initial,    // початковий: small whole numbers
    Middle,     // середній
    Sufficient, // достатній
    High,       // високий: fractions and decimals, larger numbers, irrational roots
};

// A level as the command line and the window name it.
struct LevelNames {
    Level level;
    std::string_view name;    // "початковий"
    std::string_view caption; // "Початковий рівень"
};

// Every level, easiest first.
std::span<const LevelNames> Levels();

// The names of `level`.
const LevelNames& NamesOf(Level level);

// The level named `name` ("початковий", any case of its first letter) or
// numbered so ("1" … "4"); none otherwise.
std::optional<Level> LevelNamed(std::string_view name);

// One task made for practice.
struct PracticeTask {
    Task task;
    Method method; // one of the task's own (never Default where the task has methods)
    Level level;
    std::uint64_t number; // makes the same task again
    // The texts of the section's boxes in the order the task reads them, as
    // the window fills them.
    std::vector<std::string> boxes;
    // The task as a pupil reads it, in school notation:
    // «Розв'яжіть рівняння 2x² − 5x + 2 = 0».
    std::string statement;
};

// The task of `task` by `method` (Default, or one the task has not: the
// task's default) at `level` that `number` makes; the same arguments always
// make the same task. Boxes and statement write a decimal with
// `decimalSymbol`. Never throws.
PracticeTask MakeTask(Task task, Method method, Level level, std::uint64_t number,
                      char32_t decimalSymbol = U'.');

// What makes two tasks the same: the task and its numbers brought to one
// form, so that the same equation written another way (multiplied through
// by a number, its sides or a system's equations swapped, equal fractions
// written differently) has the same key.
std::string TaskKey(const PracticeTask& task);

// A hint: the next line of the working, or that there is nothing left.
struct Hint {
    enum class Kind {
        Step,     // `line` is the next step
        Finished, // everything is written
    };
    Kind kind = Kind::Step;
    std::string line; // the step, or the sentence saying all is written
};

// The hint for `lines`, a pupil's working of `task` so far: the first line
// of the program's working in the task's method, after the last one the
// pupil's right lines state, that they have not stated; Finished once the
// answer is right. Never throws on any text.
Hint HintFor(const PracticeTask& task, std::span<const std::string> lines,
             char32_t decimalSymbol = U'.');

// How a practised task ended.
enum class TaskResult {
    SolvedWithoutHint,
    SolvedWithHints,
    NotSolved,
};

// A practice session's short score.
struct Score {
    std::size_t withoutHint = 0;
    std::size_t withHints = 0;
    std::size_t notSolved = 0;
};

// One task being practised: the pupil's lines checked as they are added,
// and the hints asked for, counted.
class PracticeAttempt {
  public:
    explicit PracticeAttempt(PracticeTask task, char32_t decimalSymbol = U'.');

    const PracticeTask& Made() const { return task_; }
    // Judges one more line (a blank one is left out); never throws.
    const CheckedAttempt& Add(std::string_view line);
    const CheckedAttempt& Attempt() const;
    // The lines added so far that were not blank, as typed.
    std::span<const std::string> Lines() const { return lines_; }
    // The next hint, counted.
    Hint NextHint();
    std::size_t HintsUsed() const { return hints_; }
    // How the task ends with the lines so far: solved when the answer is
    // right (a wrong line on the way, put right by the lines after it, was
    // marked as it came).
    TaskResult Result() const;

  private:
    PracticeTask task_;
    char32_t decimalSymbol_;
    std::optional<Session> session_;
    CheckedAttempt empty_;
    std::vector<std::string> lines_;
    std::size_t hints_ = 0;
};

// A practice session: tasks handed out never repeat (by TaskKey), and the
// score of the tasks ended.
class PracticeRun {
  public:
    // `seed` chooses where the session's numbers start.
    explicit PracticeRun(std::uint64_t seed = 0);

    // A new task of `task` by `method` at `level`, none given before in this
    // session; after a level has run out of new tasks, one that repeats.
    PracticeTask Next(Task task, Method method, Level level, char32_t decimalSymbol = U'.');
    // The task of `number`, counted as given (it may repeat: the pupil asked
    // for it by its number).
    PracticeTask Take(Task task, Method method, Level level, std::uint64_t number,
                      char32_t decimalSymbol = U'.');
    // Whether a task with this key has been handed out.
    bool Given(const PracticeTask& task) const;
    // Whether `task` by `method` at `level` has run out of new tasks: the
    // last Next of it may have repeated one.
    bool RanOut(Task task, Method method, Level level) const;

    // Counts a task ended.
    void Record(TaskResult result);
    const Score& Scored() const { return score_; }

  private:
    // Where the numbers of each task, method and level have got to.
    struct Counter {
        std::uint64_t next;
        bool exhausted;
    };
    std::uint64_t start_;
    std::map<std::tuple<core::Task, Method, Level>, Counter> counters_;
    std::set<std::string> given_;
    Score score_;
};

// How the score is written: "Розв'язано без підказок: 2; з підказками: 1;
// не розв'язано: 0".
std::string ScoreText(const Score& score);

// The verdict line at the end of a task: "Розв'язано без підказок",
// "Розв'язано з підказками: 2", "Не розв'язано (підказок: 1)".
std::string ResultText(TaskResult result, std::size_t hints);

} // namespace core::inline practice
