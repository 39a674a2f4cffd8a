// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/verdict.h"

#include "core/check/line_parts.h"
#include "core/check/relation.h"

#include <algorithm>
#include <functional>

namespace core::inline check {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Tree;

namespace {

// Whether the item, a chain "x₁ = … = 2" or "x ≈ 0,38", gives `root`.
bool GivesRoot(const TaskContext& task, const Tree& tree, Index item, const Value& root) {
    const auto operands = tree.Children(item);
    const auto links = tree.Links(item);
    const Lookup lookup = task.Plain();
    const Index last = operands.back();
    // A rounded last operand cannot be compared for equality with an irrational root, so it is
    // judged by RoundsTo.
    if (links.back() == Link::Approximately) {
        if (RoundsTo(root, tree, last)) {
            return true;
        }
        // x = ±√2 ≈ ±1,41: the exact operand before the rounding.
        for (std::size_t o = operands.size() - 1; o-- > 1;) {
            // Runs from the last operand but one down to operand 1; operand 0 is the unknown. A
            // "±" operand has several values and one match is enough.
            const Evaluated exact = Evaluate(tree, operands[o], lookup);
            if (exact.Ok() &&
                std::find(exact.values.begin(), exact.values.end(), root) != exact.values.end()) {
                return true;
            }
        }
        return false;
    }
    const Evaluated value = Evaluate(tree, last, lookup);
    return value.Ok() &&
           std::find(value.values.begin(), value.values.end(), root) != value.values.end();
}

} // namespace

// Marks in the shared answer the roots that a right line gives. The marks stay between calls, so
// x₁ = 2 and x₂ = 3 may stand on separate lines and together complete the answer. A wrong line of
// roots wipes them.
void NoteRoots(const TaskContext& task, Established& established, const Tree& tree, Index node,
               bool right) {
    // The items of the line that give a root: x = 2, x₁ = (5 − 1) : 2 = 2,
    // x₁ ≈ 0,38, x = ±√2, x₁ = x₂.
    std::vector<Index> items;
    const std::function<void(Index)> collect = [&](Index at) {
        const expression::Node& n = tree[at];
        if (n.kind == Kind::List || n.kind == Kind::Or || n.kind == Kind::And) {
            for (const Index child : tree.Children(at)) {
                collect(child);
            }
        } else if (n.kind == Kind::Chain) {
            items.push_back(at);
        } else if (n.kind == Kind::Word && tree.Children(at).size() == 1) {
            // "x² = 4, звідси x = ±2": what follows gives the roots too.
            const expression::Meaning meaning = WordMeaning(n);
            if (meaning == expression::Meaning::Hence || meaning == expression::Meaning::So ||
                meaning == expression::Meaning::Then || meaning == expression::Meaning::WeHave) {
                collect(tree.Children(at)[0]);
            }
        }
    };
    collect(node);
    AnswerSoFar& answer = established.answer;
    bool any = false;
    for (const Index item : items) {
        const auto operands = tree.Children(item);
        // The unknown must come first: "2 = x" is passed over.
        if (operands.size() < 2 || tree[operands[0]].kind != Kind::Unknown) {
            continue;
        }
        const bool allUnknowns = std::all_of(operands.begin(), operands.end(), [&](Index o) {
            return tree[o].kind == Kind::Unknown;
        });
        // x₁ = x₂ names no value and marks no root, yet it counts as a line of roots, so a wrong
        // one still spoils the answer.
        if (allUnknowns) {
            any = true;
            continue;
        }
        if (HasUnknowns(tree, operands.back())) {
            continue;
        }
        // Between the ends just bare unknowns and parts without unknowns may stand: x = (5 − 1) :
        // 2 = 2 passes, x = 2x − 3 = 3 does not.
        const bool unknownsFirst = std::all_of(operands.begin(), operands.end() - 1, [&](Index o) {
            return tree[o].kind == Kind::Unknown || !HasUnknowns(tree, o);
        });
        if (!unknownsFirst) {
            continue;
        }
        // Set before `right` is looked at, because the wrong case below also needs to know that
        // the line gave roots.
        any = true;
        if (!right) {
            continue;
        }
        const char letter = static_cast<char>(tree[operands[0]].first);
        for (std::size_t r = 0; r < task.values.Roots().size(); ++r) {
            // In a system the root at index 1 belongs to y and is tried for that letter alone, so
            // x = 3 cannot stand in for y = 3.
            if (task.values.IsSystem() && (letter == 'y') != (r == 1)) {
                continue;
            }
            // The loop goes on after a match, since x = ±2 gives two roots at once.
            if (GivesRoot(task, tree, item, task.values.Roots()[r]) &&
                r < answer.rootsGiven.size()) {
                answer.rootsGiven[r] = true;
            }
        }
    }
    if (!any) {
        return;
    }
    if (!right) {
        answer.fromRoots = AnswerVerdict::Wrong;
        // The roots given earlier are dropped too: all of them must appear again in right lines
        // before the verdict can turn to Right.
        std::fill(answer.rootsGiven.begin(), answer.rootsGiven.end(), false);
        return;
    }
    // all_of is true of an empty list, so without this test a task with no roots to give would
    // count as answered.
    if (!answer.rootsGiven.empty() &&
        std::all_of(answer.rootsGiven.begin(), answer.rootsGiven.end(),
                    [](bool given) { return given; })) {
        answer.fromRoots = AnswerVerdict::Right;
    }
}

namespace {

// The mistake of an answer that is not the task's value.
Found WrongAnswer(const TaskContext& task, const Established& established, const Value& reached,
                  const Value& result) {
    // A value carried on from a wrong step is blamed on that step first; just a value with no such
    // past is matched against the common mistakes.
    Mistake mistake = established.carried.Has(reached) ? Mistake::FromWrongStep : Mistake::None;
    if (mistake == Mistake::None) {
        WrongStep wrong = task.StepOf();
        wrong.claimed = reached;
        wrong.before = result;
        mistake = MistakeOfValue(wrong);
        // In a final answer a swapped difference shows as the opposite sign, so it is reported as
        // a lost sign.
        if (mistake == Mistake::DifferenceSwapped) {
            mistake = Mistake::SignLost;
        }
    }
    if (mistake == Mistake::None) {
        return {LineMark::Wrong, Mistake::ValueWrong, "відповідь неправильна"};
    }
    return {LineMark::Wrong, mistake, RemarkOf(mistake)};
}

void Mark(CheckedLine& line, const Found& found) {
    line.mark = found.mark;
    line.mistake = found.mistake;
    line.remark = found.remark;
}

} // namespace

// Updates the shared answer from a line already judged, and may turn a right line wrong when it is
// the stated answer but not the task's value. Nothing happens when the task has no single result.
void NoteValue(const TaskContext& task, Established& established, const Tree& tree, Index node,
               const Found& found, bool answer, CheckedLine& line) {
    const bool chain = tree[node].kind == Kind::Chain;
    const Index last = chain ? tree.Children(node).back() : node;
    const Index first = chain ? tree.Children(node).front() : node;
    const std::optional<Value> result = task.TaskResult();
    if (!result) {
        return;
    }
    const bool divisors = task.task == Task::Gcd || task.task == Task::Lcm;
    bool d1 = false;
    const auto quantity = QuantityOf(tree, first, d1);
    const bool step = quantity &&
                      !(task.task == Task::Gcd && quantity == StepKind::GreatestDivisor) &&
                      !(task.task == Task::Lcm && quantity == StepKind::LeastMultiple);
    // Decides whether a wrong line spoils the answer. A named quantity other than the one asked
    // for is a step on the way. For Gcd and Lcm the line must name the quantity asked for; in
    // other tasks a line that names none counts.
    const bool counts = !step && (quantity || !divisors);
    AnswerSoFar& verdicts = established.answer;
    if (found.mark != LineMark::Right) {
        if (found.mark == LineMark::Wrong && counts) {
            verdicts.fromValue = AnswerVerdict::Wrong;
            line.answer = true;
        }
        return;
    }
    const Evaluated value = Evaluate(tree, last, task.Plain());
    // A "±" with two values does not settle on one answer, so the verdict stays as it was.
    if (!value.Ok() || value.values.size() != 1) {
        return;
    }
    const Value& reached = value.values[0];
    const bool rounded = chain && tree.Links(node).back() == Link::Approximately;
    const bool same = rounded ? RoundsTo(*result, tree, last) : reached == *result;
    // A true line that starts from a wrong value keeps it wrong.
    if (chain) {
        const Evaluated from = Evaluate(tree, first, task.Plain());
        // Has to come before the answer is judged: WrongAnswer looks the reached value up in
        // `carried`, and this same line may be the one that adds it.
        if (from.Ok() && from.values.size() == 1 && established.wrongValues.Has(from.values[0])) {
            established.carried.Add(reached);
        }
    }
    if (answer) {
        line.answer = true;
        if (!same) {
            Mark(line, WrongAnswer(task, established, reached, *result));
            verdicts.answerLine = AnswerVerdict::Wrong;
            return;
        }
        // Equality is not enough for a stated answer: 2/4 equals 1/2 and is still marked wrong,
        // except in a linear task.
        if (NotInLowestTerms(tree, last) && task.task != Task::Linear) {
            Mark(line, {LineMark::Wrong, Mistake::NotReduced, RemarkOf(Mistake::NotReduced)});
            verdicts.answerLine = AnswerVerdict::Wrong;
            return;
        }
        verdicts.answerLine = AnswerVerdict::Right;
        return;
    }
    if (!WrittenOut(tree, last) && !divisors) {
        return;
    }
    // A right line that ends elsewhere is an intermediate result and leaves the verdict alone.
    if (same) {
        if (NotInLowestTerms(tree, last) && task.task == Task::Reduction) {
            line.mistake = Mistake::NotGreatestDivisor;
            line.remark = RemarkOf(Mistake::NotGreatestDivisor);
            // The line stays right and gets just a remark, but the answer is not yet given: 12/18
            // = 6/9 has the value of 2/3 and can be reduced further.
            verdicts.fromValue = AnswerVerdict::NotGiven;
            return;
        }
        // Overrides an earlier Wrong, so a later right line that reaches the result makes up for
        // it.
        verdicts.fromValue = AnswerVerdict::Right;
        line.answer = true;
    }
}

CheckedAttempt Concluded(const TaskContext& task, const Established& established,
                         std::vector<CheckedLine> lines) {
    CheckedAttempt attempt;
    attempt.lines = std::move(lines);
    for (std::size_t i = 0; i < attempt.lines.size(); ++i) {
        const LineMark mark = attempt.lines[i].mark;
        // An unreadable line counts as well as a wrong one; firstWrong is left unset when there is
        // neither.
        if (mark == LineMark::Wrong || mark == LineMark::Unreadable) {
            attempt.firstWrong = i;
            break;
        }
    }
    const AnswerSoFar& answer = established.answer;
    // The value reached in lowest terms at last: a divisor that was not
    // the greatest on the way is no longer worth a remark.
    if (answer.fromValue == AnswerVerdict::Right && !answer.answerLine) {
        for (CheckedLine& line : attempt.lines) {
            if (line.mark == LineMark::Right && line.mistake == Mistake::NotGreatestDivisor) {
                line.mistake = Mistake::None;
                line.remark.clear();
            }
        }
    }
    attempt.verdict = answer.Verdict(task);
    return attempt;
}

} // namespace core::inline check
