#pragma once

#include "core/check/equation.h"
#include "core/check/line.h"
#include "core/check/mistakes.h"
#include "core/check/pupil_check.h"
#include "core/check/reading.h"

#include <optional>
#include <string_view>
#include <vector>

// The check of an attempt, one line at a time: each line is judged once,
// against the task and what the lines before it established (the equation
// the pupil works on, the equations of a system derived so far, the roots'
// branches, a wrong value that later lines may follow from, the answer).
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

  private:
    // The letters a, b, c and D of an equation the pupil made from the
    // task's quadratic by multiplying it by a non-zero number.
    struct Frame {
        Value a, b, c;
    };
    // An equation the lines have established, or a wrong one.
    struct Known {
        Equation equation;
        Polynomial moved;
    };
    struct Found {
        LineMark mark = LineMark::Right;
        Mistake mistake = Mistake::None;
        std::string remark;
    };

    Task task_;
    const Solution& solution_;
    TaskNumbers numbers_;
    // The task's numbers as rationals, whether its boxes hold reals or integers.
    std::vector<Real> reals_;
    TaskValues values_;
    CheckedAttempt attempt_;

    std::vector<Frame> frames_;
    std::vector<Known> known_;
    std::size_t taskEquations_ = 0; // the first of known_ are the task's own
    std::vector<Known> wrong_;
    std::vector<Value> wrongRoots_;
    std::vector<std::pair<Value, Value>> wrongPoints_;
    std::vector<Value> wrongValues_;
    std::vector<Value> carried_; // reached by right lines from a wrong value
    std::optional<Value> multiplier_;
    std::optional<Value> pupilD_;
    bool split_ = true;

    // The answer.
    std::optional<AnswerVerdict> answerLine_; // from a «Відповідь» line
    std::optional<AnswerVerdict> fromRoots_;  // from the lines that give roots
    std::vector<bool> rootsGiven_;
    std::optional<AnswerVerdict> fromValue_; // a task of one value

    bool HasRoots() const { return !values_.Roots().empty(); }
    bool IsValueTask() const;
    std::optional<Value> TaskResult() const;
    Lookup Bound(const Frame* frame, const Assignment* at, std::size_t choice) const;
    bool Follows(const Polynomial& equation) const;

    Found Judge(const expression::Tree& tree, std::string_view text, CheckedLine& line);
    Found JudgeItem(const expression::Tree& tree, expression::Index node, std::string_view text,
                    bool answer);
    Found JudgeNumbers(const expression::Tree& tree, expression::Index chain, std::string_view text,
                       bool answer);
    Found JudgeUnknowns(const expression::Tree& tree, expression::Index node,
                        std::string_view text);
    Found JudgePhrase(const expression::Tree& tree, expression::Index node);
    Found JudgeAnswer(const expression::Tree& tree, expression::Index node, bool named);
    void RootLine(const expression::Tree& tree, expression::Index node, bool right);
    void ValueLine(const expression::Tree& tree, expression::Index chain, const Found& found,
                   bool answer, CheckedLine& line);
};

} // namespace core::inline check
