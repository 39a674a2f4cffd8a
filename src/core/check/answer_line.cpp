// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/answer_line.h"

#include "core/check/line.h"
#include "core/check/line_parts.h"
#include "core/check/relation.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace core::inline check {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Meaning;
using expression::Tree;

namespace {

// Whether a method of the quadratic named by `meaning` does not apply to the
// task, as the working's line saying so claims.
bool MethodOff(const TaskContext& task, Meaning meaning) {
    // Only a quadratic with its three coefficients and at least one step can be judged. The test
    // also guards reals[1], reals[2] and steps.front() below, and any other task gives false, so
    // that the claim is not confirmed.
    if (task.task != Task::Quadratic || task.reals.size() < 3 || task.solution.steps.empty()) {
        return false;
    }
    const Real& b = task.reals[1];
    switch (meaning) {
    case Meaning::HalfDiscriminantOff:
        // The half-discriminant formula is for an even whole b: it is off for b = 3 or b = 1/2,
        // and applies for b = 4.
        return b.get_den() != 1 || mpz_odd_p(b.get_num_mpz_t()) != 0;
    case Meaning::BracketsOff:
        // Taking x out of brackets needs c = 0, so any other c puts the method off.
        return task.reals[2] != 0;
    case Meaning::SquareRootOff:
        return b != 0;
    // The claims about Vieta and factoring leave the switch here and are decided by the
    // discriminant below.
    default:
        break;
    }
    // No rational roots: D < 0, or D not the square of a rational.
    const Real& d = RealOf(task.solution.steps.front().value);
    // A fraction in lowest terms is a square just when its numerator and denominator both are: D =
    // 9/4 passes both tests and the method applies, while D = 5 fails and the method is off. The
    // sign is tested first, as a negative D has no real root at all.
    return d < 0 || mpz_perfect_square_p(d.get_num_mpz_t()) == 0 ||
           mpz_perfect_square_p(d.get_den_mpz_t()) == 0;
}

} // namespace

// Turns the phrase into a claimed verdict and compares it with the solution's. Phrases that answer
// the task by themselves also record the outcome in `established.answer`. Naming one or two roots
// only states a count, so it is checked without being recorded as the answer. A default Found
// means that the line is right.
Found JudgePhrase(const TaskContext& task, Established& established, const Tree& tree, Index node) {
    const Meaning meaning = WordMeaning(tree[node]);
    std::optional<Verdict> claim;
    bool answer = false;
    switch (meaning) {
    case Meaning::NoRoots:
    case Meaning::NoSolutions:
        claim = Verdict::NoRoots;
        answer = true;
        break;
    case Meaning::InfinitelyManyRoots:
    case Meaning::InfinitelyManySolutions:
    case Meaning::BothTrue:
        claim = Verdict::Infinitely;
        answer = true;
        break;
    case Meaning::OneRoot:
        claim = Verdict::OneRoot;
        break;
    case Meaning::TwoRoots:
        claim = Verdict::TwoRoots;
        break;
    case Meaning::Coprime:
        // In a НСД task the word is itself the answer when the result is 1, so it is recorded as a
        // right value.
        if (task.task == Task::Gcd && task.TaskResult() && *task.TaskResult() == Value(Real(1))) {
            established.answer.fromValue = AnswerVerdict::Right;
            return {};
        }
        // НСК's working names the numbers coprime on the way, from their НСД;
        // the answer is НСК.
        if (task.task == Task::Lcm) {
            // The step may be absent, hence the null test. For НСК(4; 9) the divisor is 1 and the
            // remark is right, but nothing is recorded, since the task's answer is still to come.
            const Step* gcd = task.solution.step(StepKind::GreatestDivisor);
            if (gcd != nullptr && WideOf(gcd->value) == 1) {
                return {};
            }
        }
        return {LineMark::Wrong, Mistake::ValueWrong, "ці числа не взаємно прості"};
    case Meaning::HalfDiscriminantOff:
    case Meaning::VietaOff:
    case Meaning::FactoringOff:
    case Meaning::BracketsOff:
    case Meaning::SquareRootOff:
        if (MethodOff(task, meaning)) {
            return {};
        }
        return {LineMark::Wrong, Mistake::ValueWrong, "цей спосіб тут застосовний"};
    default:
        return {};
    }
    Verdict actual = task.solution.verdict;
    // A verdict of one root with two values in Roots() is counted as two roots. A system is left
    // out because its two values are the x and y of a single solution.
    if (actual == Verdict::OneRoot && task.values.Roots().size() == 2 && !task.values.IsSystem()) {
        actual = Verdict::TwoRoots;
    }
    // `claim` holds a value here: the cases that do not set it have all returned from the switch.
    const bool right = *claim == actual;
    if (answer) {
        established.answer.answerLine = right ? AnswerVerdict::Right : AnswerVerdict::Wrong;
    }
    if (right) {
        return {};
    }
    return {LineMark::Wrong, Mistake::CountWrong, RemarkOf(Mistake::CountWrong)};
}

