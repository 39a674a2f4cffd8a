// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/unknowns_line.h"

#include "core/check/line.h"
#include "core/check/line_parts.h"

#include <algorithm>

namespace core::inline check {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Tree;

// Judges one line that has unknowns in it against the task and against what the earlier lines
// established. Judge runs the whole course: it turns away what cannot be read, accepts what
// follows from known equations or holds for the roots, and passes the rest through a row of
// recognisers that name the mistake, the more telling ones first. The state shared between lines
// is `established_`: accepted equations go in through Establish, wrong ones with their roots and
// points through WrongEquation, so a later line can be told to stem from an earlier mistake. The
// equation and its constants are worked out once, here, with the last frame known before this
// line.
UnknownsLine::UnknownsLine(const TaskContext& task, Established& established, const Tree& tree,
                           Index node, std::string_view text)
    : task_(task), established_(established), tree_(tree), node_(node), text_(text),
      constants_(task.Bound(established.LastFrame(), nullptr, 0)),
      equation_(EquationOrRounded(tree, node, constants_)),
      operands_(tree[node].kind == Kind::Chain ? tree.Children(node) : std::span<const Index>()) {}

// "x₁ = 6 : 2 = 3" is such a chain, "x = y + 1" is not. Only the two ends are looked at; the size
// test comes first because back() needs an operand.
bool UnknownsLine::RootChain() const {
    return operands_.size() >= 2 && tree_[operands_[0]].kind == Kind::Unknown &&
           !HasUnknowns(tree_, operands_.back());
}

std::optional<Found> UnknownsLine::Unread() const {
    // Link o joins operand o − 1 to operand o, hence the start at 1.
    for (std::size_t o = 1; o < operands_.size(); ++o) {
        const Link link = tree_.Links(node_)[o];
        const bool inequality = link == Link::Less || link == Link::Greater ||
                                link == Link::LessOrEqual || link == Link::GreaterOrEqual;
        // "x > 3" is not read, while "3 < 5" and "x < y" go on to the later checks. The remark
        // quotes the text from the side that has the unknown.
        if (inequality &&
            HasUnknowns(tree_, operands_[o]) != HasUnknowns(tree_, operands_[o - 1])) {
            const Index unread = HasUnknowns(tree_, operands_[o]) ? operands_[o] : operands_[o - 1];
            return Found{LineMark::Unreadable, Mistake::NotRead,
                         UnreadRemark(text_.substr(tree_[unread].begin))};
        }
    }
    return std::nullopt;
}

std::optional<Found> UnknownsLine::NotFromTask() const {
    if (!equation_ || task_.task == Task::System || established_.known.empty()) {
        return std::nullopt;
    }
    // The sides are kept as separate terms, so they are summed before they can be compared.
    Polynomial left, right;
    for (const Polynomial& term : equation_->left) {
        left += term;
    }
    for (const Polynomial& term : equation_->right) {
        right += term;
    }
    // With x² − 5x + 6 = 0 known first, "x² − 5x + 6 = x" is caught here: the left side is the
    // whole of that equation, yet the right is neither a constant nor the same polynomial. Judge
    // asks this before Follows, so such a line is not established.
    if (left == established_.known[0].moved && !right.IsConstant() && !(left == right)) {
        return Found{LineMark::Wrong, Mistake::EqualityFails, "ця рівність не випливає з умови"};
    }
    return std::nullopt;
}

bool UnknownsLine::Follows() {
    if (!equation_) {
        return false;
    }
    const Polynomial moved = equation_->Moved();
    // Nothing is changed until the line is known to follow, so after `false` Judge can go on with
    // the state as it was.
    if (!established_.Follows(task_, moved)) {
        return false;
    }
    if (task_.HasRoots()) {
        // The line is already accepted; JudgeLine is asked only for its flags, which tell how the
        // next lines are to be read.
        const JudgedLine flags = JudgeLine(tree_, node_, text_, task_.values, established_.split);
        if (flags.finding == LineFinding::Holds) {
            established_.split = flags.splits || flags.factored || !flags.whole;
        }
    }
    // A quadratic in x alone also becomes a frame: 2x² − 10x + 12 = 0 gives a = 2, b = −10, c =
    // 12. `constants_` was bound earlier, so the letters take these values from the next line on.
    established_.Establish(*equation_);
    if ((task_.task == Task::Quadratic || task_.task == Task::IncompleteQuadratic) &&
        moved.Degree() == 2 && !moved.Has('y')) {
        established_.AddFrame(
            {moved.Coefficient(2, 0), moved.Coefficient(1, 0), moved.Coefficient(0, 0)});
    }
    established_.multiplier.reset();
    return true;
}

// Tells a consequence of an earlier mistake from a new one, in three ways: the equation itself was
// recorded as wrong, its only root was, or it passes through a wrong point of a system.
std::optional<Found> UnknownsLine::FromWrong() const {
    if (!equation_) {
        return std::nullopt;
    }
    const Found from{LineMark::Wrong, Mistake::FromWrongStep, RemarkOf(Mistake::FromWrongStep)};
    const Polynomial moved = equation_->Moved();
    if (established_.wrong.Has(moved)) {
        return from;
    }
    // After a wrong root 4 has been recorded, "2x = 8" is known by its root, though its equation
    // was not met before.
    if (!moved.Has('y') && moved.Degree() == 1) {
        const auto roots = RootsOf(moved);
        if (roots && roots->size() == 1 && established_.wrongRoots.Has((*roots)[0])) {
            return from;
        }
    }
    if (task_.task == Task::System) {
        for (const auto& [x, y] : established_.recentWrongPoints) {
            // A line through the point satisfies it: with the wrong point (2, 3), x + y − 5 comes
            // to 0.
            if (moved.At(x, y).IsZero()) {
                return from;
            }
        }
    }
    return std::nullopt;
}

// Gives the verdict and also remembers the mistake: the equation, its roots and, for a system, the
// points it leads to are what FromWrong later looks for. A line that is no equation gets the
// verdict only and leaves no trace.
Found UnknownsLine::WrongEquation(Mistake mistake, std::string remark) {
    if (!equation_) {
        return {LineMark::Wrong, mistake, std::move(remark)};
    }
    const Polynomial moved = equation_->Moved();
    established_.Wrong(*equation_);
    if (!moved.Has('y')) {
        if (const auto roots = RootsOf(moved)) {
            for (const Value& root : *roots) {
                established_.wrongRoots.Add(root);
            }
        }
    }
    if (task_.task == Task::System && established_.known.size() >= 2) {
        // The pupil's system: the wrong equation with the task's other.
        for (std::size_t other = 0; other < 2; ++other) {
            const Polynomial& o = established_.known[other].moved;
            // The polynomials have everything on one side, so the constant changes sign to give
            // a·x + b·y = c. For x + y = 5 and x − y = 1, d = −2, x = −6 : −2 = 3 and y = −4 : −2
            // = 2.
            const Value a1 = moved.Coefficient(1, 0), b1 = moved.Coefficient(0, 1),
                        c1 = -moved.Coefficient(0, 0);
            const Value a2 = o.Coefficient(1, 0), b2 = o.Coefficient(0, 1),
                        c2 = -o.Coefficient(0, 0);
            const Value d = a1 * b2 - a2 * b1;
            const auto x = Quotient(c1 * b2 - c2 * b1, d);
            const auto y = Quotient(a1 * c2 - a2 * c1, d);
            // Both quotients must exist; a pair of equations without a single common point gives
            // no wrong point.
            if (x && y && !(moved.IsConstant())) {
                const Assignment& at =
                    task_.values.Solutions().empty() ? Assignment{} : task_.values.Solutions()[0];
                // The true solution is left out: a wrong equation can still pass through it, and
                // recording it would make FromWrong blame lines that pass through the right point.
                if (!(at.x && *at.x == *x && at.y && *at.y == *y)) {
                    established_.WrongPoint(*x, *y);
                }
            }
        }
    }
    return {LineMark::Wrong, mistake, std::move(remark)};
}

// Looks for a known equation from which one recognised mistake leads to this line, among those
// with indices in [from, to). `from` must not exceed `to`, since the difference is unsigned.
std::optional<Found> UnknownsLine::FromEquations(std::size_t from, std::size_t to) {
    if (!equation_) {
        return std::nullopt;
    }
    const auto follows = [this](const Polynomial& p) { return established_.Follows(task_, p); };
    // The newest equation is tried first, as many back as kRecentEquations allows: if that were 4,
    // the range 2 to 10 would be searched as 9, 8, 7, 6.
    const std::size_t earliest = to - std::min(to - from, kRecentEquations);
    for (std::size_t k = to; k-- > earliest;) {
        const Mistake mistake = MistakeOfEquation(*equation_, established_.known[k].equation,
                                                  established_.multiplier, follows);
        if (mistake != Mistake::None) {
            // Dropped only after MistakeOfEquation has used it, so the multiplier does not carry
            // over to the next equation.
            established_.multiplier.reset();
            return WrongEquation(mistake, ValueRemarkOf(mistake));
        }
    }
    return std::nullopt;
}

std::optional<Found> UnknownsLine::FromTaskEquations() {
    // The task's equations stand first in `known`; the smaller count keeps the range inside the
    // vector.
    return FromEquations(0, std::min(established_.taskEquations, established_.known.size()));
}

// Puts the blame on the end of a chain that had already reached a root: with the root 1.5, "x = 3
// : 2 = 1.6" is a wrong equality at 1.6, not a wrong way of solving. It does not test the last
// operand itself, so it is asked only once the line is known to fail.
std::optional<Found> UnknownsLine::ExactThenWrong() const {
    const Lookup plain = task_.Plain();
    const auto links = tree_.Links(node_);
    const std::vector<Value>& roots = task_.values.Roots();
    // The middle operands only: the first is the unknown and the last is the one to be blamed.
    for (std::size_t o = 1; o + 1 < operands_.size(); ++o) {
        const Evaluated exact = Evaluate(tree_, operands_[o], plain);
        if (!exact.Ok() || exact.values.size() != 1 ||
            std::find(roots.begin(), roots.end(), exact.values[0]) == roots.end()) {
            continue;
        }
        const Index last = operands_.back();
        if (links.back() == Link::Approximately) {
            return Found{LineMark::Wrong, Mistake::RoundingWrong,
                         RoundingRemark(tree_, last, text_)};
        }
        return Found{LineMark::Wrong, Mistake::EqualityFails,
                     Unequal(tree_, operands_[o], last, text_)};
    }
    return std::nullopt;
}

namespace {

// x₁ + x₂ or x₁·x₂ as written: Kind::Sum or Kind::Product of x₁ and x₂.
bool VietaSide(const Tree& tree, Index node, Kind kind) {
    // Either order of the two will do, but nothing more may stand beside them: x₁ + x₂ + 1 is
    // refused.
    const auto children = tree.Children(node);
    if (tree[node].kind != kind || children.size() != 2) {
        return false;
    }
    const auto root = [&](Index child, std::uint8_t index) {
        return tree[child].kind == Kind::Unknown && tree[child].first == 'x' &&
               tree[child].detail == index;
    };
    return (root(children[0], 1) && root(children[1], 2)) ||
           (root(children[0], 2) && root(children[1], 1));
}

} // namespace

// Compares the number on the right with the true sum or product of the roots. It needs two
// separate roots in the task's values and one constant value on the right.
std::optional<Found> UnknownsLine::VietaSign() const {
    const std::vector<Value>& roots = task_.values.Roots();
    if (operands_.size() != 2 || HasUnknowns(tree_, operands_[1]) || roots.size() != 2) {
        return std::nullopt;
    }
    const Index left = operands_[0];
    const bool product = VietaSide(tree_, left, Kind::Product);
    if (tree_[left].kind != Kind::Sum && !product) {
        return std::nullopt;
    }
    const Evaluated side = Evaluate(tree_, operands_[1], task_.Plain());
    if (!side.Ok() || side.values.size() != 1) {
        return std::nullopt;
    }
    const Value& value = side.values[0];
    const Value both = product ? roots[0] * roots[1] : roots[0] + roots[1];
    // For roots 2 and 3, "x₁ + x₂ = −5" and "x₁·x₂ = −6" have the sign turned. A zero sum or
    // product has no sign to lose and would match its own opposite.
    if (!both.IsZero() && value == -both) {
        const Mistake mistake = product ? Mistake::VietaProductSign : Mistake::VietaSign;
        return Found{LineMark::Wrong, mistake, RemarkOf(mistake)};
    }
    // The task's −b or c, where a ≠ 1.
    const auto& k = task_.reals;
    // For 2x² − 10x + 12 = 0 the roots 2 and 3 add up to 5, so "x₁ + x₂ = 10" is −b not divided by
    // a, and "x₁·x₂ = 12" is c likewise. The sign is tested first: with a = −1 the undivided value
    // is also the opposite one and counts as a sign mistake.
    if (task_.task == Task::Quadratic && k.size() == 3 && k[0] != 1 && k[0] != 0 &&
        (product || VietaSide(tree_, left, Kind::Sum)) &&
        value == Value(product ? Real(k[2]) : Real(-k[1]))) {
        return Found{LineMark::Wrong, Mistake::VietaNotReduced, RemarkOf(Mistake::VietaNotReduced)};
    }
    return std::nullopt;
}

bool UnknownsLine::NegativeRootForgotten() const {
    const std::vector<Value>& roots = task_.values.Roots();
    // Only roots that are opposite to each other qualify, as 3 and −3 from x² = 9.
    if (!RootChain() || roots.size() != 2 || !(roots[0] == -roots[1])) {
        return false;
    }
    const Evaluated value = Evaluate(tree_, operands_.back(), task_.Plain());
    // "x = 3" names one of the pair; "x = ±3" has two values and is not meant here.
    return value.Ok() && value.values.size() == 1 && !value.values[0].IsZero() &&
           std::find(roots.begin(), roots.end(), value.values[0]) != roots.end();
}

std::optional<Found> UnknownsLine::NegativeUnderRoot() const {
    const auto& k = task_.reals;
    // After a wrong line the values follow from it instead.
    if (!RootChain() || task_.HasRoots() || task_.task != Task::Quadratic || k.size() != 3 ||
        k[1] != 0 || k[0] == 0 || k[2] == 0 || !established_.wrongRoots.Empty() ||
        established_.pupilD) {
        return std::nullopt;
    }
    // x² = −c : a < 0: the pupil's values square to c : a.
    const Value square = Value(Real(k[2] / k[0]));
    const Evaluated value = Evaluate(tree_, operands_.back(), task_.Plain());
    // An empty set would pass the loop below without one value having been tested.
    if (!value.Ok() || value.values.empty()) {
        return std::nullopt;
    }
    for (const Value& root : value.values) {
        // For x² + 9 = 0 the square is 9, so "x = 3" and "x = ±3" both match; a single value with
        // another square refuses the whole line.
        if (!(root * root == square)) {
            return std::nullopt;
        }
    }
    return Found{LineMark::Wrong, Mistake::NegativeUnderRoot, RemarkOf(Mistake::NegativeUnderRoot)};
}

std::optional<Found> UnknownsLine::FactorRootSign() {
    const Method method = established_.method;
    // Only for branches read off a product: (x − 2)(x + 3) = 0 has the roots 2 and −3, and the
    // mistake is to write "x = −2 or x = 3".
    if (tree_[node_].kind != Kind::Or || !task_.HasRoots() ||
        (method != Method::Factoring && method != Method::Brackets)) {
        return std::nullopt;
    }
    const std::vector<Value>& roots = task_.values.Roots();
    const auto isRoot = [&](const Value& v) {
        return std::find(roots.begin(), roots.end(), v) != roots.end();
    };
    std::vector<Value> turned;
    for (const Index branch : tree_.Children(node_)) {
        const auto parts = tree_.Children(branch);
        // A branch has to be exactly an unknown and one constant; one of another form leaves the
        // line to the later recognisers.
        if (tree_[branch].kind != Kind::Chain || parts.size() != 2 ||
            tree_[parts[0]].kind != Kind::Unknown || HasUnknowns(tree_, parts[1])) {
            return std::nullopt;
        }
        const Evaluated value = Evaluate(tree_, parts[1], task_.Plain());
        if (!value.Ok() || value.values.size() != 1) {
            return std::nullopt;
        }
        const Value& v = value.values[0];
        // A value that is itself a root is right even if its opposite is one too, so with roots 3
        // and −3 no branch counts as turned. A value that is neither a root nor the opposite of
        // one rules this mistake out.
        if (!isRoot(v)) {
            if (v.IsZero() || !isRoot(-v)) {
                return std::nullopt;
            }
            turned.push_back(v);
        }
    }
    if (turned.empty()) {
        return std::nullopt;
    }
    // Recorded only after every branch has fitted, so a line refused above leaves no wrong roots
    // behind.
    for (const Value& v : turned) {
        established_.wrongRoots.Add(v);
    }
    return Found{LineMark::Wrong, Mistake::FactorRootSign, RemarkOf(Mistake::FactorRootSign)};
}

// Catches an identity reached by putting an expression back into the equation it came from: y = 5
// − x put into x + y = 5 gives x + 5 − x = 5. The line is true, so its mark stays Right and only
// the remark tells the pupil that it leads nowhere.
std::optional<Found> UnknownsLine::SubstitutedIntoSame() const {
    if (task_.task != Task::System || !equation_ || task_.values.Solutions().size() != 1 ||
        !equation_->Moved().IsZero()) {
        return std::nullopt;
    }
    const auto side = [](const std::vector<Polynomial>& terms) {
        return std::any_of(terms.begin(), terms.end(),
                           [](const Polynomial& term) { return !term.IsConstant(); });
    };
    // At least one written term must hold an unknown; "5 = 5" is also an identity but is not this
    // case. The separate terms are needed, because their sum has lost the x.
    if (!side(equation_->left) && !side(equation_->right)) {
        return std::nullopt;
    }
    return Found{LineMark::Right, Mistake::SubstitutedIntoSame,
                 RemarkOf(Mistake::SubstitutedIntoSame)};
}

// Recognises the elimination of an unknown by the wrong operation. The line has to be of the first
// degree in exactly one unknown; the other is taken as the one the pupil believed gone.
std::optional<Found> UnknownsLine::AddedNotSubtracted() {
    if (task_.task != Task::System || !equation_) {
        return std::nullopt;
    }
    const Polynomial written = equation_->Moved();
    const bool x = written.Has('x');
    const bool y = written.Has('y');
    if (x == y || written.Degree() != 1) {
        return std::nullopt;
    }
    // The unknown the line has dropped.
    const char dropped = x ? 'y' : 'x';
    const auto coefficient = [&](const Polynomial& p) {
        return dropped == 'x' ? p.Coefficient(1, 0) : p.Coefficient(0, 1);
    };
    const std::vector<Known>& known = established_.known;
    // Pairs are made from the last four known equations at most: of six, those with indices 5 down
    // to 2, each with the older ones in that range.
    const std::size_t earliest = known.size() - std::min(known.size(), std::size_t{4});
    for (std::size_t i = known.size(); i-- > earliest;) {
        for (std::size_t j = i; j-- > earliest;) {
            const Polynomial& p = known[i].moved;
            const Polynomial& q = known[j].moved;
            const Value cp = coefficient(p);
            const Value cq = coefficient(q);
            // The wrong operation can be told only where the coefficients are equal or opposite,
            // and neither is zero.
            if (cp.IsZero() || cq.IsZero() || !(cp == cq || cp == -cq)) {
                continue;
            }
            // Equal coefficients are taken away by subtracting; the pupil added.
            const Polynomial made = cp == cq ? p + q : p - q;
            // The unknown does not really cancel, so its term is struck out as the pupil did. From
            // x + y = 5 and 3x + y = 9, adding gives 4x + 2y − 14, and without the y it is 4x −
            // 14: the pupil's "4x = 14". Subtracting would have given 2x = 4.
            const Polynomial left = made - Polynomial::Unknown(dropped) * coefficient(made);
            // Proportional lets the pupil's line be a multiple of this one, so neither a common
            // factor nor the order of subtraction matters.
            if (!left.IsZero() && !left.IsConstant() && Proportional(written, left)) {
                return WrongEquation(Mistake::AddedNotSubtracted,
                                     RemarkOf(Mistake::AddedNotSubtracted));
            }
        }
    }
    return std::nullopt;
}

std::optional<Found> UnknownsLine::RootValue() {
    if (!RootChain()) {
        return std::nullopt;
    }
    // Asked before the test for a single value, since "x = ±3" would not get past it.
    if (auto found = NegativeUnderRoot()) {
        return found;
    }
    const Evaluated value = Evaluate(tree_, operands_.back(), task_.Plain());
    if (!value.Ok() || value.values.size() != 1) {
        return std::nullopt;
    }
    // Without roots a value is a consequence if something wrong came before it or the pupil has a
    // D of their own; otherwise the mistake is claiming a root at all.
    if (!task_.HasRoots() && (!established_.wrongRoots.Empty() || established_.pupilD)) {
        return Found{LineMark::Wrong, Mistake::FromWrongStep, RemarkOf(Mistake::FromWrongStep)};
    }
    if (!task_.HasRoots()) {
        return Found{LineMark::Wrong, Mistake::CountWrong, RemarkOf(Mistake::CountWrong)};
    }
    // The step gathers the claim and what the earlier lines showed of the pupil's way, for
    // MistakeOfValue to find which slip gives this value.
    WrongStep step = task_.StepOf();
    step.unknown = static_cast<char>(tree_[operands_[0]].first);
    step.claimed = value.values[0];
    step.pupilD = established_.pupilD;
    step.method = established_.method;
    step.halfDiscriminant = established_.halfDiscriminant;
    if (task_.task == Task::Linear && task_.values.Roots().size() == 1) {
        step.before = task_.values.Roots()[0];
    }
    Mistake mistake = MistakeOfValue(step);
    // For the value of a root a swapped difference is reported as a lost sign: 3 − 5 in place of 5
    // − 3 gives −2 for 2.
    if (mistake == Mistake::DifferenceSwapped) {
        mistake = Mistake::SignLost;
    }
    if (mistake != Mistake::None) {
        return WrongEquation(mistake, ValueRemarkOf(mistake));
    }
    // Comparing with the task's equations comes after MistakeOfValue, which is why Judge skips
    // that step for root chains.
    if (auto found = FromTaskEquations()) {
        return found;
    }
    return WrongEquation(Mistake::ValueWrong,
                         Unequal(tree_, operands_[0], operands_.back(), text_));
}

Found UnknownsLine::Judge() {
    if (auto unread = Unread()) {
        return *unread;
    }
    if (auto wrong = NotFromTask()) {
        return *wrong;
    }
    // Has to come before Follows, which accepts a line without a remark. Follows is still called,
    // for what it records; its answer is not needed.
    if (auto same = SubstitutedIntoSame()) {
        Follows();
        return *same;
    }
    if (Follows()) {
        return {};
    }
    // "x = 1 : 7 = 1/7 ≈ 0.142": the exact part follows, its rounding not.
    if (!equation_) {
        Index wrong = expression::kNoNode;
        const auto part = ExactPartOf(tree_, node_, constants_, &wrong);
        // The exact part is only tested here, not established: the line as a whole is wrong.
        if (part && wrong != expression::kNoNode && established_.Follows(task_, part->Moved())) {
            return {LineMark::Wrong, Mistake::RoundingWrong, RoundingRemark(tree_, wrong, text_)};
        }
    }
    // An operand that has no value, as in "x = 5 : 0", is named for that before any comparison.
    // The count starts at 1, so the first operand is not looked at.
    for (std::size_t o = 1; o < operands_.size(); ++o) {
        if (HasUnknowns(tree_, operands_[o])) {
            continue;
        }
        const Evaluated part = Evaluate(tree_, operands_[o], task_.Plain());
        if (part.trouble == Trouble::DivisionByZero || part.trouble == Trouble::NegativeRoot) {
            return {LineMark::Wrong, Mistake::NoValue, NoValueRemark(tree_, part.at, text_)};
        }
    }
    JudgedLine judged = JudgeLine(tree_, node_, text_, task_.values, established_.split);
    const bool rootChain = RootChain();
    // Where the task has no roots, an equation or a root that did not follow fails whatever
    // JudgeLine found, so "x = 3" cannot pass as undecided.
    if (!task_.HasRoots() && (equation_ || rootChain)) {
        judged.finding = LineFinding::Fails;
    }
    if (judged.finding == LineFinding::Holds || judged.finding == LineFinding::Undecided) {
        if (judged.unknowns) {
            established_.split = judged.splits || judged.factored || !judged.whole;
        }
        // An undecided line passes without a mistake, but only one that holds may serve as ground
        // for later lines.
        if (equation_ && judged.finding == LineFinding::Holds) {
            established_.Establish(*equation_);
        }
        // Each branch is established by itself, so after "x = 2 or x = 3" a line may go on from
        // one of them.
        if (tree_[node_].kind == Kind::Or && judged.finding == LineFinding::Holds) {
            for (const Index branch : tree_.Children(node_)) {
                if (auto part = EquationOf(tree_, branch, constants_)) {
                    established_.Establish(*part);
                }
            }
        }
        established_.multiplier.reset();
        return {};
    }
    if (judged.finding == LineFinding::LosesRoot) {
        // Later lines are then judged as part of a split, so JudgeLine knows that the roots need
        // not all appear in one line.
        established_.split = true;
        const Mistake mistake =
            NegativeRootForgotten() ? Mistake::NegativeRootForgotten : Mistake::RootLost;
        return {LineMark::Wrong, mistake, RemarkOf(mistake)};
    }
    // Wrong: name the mistake.
    if (auto from = FromWrong()) {
        return *from;
    }
    if (auto found = FactorRootSign()) {
        return *found;
    }
    // The pupil's own lines are tried before the task's equations, since the latest step is the
    // likelier source.
    if (auto found = FromEquations(established_.taskEquations, established_.known.size())) {
        return *found;
    }
    if (auto found = AddedNotSubtracted()) {
        return *found;
    }
    if (rootChain && task_.HasRoots()) {
        if (auto found = ExactThenWrong()) {
            return *found;
        }
    }
    if (!rootChain) {
        if (auto found = FromTaskEquations()) {
            return *found;
        }
    }
    // The comparisons that use the multiplier are over; RootValue may still go back to the task's
    // equations, but without it.
    established_.multiplier.reset();
    if (auto found = VietaSign()) {
        return *found;
    }
    if (auto found = RootValue()) {
        return *found;
    }
    // Reached by lines RootValue gave no verdict on, such as one with several values; where a
    // wrong root is on record they are put down to it.
    if (!task_.HasRoots() && !established_.wrongRoots.Empty() && HasUnknowns(tree_, node_)) {
        return WrongEquation(Mistake::FromWrongStep, RemarkOf(Mistake::FromWrongStep));
    }
    // No mistake could be named. A chain goes through WrongEquation, so that lines built on it are
    // recognised; what is not a chain gets the verdict alone.
    if (operands_.size() >= 2) {
        return WrongEquation(Mistake::EqualityFails, "ця рівність не випливає з умови");
    }
    return {LineMark::Wrong, Mistake::EqualityFails, "ця рівність не випливає з умови"};
}

} // namespace core::inline check
