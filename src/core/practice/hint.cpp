// SPDX-License-Identifier: GPL-3.0-or-later
// «Підказка»: the next line of the program's own working in the task's
// method that the pupil's right lines have not yet stated. A line of the
// working is stated when each of its statements is: said the same (as the
// check reads the two lines, whatever their spellings), or, for an
// equality chain, begun and ended the same ("D = 1" states
// "D = b² − 4ac = 25 − 24 = 1"). The hint is the first such line after the
// last one the pupil has stated, so that a step skipped on the way does not
// hold the pupil back.

#include "core/check/session.h"
#include "core/expression/parser.h"
#include "core/expression/tree.h"
#include "core/practice/practice.h"

#include <optional>
#include <string>
#include <vector>

namespace core::inline practice {

namespace hinting {
namespace {

using expression::Index;
using expression::Kind;
using expression::Tree;

// A line read into its statements: a list's and «і»'s parts each, words
// before or around a statement left off.
struct Statements {
    Tree tree;
    std::vector<Index> parts;
};

void Gather(const Tree& tree, Index node, std::vector<Index>& parts) {
    const expression::Node& each = tree[node];
    if (each.kind == Kind::List || each.kind == Kind::And) {
        for (const Index child : tree.Children(node)) {
            Gather(tree, child, parts);
        }
        return;
    }
    if (each.kind == Kind::Word && each.count == 1) {
        Gather(tree, tree.Children(node)[0], parts);
        return;
    }
    parts.push_back(node);
}

std::optional<Statements> Read(std::string_view line) {
    expression::Parsed parsed = expression::Parse(line);
    if (parsed.stop != expression::Stop::Read || parsed.tree.root == expression::kNoNode) {
        return std::nullopt;
    }
    Statements statements{std::move(parsed.tree), {}};
    Gather(statements.tree, statements.tree.root, statements.parts);
    return statements;
}

// Whether the pupil's statement `said` states the working's `step`.
bool States(const Tree& pupil, Index said, const Tree& working, Index step) {
    if (expression::Same(pupil, said, working, step)) {
        return true;
    }
    if (pupil[said].kind != Kind::Chain || working[step].kind != Kind::Chain) {
        return false;
    }
    const auto told = pupil.Children(said);
    const auto shown = working.Children(step);
    return told.size() >= 2 && shown.size() >= 2 &&
           expression::Same(pupil, told.front(), working, shown.front()) &&
           expression::Same(pupil, told.back(), working, shown.back());
}

bool Stated(const Statements& step, const std::vector<Statements>& pupil) {
    for (const Index part : step.parts) {
        bool found = false;
        for (const Statements& line : pupil) {
            for (const Index said : line.parts) {
                found = found || States(line.tree, said, step.tree, part);
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

} // namespace
} // namespace hinting

Hint HintFor(const PracticeTask& task, std::span<const std::string> lines, char32_t decimalSymbol) {
    using namespace hinting;
    const Outcome outcome = Solve(task.task, task.boxes, decimalSymbol, true, task.method);
    std::vector<std::string> steps = outcome.working.lines;
    // The working's first line states the task, which the pupil has been
    // given; the calculator's working is its one line.
    if (Describe(task.task).section != "calculator" && !steps.empty()) {
        steps.erase(steps.begin());
    }
    Failure failure;
    std::optional<Session> session =
        Session::Open({&task.task, 1}, task.boxes, decimalSymbol, failure);
    std::vector<Statements> right;
    bool solved = false;
    if (session) {
        const CheckedAttempt& attempt = session->Add(lines);
        solved = attempt.verdict == AnswerVerdict::Right;
        for (const CheckedLine& line : attempt.lines) {
            if (line.mark != LineMark::Right) {
                continue;
            }
            if (std::optional<Statements> read = Read(line.text)) {
                right.push_back(std::move(*read));
            }
        }
    }
    std::optional<std::size_t> next;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::optional<Statements> step = Read(steps[i]);
        if (step && Stated(*step, right)) {
            next.reset();
        } else if (!next) {
            next = i;
        }
    }
    if (solved) {
        return {Hint::Kind::Finished, "Усе розв'язання вже записано."};
    }
    if (!next) {
        return {Hint::Kind::Step, "Запишіть відповідь."};
    }
    return {Hint::Kind::Step, steps[*next]};
}

} // namespace core::inline practice