namespace {

Found NotTheSolution() {
    return {LineMark::Wrong, Mistake::ValueWrong, "відповідь не збігається з розв’язком"};
}

Found NamedMistake(Mistake mistake) {
    return {LineMark::Wrong, mistake, RemarkOf(mistake)};
}

// Roots rounded: x₁ ≈ 0,38; x₂ ≈ 2,62. Nothing when the answer is not all
// rounded.
std::optional<Found> RoundedAnswer(const TaskContext& task, const Tree& tree, Index node) {
    std::vector<Index> chains;
    // Gathers the chains from nested lists and "and" nodes. Nodes of other kinds are passed over,
    // so they neither help nor prevent a rounded answer.
    const std::function<void(Index)> collect = [&](Index at) {
        if (tree[at].kind == Kind::List || tree[at].kind == Kind::And) {
            for (const Index child : tree.Children(at)) {
                collect(child);
            }
        } else if (tree[at].kind == Kind::Chain) {
            chains.push_back(at);
        }
    };
    collect(node);
    // The last link of each chain must be ≈, since the value after it is the one given as the
    // answer. The test for no chains is needed because all_of is true for an empty range.
    const bool rounded = !chains.empty() && std::all_of(chains.begin(), chains.end(), [&](Index c) {
        return tree.Links(c).back() == Link::Approximately;
    });
    if (!rounded || !task.HasRoots()) {
        return std::nullopt;
    }
    // The match is checked both ways: each chain must round some root, and each root must be
    // rounded by some chain. With roots near 0.38 and 2.62, "x₁ ≈ 0.38" alone leaves the second
    // uncovered and "x₂ ≈ 2.7" matches neither, so both answers are marked as wrongly rounded.
    std::vector<bool> covered(task.values.Roots().size(), false);
    bool each = true;
    for (const Index c : chains) {
        bool any = false;
        for (std::size_t r = 0; r < covered.size(); ++r) {
            if (RoundsTo(task.values.Roots()[r], tree, tree.Children(c).back())) {
                covered[r] = any = true;
            }
        }
        each = each && any;
    }
    const bool all = each && std::all_of(covered.begin(), covered.end(), [](bool b) { return b; });
    return all ? Found{}
               : Found{LineMark::Wrong, Mistake::RoundingWrong,
                       "у відповіді корені заокруглено неправильно"};
}

// A system's solution given as a point or as x and y.
Found PointAnswer(const TaskContext& task, const Established& established, const Tree& tree,
                  Index node, bool named, const std::vector<Value>& given) {
    // For a system Roots() holds x and then y, so positions matter here. The caller has checked
    // HasRoots() before these are indexed.
    const std::vector<Value>& want = task.values.Roots();
    if (given.size() == 2 && given[0] == want[0] && given[1] == want[1]) {
        return {};
    }
    // "Прямі перетинаються в точці (−1.25E−92; 1.25)": the point as the
    // working shows it, each coordinate exact or to its 15 significant digits.
    const auto shown = [&](std::size_t i) {
        return given[i] == want[i] || ShownAs(want[i], tree, tree.Children(node)[i]);
    };
    // The sizes are tested before `shown` runs, because it uses the same index in the given
    // values, the solution and the node's children.
    if (given.size() == 2 && tree[node].kind == Kind::Point && tree.Children(node).size() == 2 &&
        shown(0) && shown(1)) {
        return {};
    }
    // A point that follows from an earlier wrong step is reported as its consequence. This stands
    // before the swap test, so a point that fits both gets this remark.
    if (given.size() == 2 && established.wrongPoints.Has({given[0], given[1]})) {
        return NamedMistake(Mistake::FromWrongStep);
    }
    // For the solution (2; 1) the answer (1; 2) comes here. A bare point gets a remark about its
    // coordinates, and the other forms the general one for a swapped answer.
    if (given.size() == 2 && given[0] == want[1] && given[1] == want[0]) {
        if (!named && tree[node].kind == Kind::Point) {
            return {LineMark::Wrong, Mistake::DeterminantsSwapped, "x і y переставлено"};
        }
        return NamedMistake(Mistake::AnswerSwapped);
    }
    return NotTheSolution();
}

// The roots an answer gives, against the equation's.
Found RootsAnswer(const TaskContext& task, const Established& established, const Tree& tree,
                  Index node, const std::vector<Value>& given) {
    const std::vector<Value>& want = task.values.Roots();
    // Repeated values are dropped first, so the answer "2; 2" is compared as the single root 2.
    std::vector<Value> distinct;
    for (const Value& v : given) {
        if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) {
            distinct.push_back(v);
        }
    }
    if (SameValues(distinct, want)) {
        // Correct values with a fraction not in lowest terms stay right and only carry a note.
        // Both the node and its direct children are looked at, since the answer may be one value
        // or a list.
        bool unreduced = NotInLowestTerms(tree, node);
        for (const Index child : tree.Children(node)) {
            unreduced = unreduced || NotInLowestTerms(tree, child);
        }
        return unreduced
                   ? Found{LineMark::Right, Mistake::NotReduced, RemarkOf(Mistake::NotReduced)}
                   : Found{};
    }
    const auto isRoot = [&](const Value& v) {
        return std::find(want.begin(), want.end(), v) != want.end();
    };
    const auto isWrongRoot = [&](const Value& v) { return established.wrongRoots.Has(v); };
    // At least one value must come from an earlier wrong step and the rest may be true roots. A
    // value that is neither leaves the answer to the tests below.
    if (std::any_of(distinct.begin(), distinct.end(), isWrongRoot) &&
        std::all_of(distinct.begin(), distinct.end(),
                    [&](const Value& v) { return isWrongRoot(v) || isRoot(v); })) {
        return NamedMistake(Mistake::FromWrongStep);
    }
    std::vector<Value> negated;
    negated.reserve(want.size());
    for (const Value& v : want) {
        negated.push_back(-v);
    }
    // Roots 2 and 3 given as −2 and −3 are a mistake of signs. The exact match has to be tried
    // earlier, because roots such as 2 and −2 give the same set when negated.
    if (SameValues(distinct, negated)) {
        return NamedMistake(Mistake::RootSigns);
    }
    // The full set was accepted above, so an answer made only of true roots must lack one.
    if (std::all_of(distinct.begin(), distinct.end(), isRoot)) {
        return NamedMistake(Mistake::RootMissing);
    }
    // With roots 2 and 3, the answer "2; 5" has one true root and is reported as having an extra
    // one. If no value is a root, the general remark follows.
    if (std::any_of(distinct.begin(), distinct.end(), isRoot)) {
        return NamedMistake(Mistake::RootExtra);
    }
    return NotTheSolution();
}

