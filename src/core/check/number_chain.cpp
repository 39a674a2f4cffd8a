// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/number_chain.h"

#include "core/check/fraction_mistakes.h"
#include "core/check/line_parts.h"
#include "core/check/relation.h"
#include "core/check/word_line.h"

#include <algorithm>

namespace core::inline check {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Tree;

namespace {

// Judges a chain of numbers and names what goes wrong in it. `Judged` first looks for a reading of
// the letters under which the relations hold. A chain that holds is right, apart from a
// factorisation not into primes; one with trouble in evaluating it is answered at once. Otherwise
// a `WrongStep` is filled in and put to `MistakeOfValue`, for the value the line ends on where
// that applies and then for the failing link itself. `established` is shared between lines: the
// pupil's own D and the wrong values are written there, so lines must be judged in the order
// typed.
std::optional<Value> Single(const std::vector<Value>& values) {
    return values.size() == 1 ? std::optional(values[0]) : std::nullopt;
}

// Each binding of the letters (the task's, each equation made from it) and
// each choice among quantities that come several times (the additional
// factors, the remainders): one that holds is enough. Else the judgement of
// the task's own letters.
ChainJudgement Judged(const TaskContext& task, const Established& established, const Tree& tree,
                      Index chain) {
    std::optional<ChainJudgement> first;
    const std::vector<Frame>& frames = established.frames;
    const std::size_t count = std::max<std::size_t>(frames.size(), 1);
    // Runs from the last frame down to the first. With no frames there is still one pass, with a
    // null frame, so `first` is set by the time it is returned.
    for (std::size_t f = count; f-- > 0;) {
        const Frame* frame = frames.empty() ? nullptr : &frames[f];
        for (std::size_t choice = 0; choice < 2; ++choice) {
            ChainJudgement judged = JudgeChain(tree, chain, task.Bound(frame, nullptr, choice));
            if (judged.Holds()) {
                return judged;
            }
            // The very first judgement is kept, then replaced by that of frame 0 with choice 0.
            // With three frames the order is 2, 1, 0, so the fifth judgement is the one reported
            // when none holds.
            if (!first || (f == 0 && choice == 0)) {
                first = std::move(judged);
            }
        }
    }
    return std::move(*first);
}

// One term of a sum changed only its sign, a square or a product of
// negatives: (−5)² − 24 = −25 − 24.
bool TermSignLost(const TaskContext& task, const Established& established, const Tree& tree,
                  Index before, Index after, const WrongStep& step) {
    const auto left = SignedTerms(tree, before);
    const auto right = SignedTerms(tree, after);
    bool lost = false;
    // Terms are paired by position, so sums of different length, or with their terms in another
    // order, do not match.
    if (left.size() == right.size() && left.size() > 1) {
        std::size_t changed = 0;
        bool squared = false;
        const Lookup lookup = task.Bound(established.FirstFrame(), nullptr, 0);
        for (std::size_t t = 0; t < left.size(); ++t) {
            const Evaluated l = Evaluate(tree, left[t].first, lookup);
            const Evaluated r = Evaluate(tree, right[t].first, lookup);
            if (!l.Ok() || !r.Ok() || l.values.size() != 1 || r.values.size() != 1) {
                // Two is enough to fail the `changed == 1` test below: a term without exactly one
                // value rules the sum out.
                changed = 2;
                break;
            }
            const Value lv = left[t].second ? -l.values[0] : l.values[0];
            const Value rv = right[t].second ? -r.values[0] : r.values[0];
            if (!(lv == rv)) {
                ++changed;
                // For (−5)² − 24 = −25 − 24 the pairs are 25 with −25 and −24 with −24: one
                // change, of sign only, on a square. A second change may overwrite `squared`, but
                // then the count is no longer 1.
                squared = lv == -rv && SquareOrNegatives(tree, left[t].first);
            }
        }
        lost = changed == 1 && squared;
    }
    // A side of one term is compared through the step's own values, as in (−5)² = −25. `before`
    // and `claimed` must therefore be set in `step` before this function is called.
    if (left.size() == 1 && right.size() == 1 && SquareOrNegatives(tree, before) && step.claimed &&
        step.before && *step.claimed == -*step.before) {
        lost = true;
    }
    return lost;
}

// Whether a mixed number stands anywhere in the subtree of `node`.
bool HasMixed(const Tree& tree, Index node) {
    if (tree[node].kind == Kind::Mixed) {
        return true;
    }
    const auto children = tree.Children(node);
    return std::any_of(children.begin(), children.end(),
                       [&](Index child) { return HasMixed(tree, child); });
}

} // namespace

Found JudgeNumbers(const TaskContext& task, Established& established, const Tree& tree, Index chain,
                   std::string_view text) {
    const auto operands = tree.Children(chain);
    const auto links = tree.Links(chain);
    const ChainJudgement judged = Judged(task, established, tree, chain);
    if (judged.Holds()) {
        // A true factorisation of the task's number that is not into primes.
        const auto last = operands.size() > 1 && !judged.values.empty()
                              ? Single(judged.values.back())
                              : std::nullopt;
        // Asked only of a chain that holds and ends on a single value. The line keeps its right
        // mark and gets the remark beside it.
        if (last && FactorNotPrime(task.task, task.reals, tree, operands.back(), *last)) {
            return {LineMark::Right, Mistake::FactorNotPrime, RemarkOf(Mistake::FactorNotPrime)};
        }
        return {};
    }
    if (judged.trouble == Trouble::Unbound) {
        return {LineMark::Unreadable, Mistake::NotInTask,
                "у цьому завданні немає «" + PupilText(tree, judged.at, text) + "»"};
    }
    if (judged.trouble == Trouble::DivisionByZero || judged.trouble == Trouble::NegativeRoot) {
        return {LineMark::Wrong, Mistake::NoValue, NoValueRemark(tree, judged.at, text)};
    }
    // The troubles with an answer of their own are dealt with above, so whatever else stopped the
    // evaluation gets this remark.
    if (judged.trouble != Trouble::None) {
        return {LineMark::Unreadable, Mistake::LineTooLong, RemarkOf(Mistake::LineTooLong)};
    }
    // The index is that of the operand after the failing relation, so the operand before it is `i
    // - 1`. It is read only once troubles are out of the way.
    const std::size_t i = *judged.failing;
    if (judged.rounding) {
        return {LineMark::Wrong, Mistake::RoundingWrong, RoundingRemark(tree, operands[i], text)};
    }
    // A false equality is the right end of a system with no solution.
    if (task.solution.verdict == Verdict::NoRoots && task.task == Task::System &&
        operands.size() == 2 && links[1] == Link::Equals) {
        // Gives the same empty finding as a chain that holds. Only a plain two-part equality
        // qualifies; a longer chain goes on to the mistake rules.
        return {};
    }
    WrongStep step = task.StepOf();
    step.quantity = QuantityOf(tree, operands[0], step.d1);
    if (step.quantity == StepKind::CommonDenominator && operands.size() == 2) {
        if (const auto said = Single(judged.values[1])) {
            // This finding is complete in itself and returns before `established` is changed.
            if (auto larger = LargerCommonDenominator(task, *said)) {
                return *larger;
            }
        }
    }
    // Copied before this line's own D is stored below, so the step is judged against the D of an
    // earlier line.
    step.pupilD = established.pupilD;
    step.method = established.method;
    step.halfDiscriminant = established.halfDiscriminant;
    // Both stay empty when the operand has several values, as with "±", and the tests that need
    // them are then skipped.
    step.before = Single(judged.values[i - 1]);
    step.claimed = Single(judged.values[i]);
    step.differenceAfter = TwoTermDifference(tree, operands[i]);
    step.termSignLost = TermSignLost(task, established, tree, operands[i - 1], operands[i], step);
    step.mixedBefore = std::any_of(operands.begin(), operands.begin() + static_cast<long>(i),
                                   [&](Index operand) { return HasMixed(tree, operand); });
    // In "D = 2 = 1" the link after D fails, so 2 is kept as the pupil's D. In "D = 25 − 24 = 2" a
    // later link fails, so the value at the end, again 2, is kept. D₁ is never stored here.
    if (i == 1 && step.quantity == StepKind::Discriminant && step.claimed && !step.d1) {
        established.pupilD = step.claimed;
    } else if (step.quantity == StepKind::Discriminant && !step.d1 && operands.size() > 1) {
        established.pupilD = Single(judged.values.back());
    }
    // The value the line ends on, for the quantity named at its start.
    if (step.quantity && i > 1) {
        const auto last = Single(judged.values.back());
        WrongStep whole = step;
        whole.claimed = last;
        const Mistake named = MistakeOfValue(whole);
        // `whole.before` still belongs to the failing link while `claimed` is the end of the line,
        // so a lost sign is left for the check of the link itself.
        if (named != Mistake::None && named != Mistake::SignLost) {
            if (last) {
                established.wrongValues.Add(*last);
            }
            return {LineMark::Wrong, named, NamedRemark(named, tree, operands, text)};
        }
    }
    if (!step.quantity && task.IsValueTask()) {
        // The task's own value: what the line gives it.
        WrongStep whole = step;
        whole.claimed = Single(judged.values.back());
        // With no quantity named, the line is taken as a whole: its first value against its last.
        whole.before = Single(judged.values.front());
        const Mistake named = MistakeOfValue(whole);
        if (named != Mistake::None && (named != Mistake::SignLost || !step.differenceAfter)) {
            if (whole.claimed) {
                established.wrongValues.Add(*whole.claimed);
            }
            return {LineMark::Wrong, named, NamedRemark(named, tree, operands, text)};
        }
    }
    const Mistake named = MistakeOfValue(step);
    if (named != Mistake::None) {
        std::string remark = ValueRemarkOf(named);
        // A mistake without a fixed remark is told through the two unequal parts in the pupil's
        // own numbers.
        if (remark.empty()) {
            remark = Unequal(tree, operands[i - 1], operands[i], text);
        }
        return {LineMark::Wrong, named, std::move(remark)};
    }
    // "D = 2" gives the quantity a wrong value directly; in "D = 25 − 24 = 2" it is a later
    // equality that fails.
    const Mistake plain = i == 1 && step.quantity ? Mistake::ValueWrong : Mistake::EqualityFails;
    if (step.claimed) {
        established.wrongValues.Add(*step.claimed);
    }
    return {LineMark::Wrong, plain, Unequal(tree, operands[i - 1], operands[i], text)};
}

} // namespace core::inline check
