/*
 * Goes over the lines of an attempt that already carry marks and corrects them by what their
 * parsed trees show. Each readable line gets a finding, which may raise, lower or keep its mark; a
 * line that gives an answer is then compared with the task's roots. Whether a line about a single
 * branch of the roots may come next is carried from line to line, so the lines must be taken in
 * order. The first wrong line is looked up only after the marks are settled, and the attempt's
 * verdict changes only if some answer was compared.
 */
#include "core/check/attempt.h"

#include "core/check/line.h"
#include "core/check/relation.h"
#include "core/expression/parser.h"

#include <algorithm>

namespace core::inline check {

namespace {

// The mistakes general enough for the tree's finding to replace. Any other one says something more
// exact about the line and outlives a finding that the line holds.
bool Plain(Mistake mistake) {
    return mistake == Mistake::None || mistake == Mistake::NotRead ||
           mistake == Mistake::EqualityFails || mistake == Mistake::ValueWrong;
}

// Replaces the whole judgement at once, so no remark or stop position is left over from the mark
// before it.
void Mark(CheckedLine& line, LineMark mark, Mistake mistake, std::string remark) {
    line.mark = mark;
    line.mistake = mistake;
    line.remark = std::move(remark);
    line.stoppedAt = 0;
}

std::vector<Value> Negated(const std::vector<Value>& values) {
    std::vector<Value> negated;
    for (const Value& value : values) {
        negated.push_back(-value);
    }
    return negated;
}

// The answer's roots held to the solution's: nothing when they agree, else
// the mistake.
Mistake AnswerMistake(const std::vector<Value>& given, const TaskValues& task) {
    const std::vector<Value>& roots = task.Roots();
    if (task.IsSystem()) {
        if (given.size() == 2 && given[0] == roots[0] && given[1] == roots[1]) {
            return Mistake::None;
        }
        // Tested after the exact match, so a point with equal coordinates is never called swapped.
        // With the solution (2; 1), (1; 2) is swapped and (2; 3) is simply wrong.
        if (given.size() == 2 && given[0] == roots[1] && given[1] == roots[0]) {
            return Mistake::AnswerSwapped;
        }
        return Mistake::ValueWrong;
    }
    if (SameValues(given, roots)) {
        return Mistake::None;
    }
    if (SameValues(given, Negated(roots))) {
        return Mistake::RootSigns;
    }
    // With roots 2 and 3, the answer 2 alone misses a root, while 2 and 5 has an extra one,
    // although 3 is missing too. An empty answer counts as missing roots.
    const bool allRoots = std::all_of(given.begin(), given.end(), [&](const Value& v) {
        return std::find(roots.begin(), roots.end(), v) != roots.end();
    });
    return allRoots ? Mistake::RootMissing : Mistake::RootExtra;
}

std::string AnswerRemark(Mistake mistake) {
    switch (mistake) {
    case Mistake::AnswerSwapped:
        return "у відповіді переставлено x і y";
    case Mistake::RootSigns:
        return "у відповіді знаки коренів протилежні";
    case Mistake::RootMissing:
        return "у відповіді названо не всі корені";
    case Mistake::RootExtra:
        return "у відповіді є число, що не є коренем";
    default:
        return "відповідь не збігається з розв’язком";
    }
}

} // namespace

void JudgeOnTrees(Task task, const Solution& solution, const TaskNumbers& numbers,
                  CheckedAttempt& attempt) {
    const TaskValues values(task, solution, numbers);
    // Whether a line about one branch of the roots may follow: none before
    // (the pupil starts from a branch), or a split, or a root lost already.
    bool split = true;
    std::optional<AnswerVerdict> verdict;
    for (std::size_t i = 0; i < attempt.lines.size(); ++i) {
        CheckedLine& line = attempt.lines[i];
        const expression::Parsed parsed = expression::Parse(line.text);
        // A line the parser can't read to its end keeps the mark it came with.
        if (parsed.stop != expression::Stop::Read) {
            continue;
        }
        const JudgedLine judged = JudgeLine(parsed.tree, line.text, values, split);
        switch (judged.finding) {
        case LineFinding::NothingStated:
            Mark(line, LineMark::Incomplete, Mistake::NothingStated,
                 judged.bareUnknown ? "запишіть, чому дорівнює " + judged.bareText
                                    : "запишіть, що саме дорівнює " + judged.bareText);
            line.answer = false;
            continue;
        case LineFinding::Holds:
            // A line with a more exact mistake stays wrong even though its statement follows from
            // the task.
            if (line.mark != LineMark::Right && Plain(line.mistake)) {
                Mark(line, LineMark::Right, Mistake::None, {});
            }
            if (judged.unknowns) {
                split = judged.splits || judged.factored || !judged.whole;
            }
            break;
        case LineFinding::Fails:
            // Only a line held right so far is lowered; one already faulted keeps its own mistake
            // and remark.
            if (line.mark == LineMark::Right) {
                Mark(line, LineMark::Wrong, Mistake::EqualityFails,
                     "ця рівність не випливає з умови");
            }
            break;
        case LineFinding::LosesRoot:
            Mark(line, LineMark::Wrong, Mistake::RootLost, "при цьому переході втрачено корінь");
            split = true;
            break;
        case LineFinding::Undecided:
            break;
        }
        const bool point = parsed.tree.root != expression::kNoNode &&
                           parsed.tree[parsed.tree.root].kind == expression::Kind::Point;
        if (parsed.tree.root != expression::kNoNode && judged.finding == LineFinding::Fails &&
            judged.unknowns) {
            split = false;
        }
        if (line.text.find("≈") != std::string::npos) {
            continue; // a rounded answer is the reading's to judge
        }
        // A bare point counts as an answer only in a system.
        if (values.Roots().empty() || !(judged.answer || (point && values.IsSystem()))) {
            continue;
        }
        const auto given = AnswerRoots(parsed.tree, values);
        if (!given) {
            continue;
        }
        const Mistake mistake = AnswerMistake(*given, values);
        line.answer = true;
        if (mistake == Mistake::None) {
            if (Plain(line.mistake)) {
                Mark(line, LineMark::Right, Mistake::None, {});
            }
            // A line that the finding calls an answer sets the verdict anew, while a mere point
            // that agrees can't undo an earlier wrong one.
            verdict = judged.answer || !verdict ? AnswerVerdict::Right : *verdict;
        } else {
            Mark(line, LineMark::Wrong, mistake, AnswerRemark(mistake));
            verdict = AnswerVerdict::Wrong;
        }
    }
    attempt.firstWrong.reset();
    for (std::size_t i = 0; i < attempt.lines.size(); ++i) {
        const LineMark mark = attempt.lines[i].mark;
        // An incomplete line is not a wrong one and is passed over here.
        if (mark == LineMark::Wrong || mark == LineMark::Unreadable) {
            attempt.firstWrong = i;
            break;
        }
    }
    if (verdict) {
        attempt.verdict = *verdict;
    }
}

} // namespace core::inline check