// A point whose coordinates are not each one number: what stands in the way.
Found PointNotRead(const TaskContext& task, const Tree& tree, Index point, std::string_view text) {
    // The coordinates are taken in order and the first obstacle decides the remark. Unknowns are
    // looked for before evaluating, so that (x; 2) is marked incomplete and not as using something
    // outside the task.
    for (const Index coordinate : tree.Children(point)) {
        if (HasUnknowns(tree, coordinate)) {
            // (x; 2): not yet a solution, nor a wrong one.
            return {LineMark::Incomplete, Mistake::NothingStated,
                    "запишіть, чому дорівнює " + PupilText(tree, coordinate, text)};
        }
        const Evaluated value = Evaluate(tree, coordinate, task.Plain());
        if (value.trouble == Trouble::Unbound) {
            return {LineMark::Unreadable, Mistake::NotInTask,
                    "у цьому завданні немає «" + PupilText(tree, value.at, text) + "»"};
        }
        if (value.trouble == Trouble::DivisionByZero || value.trouble == Trouble::NegativeRoot) {
            return {LineMark::Wrong, Mistake::NoValue, NoValueRemark(tree, value.at, text)};
        }
        if (value.trouble == Trouble::TooLarge) {
            return {LineMark::Unreadable, Mistake::LineTooLong, RemarkOf(Mistake::LineTooLong)};
        }
        // A coordinate has to give exactly one value; several are as unusable as none.
        if (!value.Ok() || value.values.size() != 1) {
            return {LineMark::Unreadable, Mistake::NotRead,
                    UnreadRemark(PupilText(tree, coordinate, text))};
        }
    }
    // Reached when each coordinate has one value by itself and the point was still not taken as an
    // answer, so the remark quotes the whole point.
    return {LineMark::Unreadable, Mistake::NotRead, UnreadRemark(PupilText(tree, point, text))};
}

} // namespace

