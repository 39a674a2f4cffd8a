// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/checker.h"

#include "core/check/answer_line.h"
#include "core/check/line_parts.h"
#include "core/check/number_chain.h"
#include "core/check/unknowns_line.h"
#include "core/check/verdict.h"
#include "core/check/word_line.h"
#include "core/expression/parser.h"
#include "core/expression/words.h"

#include <algorithm>

namespace core::inline check {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Meaning;
using expression::Tree;

// The established facts are built from task_, so task_ has to be declared before established_ in
// the class.
Checker::Checker(Task task, const Solution& solution, const TaskNumbers& numbers)
    : task_(task, solution, numbers), established_(task_) {}

namespace {

// Where a line of a system starts after the brace before its equation.
std::size_t BraceOf(Task task, std::string_view text) {
    // For " {2x + y = 5" this gives 2, the place after the brace. Without a brace it gives 0, so
    // leading spaces stay in the text that is read.
    const std::size_t first = text.find_first_not_of(' ');
    return task == Task::System && first != std::string_view::npos && text[first] == '{' ? first + 1
                                                                                         : 0;
}

} // namespace

// Takes the pupil's lines one by one, in order, since each is judged by what the earlier ones
// established. The line is stored before it is judged, so Judge sees a count of 1 for the first
// line, and an unreadable line counts as well.
const CheckedLine& Checker::Next(std::string_view text) {
    CheckedLine& line = lines_.emplace_back();
    line.text = std::string(text);
    const auto mark = [&](const Found& found) {
        line.mark = found.mark;
        line.mistake = found.mistake;
        line.remark = found.remark;
    };
    // Checked before parsing, and counted in bytes, so a Cyrillic letter in UTF-8 counts as two.
    if (text.size() > kLongestLine) {
        mark({LineMark::Unreadable, Mistake::LineTooLong, RemarkOf(Mistake::LineTooLong)});
        return line;
    }
    // A system's equations stand under its brace: "{2x + y = 5" is read
    // from after the brace.
    const std::size_t brace = BraceOf(task_.task, text);
    const std::string_view read = text.substr(brace);
    const expression::Parsed parsed = expression::Parse(read);
    // JudgeItem calls itself down the tree, so depth and size are limited before any judging
    // starts.
    if (parsed.stop == expression::Stop::TooDeep || parsed.tree.nodes.size() > kLargestTree) {
        mark({LineMark::Unreadable, Mistake::LineTooLong, RemarkOf(Mistake::LineTooLong)});
        return line;
    }
    if (parsed.stop != expression::Stop::Read || parsed.tree.root == expression::kNoNode) {
        // The parser counts from after the brace, while the stop is kept as a place in the whole
        // line: with a brace at the start, a stop at 4 becomes 5.
        line.stoppedAt = brace + parsed.at;
        mark({LineMark::Unreadable, Mistake::NotRead, UnreadRemark(read.substr(parsed.at))});
        return line;
    }
    // The method is noted before the line is judged, so the judging already takes this line's own
    // sign into account. The half discriminant, once seen, stays set for the rest of the attempt.
    const MethodSign sign = SignOf(task_.task, parsed.tree);
    followed_.Add(task_.task, sign);
    established_.method = Followed();
    established_.halfDiscriminant =
        established_.halfDiscriminant || sign.method == Method::HalfDiscriminant;
    mark(Judge(parsed.tree, read, line));
    return line;
}

// Leaves the checker as it is, so the conclusion is drawn from the lines given so far.
CheckedAttempt Checker::Finish() const {
    return Concluded(task_, established_, lines_);
}

namespace {

// A bare number or expression: it states nothing.
bool Bare(Kind kind) {
    return kind == Kind::Number || kind == Kind::Mixed || kind == Kind::Letter ||
           kind == Kind::Unknown || kind == Kind::Name || kind == Kind::Sum ||
           kind == Kind::Product || kind == Kind::Fraction || kind == Kind::Power ||
           kind == Kind::Root || kind == Kind::Negative || kind == Kind::Gcd || kind == Kind::Lcm;
}

// A word before the statement that only introduces it («Відповідь:»,
// «Маємо:»), not one about what follows.
bool Introduces(const Tree& tree, Index node) {
    // The kind is tested first because the detail of a node means different things by kind: here
    // it is an index into the word table, in a scaled line it is the link. The four meanings left
    // out make a claim about what follows, so their words have to stay in the tree to be judged.
    const expression::Node& n = tree[node];
    if (n.kind != Kind::Word || tree.Children(node).size() != 1 ||
        expression::Words()[n.detail].place != expression::Place::Before) {
        return false;
    }
    const Meaning meaning = WordMeaning(n);
    return meaning != Meaning::CommonDenominator && meaning != Meaning::AdditionalFactors &&
           meaning != Meaning::Irreducible && meaning != Meaning::ReduceBy;
}

} // namespace

// Strips the introducing words, then tries the special readings of a line from the narrowest on,
// and leaves the rest to JudgeItem. Values and roots are noted last, since what is noted depends
// on how the line was judged.
Found Checker::Judge(const Tree& tree, std::string_view text, CheckedLine& line) {
    Index node = tree.root;
    bool answer = false;
    // Introductions may be nested; once one of them names an answer, the whole line counts as one.
    while (Introduces(tree, node)) {
        answer = answer || WordMeaning(tree[node]) == Meaning::Answer;
        node = tree.Children(node)[0];
    }
    const expression::Node& n = tree[node];
    line.answer = answer;
    const ItemJudge asAnswer = [&](Index part) { return JudgeItem(tree, part, text, true); };
    // In a task with unknowns a named answer goes straight to the answer's judge and doesn't reach
    // the noting of roots below.
    if (answer && !task_.IsValueTask()) {
        return JudgeAnswer(task_, established_, tree, node, text, true, asAnswer);
    }
    const auto children = tree.Children(node);
    const bool bareList =
        n.kind == Kind::List && std::all_of(children.begin(), children.end(),
                                            [&](Index child) { return Bare(tree[child].kind); });
    // After the word for an answer a bare number is a full statement, so only lines without it are
    // called incomplete.
    if ((Bare(n.kind) || bareList) && !answer) {
        // The task itself, as the working's first line writes it.
        if (lines_.size() == 1 && task_.IsValueTask() && !bareList && !HasUnknowns(tree, node)) {
            return {};
        }
        const std::string what = PupilText(tree, node, text);
        return {LineMark::Incomplete, Mistake::NothingStated,
                n.kind == Kind::Unknown ? "запишіть, чому дорівнює " + what
                                        : "запишіть, що саме дорівнює " + what};
    }
    // Has to come before the solution is looked for, or a point written to draw a line would be
    // judged as the system's solution.
    if (!answer && PointsOfALine(task_, established_, tree, node)) {
        return {};
    }
    if (auto given = JudgeSolutionGiven(task_, established_, tree, node, text, asAnswer)) {
        line.answer = true;
        return *given;
    }
    Found found = JudgeItem(tree, node, text, answer);
    // Stored in the line before the value is noted, because NoteValue is handed the line as well
    // as the finding. The return at the end therefore reads the line, not the finding.
    line.mark = found.mark;
    line.mistake = found.mistake;
    line.remark = found.remark;
    if (task_.IsValueTask() && (n.kind == Kind::Chain || (answer && WrittenOut(tree, node)))) {
        NoteValue(task_, established_, tree, node, found, answer, line);
    }
    // «13 — просте число, тому НСД = 1»: the value the list comes to after
    // its words.
    if (task_.IsValueTask() && n.kind == Kind::List) {
        for (const Index child : children) {
            if (Introduces(tree, child) && tree[tree.Children(child)[0]].kind == Kind::Chain) {
                NoteValue(task_, established_, tree, tree.Children(child)[0], found, answer, line);
            }
        }
    }
    // «Скоротимо на 6: 12/18 = 2/3»: the value the chain after the number
    // comes to.
    if (task_.IsValueTask() && n.kind == Kind::Word && children.size() == 1 &&
        tree[children[0]].kind == Kind::Label) {
        // The label's first child is what stands before the colon, the second is the chain after
        // it.
        const Index body = tree.Children(children[0])[1];
        if (tree[body].kind == Kind::Chain) {
            NoteValue(task_, established_, tree, body, found, answer, line);
        }
    }
    if (!task_.IsValueTask()) {
        // The last argument is true for right lines and for a few mistakes besides. Failed
        // equalities are told apart by " ≠ " in their remark, so rewording that remark changes
        // what is passed on here.
        NoteRoots(task_, established_, tree, node,
                  found.mark == LineMark::Right || found.mistake == Mistake::RoundingWrong ||
                      found.mistake == Mistake::NoValue ||
                      (found.mistake == Mistake::EqualityFails &&
                       found.remark.find(" ≠ ") != std::string::npos));
    }
    return {line.mark, line.mistake, line.remark};
}

// Judges one part of a line and calls itself for the parts inside it, passing the answer flag down
// unchanged. A kind with no case of its own comes out right, with no remark.
Found Checker::JudgeItem(const Tree& tree, Index node, std::string_view text, bool answer) {
    const expression::Node& n = tree[node];
    const auto children = tree.Children(node);
    const ItemJudge item = [&](Index part) { return JudgeItem(tree, part, text, answer); };
    switch (n.kind) {
    case Kind::List:
    case Kind::And: {
        // The first part that isn't right decides the whole, yet the later ones are still judged,
        // since judging can add to what is established. For right, wrong, wrong the result is the
        // second part's. While all are right, the first remark found is kept with its mistake.
        Found first;
        for (const Index child : children) {
            Found found = item(child);
            if (first.mark == LineMark::Right && found.mark != LineMark::Right) {
                first = found;
            } else if (first.mark == LineMark::Right && first.remark.empty()) {
                first.mistake = found.mistake;
                first.remark = found.remark;
            }
        }
        return first;
    }
    case Kind::Label: {
        // Both sides are judged even when the head is at fault; the head's fault is then the one
        // reported.
        Found head = item(children[0]);
        Found body = item(children[1]);
        return head.mark != LineMark::Right ? head : body;
    }
    case Kind::Phrase:
        return JudgePhrase(task_, established_, tree, node);
    case Kind::Scaled: {
        // The equation is judged before its factor is stored, so the new multiplier is there for
        // what comes after it and not for this equation. Division is stored as the reciprocal:
        // dividing by 2 gives 1/2. A factor that is zero, has several values or can't be evaluated
        // leaves the multiplier as it was.
        Found found = item(children[0]);
        const Evaluated factor = Evaluate(tree, children[1], task_.Plain());
        if (factor.Ok() && factor.values.size() == 1 && !factor.values[0].IsZero()) {
            established_.multiplier = n.detail == static_cast<std::uint8_t>(Link::Divide)
                                          ? Quotient(Value(Real(1)), factor.values[0])
                                          : std::optional(factor.values[0]);
        }
        return found;
    }
    case Kind::Word:
        return JudgeWord(task_, established_, tree, node, text, item);
    case Kind::Or:
    case Kind::Chain:
        // Without unknowns only a chain can be checked, as plain arithmetic; alternatives without
        // them pass as right.
        if (HasUnknowns(tree, node)) {
            return UnknownsLine(task_, established_, tree, node, text).Judge();
        }
        if (n.kind == Kind::Chain) {
            return JudgeNumbers(task_, established_, tree, node, text);
        }
        return {};
    case Kind::Point: {
        // A point is judged as an answer even where no word says so, hence the parts are judged
        // with the flag set while the line itself is passed as not named.
        const ItemJudge asAnswer = [&](Index part) { return JudgeItem(tree, part, text, true); };
        return JudgeAnswer(task_, established_, tree, node, text, false, asAnswer);
    }
    default:
        return {};
    }
}

} // namespace core::inline check
