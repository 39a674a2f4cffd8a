// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/word_line.h"

#include "core/check/line_parts.h"

#include <algorithm>
#include <span>

namespace core::inline check {

using expression::Index;
using expression::Kind;
using expression::Meaning;
using expression::Tree;

namespace {

// «Додаткові множники: 3 і 2»: each one the solution has.
Found AdditionalFactors(const TaskContext& task, const Tree& tree, Index inner,
                        std::string_view text, const ItemJudge& item) {
    // The factors are matched by value, not by place, so with 3 and 2 in the solution «2 і 3» is
    // as right as «3 і 2». A solution with no such step leaves the list empty, and then no number
    // matches.
    std::vector<Value> factors;
    for (const Step& step : task.solution.steps) {
        if (step.kind == StepKind::AdditionalFactor) {
            factors.push_back(ValueOfExact(step.value));
        }
    }
    // "3 і 2" is read as an And and "3; 2" as a List. A single number is wrapped in a list of one,
    // so that the loop below serves all three.
    const auto parts =
        tree[inner].kind == Kind::And || tree[inner].kind == Kind::List
            ? std::vector<Index>(tree.Children(inner).begin(), tree.Children(inner).end())
            : std::vector<Index>{inner};
    for (const Index part : parts) {
        // A part with its working, "12 : 4 = 3", must first hold as an equality; then only its
        // last member, 3, is looked up among the factors.
        if (tree[part].kind == Kind::Chain) {
            Found found = item(part);
            if (found.mark != LineMark::Right) {
                return found;
            }
        }
        const Index last = tree[part].kind == Kind::Chain ? tree.Children(part).back() : part;
        const Evaluated value = Evaluate(tree, last, task.Plain());
        // The order of the tests matters: values[0] is read only once there is known to be exactly
        // one value. A part that can't be evaluated counts as wrong here, not as unreadable.
        if (!value.Ok() || value.values.size() != 1 ||
            std::find(factors.begin(), factors.end(), value.values[0]) == factors.end()) {
            return {LineMark::Wrong, Mistake::ValueWrong,
                    "додатковий множник ≠ " + PupilText(tree, last, text)};
        }
    }
    return {};
}

// «Спільний знаменник 12», «дріб нескоротний: 2/3».
Found CommonOrIrreducible(const TaskContext& task, Established& established, const Tree& tree,
                          Meaning meaning, Index inner, std::string_view text,
                          const ItemJudge& item) {
    // The number before the colon is judged first, by this same function. What follows it goes to
    // `item` only if that number is right; otherwise the first fault is the answer for the whole
    // line.
    if (tree[inner].kind == Kind::Label && meaning == Meaning::CommonDenominator) {
        // «Спільний знаменник 12: 7/12 + 5/6 = 7/12 + 10/12».
        const auto parts = tree.Children(inner);
        Found found = CommonOrIrreducible(task, established, tree, meaning, parts[0], text, item);
        return found.mark == LineMark::Right ? item(parts[1]) : found;
    }
    if (tree[inner].kind == Kind::Chain) {
        Found found = item(inner);
        if (found.mark != LineMark::Right) {
            return found;
        }
        // From here on only the end of the chain counts: "3 · 4 = 12" is judged as 12.
        inner = tree.Children(inner).back();
    }
    const Evaluated value = Evaluate(tree, inner, task.Plain());
    if (!value.Ok() || value.values.size() != 1) {
        return {LineMark::Unreadable, Mistake::NotRead, UnreadRemark(PupilText(tree, inner, text))};
    }
    if (meaning == Meaning::CommonDenominator) {
        // A task whose solution has no common denominator makes the line unreadable, not wrong.
        const Step* step = task.solution.step(StepKind::CommonDenominator);
        if (step == nullptr) {
            return {LineMark::Unreadable, Mistake::NotInTask,
                    "у цьому завданні немає «спільний знаменник»"};
        }
        // The least denominator passes without a remark, so it is tested before the larger ones.
        // For 1/4 + 1/6, 12 returns here, 24 gets the remark below, and 18 is wrong, since 18
        // leaves 6 when divided by 12.
        if (ValueOfExact(step->value) == value.values[0]) {
            return {};
        }
        if (auto larger = LargerCommonDenominator(task, value.values[0])) {
            return *larger;
        }
        return {LineMark::Wrong, Mistake::ValueWrong,
                PupilText(tree, inner, text) +
                    " — не спільний знаменник: він ділиться на кожен із знаменників"};
    }
    // Only «нескоротний» gets this far. The fraction is checked as it is written in the tree,
    // because by value alone 4/6 and 2/3 are the same.
    if (NotInLowestTerms(tree, inner)) {
        return {LineMark::Wrong, Mistake::NotReduced, RemarkOf(Mistake::NotReduced)};
    }
    // A fraction in lowest terms that isn't the task's result is still a right line; it just
    // leaves the answer as it was.
    if (task.TaskResult() && *task.TaskResult() == value.values[0]) {
        established.answer.fromValue = AnswerVerdict::Right;
    }
    return {};
}

// «13 — просте число»: a whole number greater than 1 with no divisor but 1
// and itself; a chain before the words is judged as it stands and its last
// number is the one said to be prime.
Found PrimeNumber(const Tree& tree, Index inner, const ItemJudge& item) {
    if (tree[inner].kind == Kind::Chain) {
        Found found = item(inner);
        if (found.mark != LineMark::Right) {
            return found;
        }
        inner = tree.Children(inner).back();
    }
    const auto number = NumberValue(tree, inner);
    // The value is a fraction in GMP's form, so a denominator of 1 means a whole number. 7/2 stops
    // here, as does anything with no number value.
    if (!number || number->get_den() != 1) {
        return {LineMark::Wrong, Mistake::FactorNotPrime, "просте число — натуральне, більше за 1"};
    }
    const mpz_class& n = number->get_num();
    // 1, 0 and negative numbers are turned away before GMP is asked. Its test gives 0 for a
    // composite number, such as 15, and 1 or 2 for a probable or certain prime; both of these are
    // accepted.
    if (n < 2 || mpz_probab_prime_p(n.get_mpz_t(), 30) == 0) {
        return {LineMark::Wrong, Mistake::FactorNotPrime,
                "це число не просте: воно має дільник, відмінний від 1 і від самого числа"};
    }
    return {};
}

// «Скоротимо на 4»: a number that divides both terms of the fraction being
// reduced.
Found ReduceBy(const TaskContext& task, const Tree& tree, Index inner, const ItemJudge& item) {
    // The number said is checked against the task's own fraction, not against the one after the
    // colon; the reduction after it is then judged by `item` as an ordinary equality.
    if (tree[inner].kind == Kind::Label) {
        // «Скоротимо на 2: 12/18 = 6/9»: the number, then the reduction by it.
        const auto parts = tree.Children(inner);
        Found found = ReduceBy(task, tree, parts[0], item);
        return found.mark == LineMark::Right ? item(parts[1]) : found;
    }
    if (tree[inner].kind == Kind::Chain) {
        Found found = item(inner);
        if (found.mark != LineMark::Right) {
            return found;
        }
        inner = tree.Children(inner).back();
    }
    const auto by = NumberValue(tree, inner);
    // These tests guard the code below: two terms must exist for first(2), and a zero divisor must
    // not reach the remainder. Whatever fails them, or belongs to another kind of task, is judged
    // as an ordinary line.
    if (task.task != Task::Reduction || task.reals.size() < 2 || !by || by->get_den() != 1 ||
        *by == 0) {
        return item(inner);
    }
    const mpz_class& divisor = by->get_num();
    // Any common divisor will do, not just the greatest. For 12/18, both 2 and 6 pass, while 4
    // fails because 18 leaves 2.
    for (const Real& term : std::span(task.reals).first(2)) {
        if (term.get_den() != 1 || term.get_num() % divisor != 0) {
            return {LineMark::Wrong, Mistake::NotCommonDivisor,
                    RemarkOf(Mistake::NotCommonDivisor)};
        }
    }
    return {};
}

} // namespace

// The least denominator itself gives nothing here, so a caller has to compare with it first, as
// CommonOrIrreducible does.
std::optional<Found> LargerCommonDenominator(const TaskContext& task, const Value& said) {
    const Step* step = task.solution.step(StepKind::CommonDenominator);
    if (step == nullptr) {
        return std::nullopt;
    }
    // A multiple of the least common denominator is a common one too: the
    // working goes on right, with larger numbers.
    const auto number = said.Rational();
    const auto least = ValueOfExact(step->value).Rational();
    // Both values must be whole, and `least` is known to be above zero before it divides. With a
    // least of 12, 24 leaves 0 and passes; 18 leaves 6, and 12 isn't greater, so both give
    // nothing.
    if (number && least && number->get_den() == 1 && least->get_den() == 1 && *number > *least &&
        *least > 0 && number->get_num() % least->get_num() == 0) {
        return Found{LineMark::Right, Mistake::None,
                     "це спільний знаменник, але не найменший: з найменшим числа будуть менші"};
    }
    return std::nullopt;
}

// Finds what the word means and passes the statement after it to the rule for that meaning. A word
// node has at most one child, so children[0] is the whole statement. `established` is changed here
// only for «нескоротний» and «будь-яке число»; the other words just yield a verdict on the line.
Found JudgeWord(const TaskContext& task, Established& established, const Tree& tree, Index node,
                std::string_view text, const ItemJudge& item) {
    const Meaning meaning = WordMeaning(tree[node]);
    const auto children = tree.Children(node);
    // A word with nothing after it has no child, so this must come before any use of children[0].
    // The answer is marked right only if the reduced denominator equals the task's: 5/7 keeps its
    // 7, while 6/8 goes to 4. The absolute value lets −7 match 7.
    if (children.empty()) {
        // «Нескоротний» alone: the task's fraction is in lowest terms.
        if (meaning == Meaning::Irreducible && task.task == Task::Reduction &&
            task.reals.size() >= 2 && task.solution.results.size() >= 2 &&
            ValueOfExact(task.solution.result(1)) == Value(abs(task.reals[1]))) {
            established.answer.fromValue = AnswerVerdict::Right;
        }
        return {};
    }
    switch (meaning) {
    case Meaning::FalseEquality: {
        // The verdict is turned round: an equality that fails makes the line right. Only
        // EqualityFails counts for this; any other mistake inside goes on to the checks below.
        Found inner = item(children[0]);
        if (inner.mark == LineMark::Wrong && inner.mistake == Mistake::EqualityFails) {
            return {};
        }
        // Two numbers that differ ("рівність 0 = 1 неправильна", "рівності
        // 0 = 1 і 0 = −2 неправильні") are rightly called unequal, even where
        // 0 = 1 is the right end of a system with no solution.
        const auto signedValue = [&tree](Index side) -> std::optional<Real> {
            // The parser reads "−2" as a Negative over the number 2, so the sign is taken off here
            // and put back on the value.
            if (tree[side].kind == Kind::Negative) {
                const auto value = NumberValue(tree, tree.Children(side)[0]);
                return value ? std::optional<Real>(-*value) : std::nullopt;
            }
            return NumberValue(tree, side);
        };
        const auto unequalNumbers = [&](Index chain) {
            const auto sides = tree.Children(chain);
            // Just two sides are compared, so "0 = 1 = 2" is not settled here and keeps the
            // verdict of `item`.
            if (tree[chain].kind != Kind::Chain || sides.size() != 2) {
                return false;
            }
            const auto left = signedValue(sides[0]);
            const auto right = signedValue(sides[1]);
            return left && right && *left != *right;
        };
        // A lone statement is viewed as a list of one, without a copy. The list is never empty, so
        // all_of can't succeed for want of statements.
        const auto statements = tree[children[0]].kind == Kind::And
                                    ? tree.Children(children[0])
                                    : std::span<const Index>(&children[0], 1);
        if (std::all_of(statements.begin(), statements.end(), unequalNumbers)) {
            return {};
        }
        // Calling a true equality false, as with "2 = 2", is the mistake here. An unreadable
        // statement, or one wrong for another reason, keeps its own verdict.
        return inner.mark == LineMark::Right
                   ? Found{LineMark::Wrong, Mistake::EqualityFails, "ця рівність правильна"}
                   : inner;
    }
    case Meaning::AnyNumber: {
        const bool right =
            task.task == Task::Linear && task.solution.verdict == Verdict::Infinitely;
        // The line is itself an answer, so a wrong one is recorded too, whereas «нескоротний»
        // records only a right one.
        established.answer.answerLine = right ? AnswerVerdict::Right : AnswerVerdict::Wrong;
        return right ? Found{}
                     : Found{LineMark::Wrong, Mistake::CountWrong, RemarkOf(Mistake::CountWrong)};
    }
    case Meaning::Prime:
        return PrimeNumber(tree, children[0], item);
    case Meaning::ReduceBy:
        return ReduceBy(task, tree, children[0], item);
    case Meaning::AdditionalFactors:
        return AdditionalFactors(task, tree, children[0], text, item);
    case Meaning::CommonDenominator:
    case Meaning::Irreducible:
        return CommonOrIrreducible(task, established, tree, meaning, children[0], text, item);
    default:
        // Other words add no rule of their own: the statement is judged as if it stood alone.
        return item(children[0]);
    }
}

} // namespace core::inline check