// Tries the forms of an answer from the most particular to the general: a phrase, "any number",
// rounded roots, and then exact values compared as a system's point or as roots. What gives no
// roots and is not a point goes to the caller's `item`. `named` chooses where the outcome is
// recorded: `answerLine` for a named answer, `fromRoots` otherwise.
Found JudgeAnswer(const TaskContext& task, Established& established, const Tree& tree, Index node,
                  std::string_view text, bool named, const ItemJudge& item) {
    const expression::Node& n = tree[node];
    if (n.kind == Kind::Phrase) {
        return JudgePhrase(task, established, tree, node);
    }
    AnswerSoFar& answer = established.answer;
    if (n.kind == Kind::Word && WordMeaning(n) == Meaning::AnyNumber) {
        const bool right = task.solution.verdict == Verdict::Infinitely;
        answer.answerLine = right ? AnswerVerdict::Right : AnswerVerdict::Wrong;
        return right ? Found{} : NamedMistake(Mistake::CountWrong);
    }
    std::optional<std::vector<Value>> roots;
    {
        // AnswerRoots reads from the root; read from the node.
        Tree copy = tree;
        // Only the copy's root moves, as the caller's tree is const and must keep its own. Node
        // indices mean the same in both trees.
        copy.root = node;
        roots = AnswerRoots(copy, task.values);
    }
    const auto verdictOf = [&](const Found& found) {
        // Any mark other than Right is recorded as a wrong answer, while a right one with a note,
        // such as an unreduced fraction, is recorded as right.
        const AnswerVerdict verdict =
            found.mark == LineMark::Right ? AnswerVerdict::Right : AnswerVerdict::Wrong;
        (named ? answer.answerLine : answer.fromRoots) = verdict;
        return found;
    };
    // Rounded roots are judged before the exact comparison, which would reject 0.38 for an
    // irrational root.
    if (auto rounded = RoundedAnswer(task, tree, node)) {
        return verdictOf(*rounded);
    }
    // A point that could not be read returns without `verdictOf`, so it leaves the recorded answer
    // as it was.
    if (!roots && n.kind == Kind::Point) {
        return PointNotRead(task, tree, node, text);
    }
    if (!roots) {
        return item(node);
    }
    // Values were given for a task that has no roots to compare with, so the mistake is in their
    // number. The comparisons below rely on this test.
    if (!task.HasRoots()) {
        return verdictOf(NamedMistake(Mistake::CountWrong));
    }
    if (task.values.IsSystem()) {
        return verdictOf(PointAnswer(task, established, tree, node, named, *roots));
    }
    return verdictOf(RootsAnswer(task, established, tree, node, *roots));
}

// Recognises a system's solution written without being named as the answer, hence `named` is false
// in each call of JudgeAnswer here. Nothing is returned when the line has another form, which
// leaves it to the caller.
std::optional<Found> JudgeSolutionGiven(const TaskContext& task, Established& established,
                                        const Tree& tree, Index node, std::string_view text,
                                        const ItemJudge& item) {
    if (task.task != Task::System) {
        return std::nullopt;
    }
    const expression::Node& n = tree[node];
    if (n.kind == Kind::Point) {
        return JudgeAnswer(task, established, tree, node, text, false, item);
    }
    if (n.kind == Kind::Chain) {
        // (x; y) = (2; 1), or ≈ the solution rounded.
        const auto operands = tree.Children(node);
        const Index last = operands.back();
        // The chain must start and end with a point, and the last must be free of unknowns, so
        // "(2; 1) = (x; y)" is not taken here.
        if (tree[operands[0]].kind != Kind::Point || tree[last].kind != Kind::Point ||
            HasUnknowns(tree, last)) {
            return std::nullopt;
        }
        if (tree.Links(node).back() == Link::Approximately && task.HasRoots()) {
            // Each coordinate rounded, or exact: "(−2283945061731/6283825;
            // 4567893758125.42)".
            const auto parts = tree.Children(last);
            const auto given = [&](const Value& root, Index part) {
                if (RoundsTo(root, tree, part)) {
                    return true;
                }
                const Evaluated value = Evaluate(tree, part, task.Plain());
                return value.Ok() && value.values.size() == 1 && value.values[0] == root;
            };
            const bool rounds = parts.size() == 2 && given(task.values.Roots()[0], parts[0]) &&
                                given(task.values.Roots()[1], parts[1]);
            // This branch does not pass through JudgeAnswer, so it records the outcome itself.
            established.answer.fromRoots = rounds ? AnswerVerdict::Right : AnswerVerdict::Wrong;
            return rounds ? Found{}
                          : Found{LineMark::Wrong, Mistake::RoundingWrong,
                                  RoundingRemark(tree, last, text)};
        }
        return JudgeAnswer(task, established, tree, last, text, false, item);
    }
    if (n.kind == Kind::List && tree.Children(node).size() == 2) {
        // x = 1, y = 2: the solution given as its values.
        const auto items = tree.Children(node);
        // Accepts an entry of two operands with the bare unknown `letter` on the left and no
        // unknowns on the right. The node's `first` holds the letter's code. As x is asked of the
        // first item and y of the second, "y = 2, x = 1" is not matched.
        const auto value = [&](Index entry, char letter) {
            if (tree[entry].kind != Kind::Chain || tree.Children(entry).size() != 2) {
                return false;
            }
            const Index unknown = tree.Children(entry)[0];
            return tree[unknown].kind == Kind::Unknown &&
                   tree[unknown].first == static_cast<Index>(letter) &&
                   !HasUnknowns(tree, tree.Children(entry)[1]);
        };
        if (value(items[0], 'x') && value(items[1], 'y')) {
            return JudgeAnswer(task, established, tree, node, text, false, item);
        }
    }
    return std::nullopt;
}

// Tells whether the node gives points used for drawing or checking a line, such as x = 0, y = 5
// for x + y = 5, which must not be taken for a wrong answer. True needs every point to be read, to
// differ from the solution and to lie on a line already established.
bool PointsOfALine(const TaskContext& task, const Established& established, const Tree& tree,
                   Index node) {
    // Applies only while no wrong roots, points or values are recorded and something is known
    // beyond the task's own equations. Exactly one solution is needed, as it is indexed below.
    if (task.task != Task::System || task.values.Solutions().size() != 1 ||
        !established.wrongRoots.Empty() || !established.wrongPoints.Empty() ||
        !established.wrongValues.Empty() || established.known.size() <= established.taskEquations) {
        return false;
    }
    const Polynomial& latest = established.known.back().moved;
    // Outside the graphical method, the latest known equation must be of the first degree in both
    // x and y.
    const bool expressed = latest.Has('x') && latest.Has('y') && latest.Degree() == 1;
    if (established.method != Method::Graphical && !expressed) {
        return false;
    }
    // The points, each its x and y.
    std::vector<std::pair<Index, Index>> points;
    // Takes a bare point, or a chain of two whose right side is a point and whose left side is one
    // too, like (x; y) = (0; 5). A pair may be stored before false is returned, which does no harm
    // because the caller then gives up.
    const auto add = [&](Index at) {
        const expression::Node& n = tree[at];
        const auto children = tree.Children(at);
        if (n.kind == Kind::Point) {
            points.emplace_back(children[0], children[1]);
            return true;
        }
        if (n.kind == Kind::Chain && children.size() == 2 &&
            tree[children[1]].kind == Kind::Point) {
            const auto parts = tree.Children(children[1]);
            points.emplace_back(parts[0], parts[1]);
            return tree[children[0]].kind == Kind::Point;
        }
        return false;
    };
    const expression::Node& n = tree[node];
    const auto children = tree.Children(node);
    if (n.kind == Kind::List && children.size() == 2 && tree[children[0]].kind == Kind::Chain &&
        tree[children[1]].kind == Kind::Chain) {
        // x = 0, y = 5
        const auto x = tree.Children(children[0]);
        const auto y = tree.Children(children[1]);
        if (x.size() == 2 && y.size() == 2 && tree[x[0]].kind == Kind::Unknown &&
            tree[x[0]].first == 'x' && tree[y[0]].kind == Kind::Unknown &&
            tree[y[0]].first == 'y') {
            points.emplace_back(x[1], y[1]);
        }
    } else if (n.kind == Kind::List) {
        for (const Index child : children) {
            if (!add(child)) {
                return false;
            }
        }
    } else if (!add(node)) {
        return false;
    }
    // Two chains that are not x = … and then y = … leave the list empty and end here.
    if (points.empty()) {
        return false;
    }
    const Assignment& solution = task.values.Solutions()[0];
    for (const auto& [xNode, yNode] : points) {
        if (HasUnknowns(tree, xNode) || HasUnknowns(tree, yNode)) {
            return false;
        }
        const Evaluated x = Evaluate(tree, xNode, task.Plain());
        const Evaluated y = Evaluate(tree, yNode, task.Plain());
        if (!x.Ok() || !y.Ok() || x.values.size() != 1 || y.values.size() != 1) {
            return false;
        }
        // Both coordinates must agree for the point to be the solution; sharing only x or only y
        // with it is no obstacle.
        if (solution.x && solution.y && *solution.x == x.values[0] && *solution.y == y.values[0]) {
            return false; // the solution itself: the answer
        }
        if (solution.x && solution.y &&
            (*solution.x == x.values[0] || ShownAs(*solution.x, tree, xNode)) &&
            (*solution.y == y.values[0] || ShownAs(*solution.y, tree, yNode))) {
            return false; // the solution as the working shows it
        }
        // A point lies on a line when the equation, moved to one side, is zero there: x + y − 5 is
        // 0 at (0; 5) but not at (1; 3). Equations in one unknown do not count, and different
        // points may lie on different lines. One point off every line makes the whole result
        // false.
        const bool onALine =
            std::any_of(established.known.begin(), established.known.end(), [&](const Known& k) {
                return k.moved.Has('x') && k.moved.Has('y') &&
                       k.moved.At(x.values[0], y.values[0]).IsZero();
            });
        if (!onALine) {
            return false;
        }
    }
    return true;
}

} // namespace core::inline check
