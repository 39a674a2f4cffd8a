#include "core/check/checker.h"

#include "core/check/relation.h"
#include "core/expression/parser.h"
#include "core/expression/words.h"

#include <algorithm>

namespace core::inline check {

namespace {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Meaning;
using expression::Quantity;
using expression::Tree;

Meaning WordMeaning(const expression::Node& node) {
    return expression::Words()[node.detail].meaning;
}

std::string PupilText(const Tree& tree, Index node, std::string_view text) {
    const expression::Node& n = tree[node];
    std::string_view typed = text.substr(n.begin, n.end - n.begin);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) {
        typed.remove_suffix(1);
    }
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) {
        typed.remove_prefix(1);
    }
    return std::string(typed);
}

// A number written out: 5, −4/6, 1 5/12, 0,(6).
bool WrittenOut(const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    switch (n.kind) {
    case Kind::Number:
    case Kind::Mixed:
        return true;
    case Kind::Negative:
    case Kind::Positive:
        return WrittenOut(tree, tree.Children(node)[0]);
    case Kind::Fraction: {
        const auto children = tree.Children(node);
        return children.size() == 2 && tree[children[0]].kind == Kind::Number &&
               tree[children[1]].kind == Kind::Number;
    }
    default:
        return false;
    }
}

// A fraction typed that is not in lowest terms: 6/9, −4/6.
bool NotInLowestTerms(const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    if (n.kind == Kind::Negative) {
        return NotInLowestTerms(tree, tree.Children(node)[0]);
    }
    if (n.kind != Kind::Fraction || !WrittenOut(tree, node)) {
        return false;
    }
    const auto children = tree.Children(node);
    const auto top = expression::ValueOf(tree, children[0]);
    const auto bottom = expression::ValueOf(tree, children[1]);
    if (!top || !bottom || top->get_den() != 1 || bottom->get_den() != 1) {
        return false;
    }
    mpz_class divisor;
    mpz_gcd(divisor.get_mpz_t(), top->get_num_mpz_t(), bottom->get_num_mpz_t());
    return divisor != 1;
}

bool IsName(const Tree& tree, Index node, Quantity quantity) {
    const expression::Node& n = tree[node];
    return n.kind == Kind::Name && expression::Names()[n.first].quantity == quantity;
}

std::optional<StepKind> QuantityOf(const Tree& tree, Index node, bool& d1) {
    const expression::Node& n = tree[node];
    if (n.kind == Kind::Gcd) {
        return StepKind::GreatestDivisor;
    }
    if (n.kind == Kind::Lcm) {
        return StepKind::LeastMultiple;
    }
    if (n.kind == Kind::Root && IsName(tree, tree.Children(node)[0], Quantity::Discriminant)) {
        return StepKind::DiscriminantRoot;
    }
    if (n.kind != Kind::Name) {
        return std::nullopt;
    }
    switch (expression::Names()[n.first].quantity) {
    case Quantity::Discriminant:
        d1 = n.detail == 1;
        return StepKind::Discriminant;
    case Quantity::Determinant:
        return n.detail == 1   ? StepKind::FirstDeterminant
               : n.detail == 2 ? StepKind::SecondDeterminant
                               : StepKind::Determinant;
    case Quantity::DeterminantX:
        return StepKind::FirstDeterminant;
    case Quantity::DeterminantY:
        return StepKind::SecondDeterminant;
    case Quantity::Gcd:
        return StepKind::GreatestDivisor;
    case Quantity::Lcm:
        return StepKind::LeastMultiple;
    case Quantity::CommonDenominator:
        return StepKind::CommonDenominator;
    case Quantity::AdditionalFactor:
        return StepKind::AdditionalFactor;
    case Quantity::Remainder:
        return StepKind::Division;
    case Quantity::FirstNumber:
    case Quantity::SecondNumber:
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether a node is a two-term difference as typed: "3/12 − 2/12".
bool TwoTermDifference(const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    const auto links = tree.Links(node);
    return n.kind == Kind::Sum && links.size() == 2 && links[1] == Link::Minus;
}

// The terms of a sum, each with its sign, or the one term.
std::vector<std::pair<Index, bool>> SignedTerms(const Tree& tree, Index node) {
    std::vector<std::pair<Index, bool>> terms;
    if (tree[node].kind != Kind::Sum) {
        terms.emplace_back(node, false);
        return terms;
    }
    const auto children = tree.Children(node);
    const auto links = tree.Links(node);
    for (std::size_t i = 0; i < children.size(); ++i) {
        terms.emplace_back(children[i], links[i] == Link::Minus);
    }
    return terms;
}

bool SquareOrNegatives(const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    return n.kind == Kind::Power &&
           std::any_of(tree.Children(node).begin(), tree.Children(node).end(),
                       [&](Index child) { return tree[child].kind == Kind::Negative; });
}

// A named mistake's remark, or for one with none the failing equality in
// the pupil's own text: "√9 ≠ −3".
std::string NamedRemark(Mistake mistake, const Tree& tree, std::span<const Index> operands,
                        std::string_view text) {
    std::string remark = ValueRemarkOf(mistake);
    if (remark.empty() && operands.size() >= 2) {
        remark = PupilText(tree, operands.front(), text) + " ≠ " +
                 PupilText(tree, operands.back(), text);
    }
    return remark;
}

} // namespace

Checker::Checker(Task task, const Solution& solution, const TaskNumbers& numbers)
    : task_(task), solution_(solution), numbers_(numbers), values_(task, solution, numbers) {
    reals_.assign(numbers.reals.begin(), numbers.reals.end());
    if (reals_.empty()) {
        for (const Wide& integer : numbers.integers) {
            reals_.push_back(ValueOfExact(Exact(integer)).Rational().value_or(Real(0)));
        }
    }
    const auto k = numbers.reals;
    const auto term = [](const Real& coefficient, int x, int y) {
        Polynomial p{Value(coefficient)};
        for (int i = 0; i < x; ++i) {
            p = p * Polynomial::Unknown('x');
        }
        for (int i = 0; i < y; ++i) {
            p = p * Polynomial::Unknown('y');
        }
        return p;
    };
    const auto add = [&](std::vector<Polynomial> left, std::vector<Polynomial> right) {
        Equation equation{std::move(left), std::move(right)};
        known_.push_back({equation, equation.Moved()});
    };
    switch (task) {
    case Task::Quadratic:
        if (k.size() >= 3) {
            add({term(k[0], 2, 0), term(k[1], 1, 0), term(k[2], 0, 0)}, {});
            frames_.push_back({Value(k[0]), Value(k[1]), Value(k[2])});
        }
        break;
    case Task::IncompleteQuadratic:
        if (k.size() >= 2) {
            add({term(k[0], 2, 0), term(k[1], 1, 0)}, {});
            frames_.push_back({Value(k[0]), Value(k[1]), Value(Real(0))});
        }
        break;
    case Task::Linear:
        if (k.size() >= 2) {
            add({term(k[0], 1, 0)}, {term(k[1], 0, 0)});
        }
        break;
    case Task::System:
        if (k.size() >= 6) {
            add({term(k[0], 1, 0), term(k[1], 0, 1)}, {term(k[2], 0, 0)});
            add({term(k[3], 1, 0), term(k[4], 0, 1)}, {term(k[5], 0, 0)});
        }
        break;
    default:
        break;
    }
    rootsGiven_.assign(values_.Roots().size(), false);
    taskEquations_ = known_.size();
}

bool Checker::IsValueTask() const {
    return task_ != Task::Linear && task_ != Task::Quadratic &&
           task_ != Task::IncompleteQuadratic && task_ != Task::System;
}

Lookup Checker::Bound(const Frame* frame, const Assignment* at, std::size_t choice) const {
    const Lookup base = values_.Bound(at);
    return [this, base, frame, choice](const Tree& tree,
                                       Index node) -> std::optional<std::vector<Value>> {
        const expression::Node& n = tree[node];
        if (frame != nullptr && n.kind == Kind::Letter && n.detail == expression::kNoIndex) {
            switch (n.first) {
            case 'a':
                return std::vector{frame->a};
            case 'b':
                return std::vector{frame->b};
            case 'c':
                return std::vector{frame->c};
            case 'k':
                return std::vector{frame->b * Value(Real(1, 2))};
            case 'p':
                if (auto p = Quotient(frame->b, frame->a)) {
                    return std::vector{*p};
                }
                return std::nullopt;
            case 'q':
                if (auto q = Quotient(frame->c, frame->a)) {
                    return std::vector{*q};
                }
                return std::nullopt;
            default:
                break;
            }
        }
        if (n.kind == Kind::Name) {
            bool d1 = false;
            const auto kind = QuantityOf(tree, node, d1);
            if (kind == StepKind::Discriminant && frame != nullptr &&
                (task_ == Task::Quadratic || task_ == Task::IncompleteQuadratic)) {
                Value d = frame->b * frame->b - Value(Real(4)) * frame->a * frame->c;
                if (d1) {
                    d = d * Value(Real(1, 4));
                }
                return std::vector{d};
            }
            if (kind == StepKind::GreatestDivisor && !solution_.step(StepKind::GreatestDivisor)) {
                if (const Step* step = solution_.step(StepKind::ReducingDivisor)) {
                    return std::vector{ValueOfExact(step->value)};
                }
            }
            if (kind == StepKind::LeastMultiple && !solution_.step(StepKind::LeastMultiple)) {
                if (const Step* step = solution_.step(StepKind::CommonDenominator)) {
                    return std::vector{ValueOfExact(step->value)};
                }
            }
            if (kind == StepKind::AdditionalFactor || kind == StepKind::Division) {
                std::vector<Value> all;
                for (const Step& step : solution_.steps) {
                    if (step.kind == *kind) {
                        all.push_back(ValueOfExact(step.value));
                    }
                }
                if (all.empty()) {
                    return std::nullopt;
                }
                return std::vector{all[choice % all.size()]};
            }
        }
        return base(tree, node);
    };
}

bool Checker::Follows(const Polynomial& equation) const {
    if (equation.IsZero()) {
        return true;
    }
    for (const Known& known : known_) {
        if (Proportional(equation, known.moved)) {
            return true;
        }
    }
    if (task_ == Task::System) {
        if (values_.Solutions().size() == 1) {
            const Assignment& at = values_.Solutions()[0];
            return equation.At(*at.x, *at.y).IsZero();
        }
        // No solution or infinitely many: a combination of the task's
        // equations that leaves out an unknown.
        if (equation.Has('x') && equation.Has('y')) {
            return false;
        }
        const Polynomial& first = known_[0].moved;
        const Polynomial& second = known_[1].moved;
        for (const char gone : {'x', 'y'}) {
            if (equation.Has(gone)) {
                continue;
            }
            const int gx = gone == 'x' ? 1 : 0, gy = gone == 'y' ? 1 : 0;
            const Value f = first.Coefficient(gx, gy), s = second.Coefficient(gx, gy);
            const Polynomial combined = first * s - second * f;
            if (!combined.IsZero() && Proportional(equation, combined)) {
                return true;
            }
            if (combined.IsZero() &&
                (Proportional(equation, first) || Proportional(equation, second))) {
                return true;
            }
        }
        return false;
    }
    return false;
}

const CheckedLine& Checker::Next(std::string_view text) {
    CheckedLine& line = attempt_.lines.emplace_back();
    line.text = std::string(text);
    const auto mark = [&](const Found& found) {
        line.mark = found.mark;
        line.mistake = found.mistake;
        line.remark = found.remark;
    };
    if (text.size() > kLongestLine) {
        mark({LineMark::Unreadable, Mistake::LineTooLong, RemarkOf(Mistake::LineTooLong)});
        return line;
    }
    const expression::Parsed parsed = expression::Parse(text);
    if (parsed.stop == expression::Stop::TooDeep || parsed.tree.nodes.size() > kLargestTree) {
        mark({LineMark::Unreadable, Mistake::LineTooLong, RemarkOf(Mistake::LineTooLong)});
        return line;
    }
    if (parsed.stop != expression::Stop::Read || parsed.tree.root == expression::kNoNode) {
        line.stoppedAt = parsed.at;
        mark({LineMark::Unreadable, Mistake::NotRead,
              "незрозуміло, починаючи з «" + std::string(text.substr(parsed.at)) + "»"});
        return line;
    }
    mark(Judge(parsed.tree, text, line));
    return line;
}

CheckedAttempt Checker::Finish() const {
    CheckedAttempt attempt = attempt_;
    for (std::size_t i = 0; i < attempt.lines.size(); ++i) {
        const LineMark mark = attempt.lines[i].mark;
        if (mark == LineMark::Wrong || mark == LineMark::Unreadable) {
            attempt.firstWrong = i;
            break;
        }
    }
    if (fromValue_ == AnswerVerdict::Right && !answerLine_) {
        for (CheckedLine& line : attempt.lines) {
            if (line.mark == LineMark::Right && line.mistake == Mistake::NotGreatestDivisor) {
                line.mistake = Mistake::None;
                line.remark.clear();
            }
        }
    }
    if (answerLine_) {
        attempt.verdict = *answerLine_;
    } else if (IsValueTask()) {
        attempt.verdict = fromValue_.value_or(AnswerVerdict::NotGiven);
    } else {
        attempt.verdict = fromRoots_.value_or(AnswerVerdict::NotGiven);
    }
    return attempt;
}

Checker::Found Checker::Judge(const Tree& tree, std::string_view text, CheckedLine& line) {
    Index node = tree.root;
    bool answer = false;
    // The words before the statement.
    while (tree[node].kind == Kind::Word && tree.Children(node).size() == 1 &&
           expression::Words()[tree[node].detail].place == expression::Place::Before &&
           WordMeaning(tree[node]) != Meaning::CommonDenominator &&
           WordMeaning(tree[node]) != Meaning::AdditionalFactors &&
           WordMeaning(tree[node]) != Meaning::Irreducible) {
        answer = answer || WordMeaning(tree[node]) == Meaning::Answer;
        node = tree.Children(node)[0];
    }
    const expression::Node& n = tree[node];
    line.answer = answer;
    if (answer && !IsValueTask()) {
        return JudgeAnswer(tree, node, true);
    }
    if (tree[node].kind == Kind::Point && task_ == Task::System) {
        line.answer = true;
        return JudgeAnswer(tree, node, false);
    }
    const bool bare = n.kind == Kind::Number || n.kind == Kind::Mixed || n.kind == Kind::Letter ||
                      n.kind == Kind::Unknown || n.kind == Kind::Name || n.kind == Kind::Sum ||
                      n.kind == Kind::Product || n.kind == Kind::Fraction ||
                      n.kind == Kind::Power || n.kind == Kind::Root || n.kind == Kind::Negative ||
                      n.kind == Kind::Gcd || n.kind == Kind::Lcm;
    if (bare && !answer) {
        // The task itself, as the working's first line writes it.
        if (attempt_.lines.size() == 1 && IsValueTask() && !HasUnknowns(tree, node)) {
            return {};
        }
        const std::string what = PupilText(tree, node, text);
        return {LineMark::Incomplete, Mistake::NothingStated,
                n.kind == Kind::Unknown ? "запишіть, чому дорівнює " + what
                                        : "запишіть, що саме дорівнює " + what};
    }
    if (task_ == Task::System && n.kind == Kind::Chain) {
        // (x; y) = (2; 1), or ≈ the solution rounded.
        const auto operands = tree.Children(node);
        const Index last = operands.back();
        if (tree[operands[0]].kind == Kind::Point && tree[last].kind == Kind::Point &&
            !HasUnknowns(tree, last)) {
            line.answer = true;
            if (tree.Links(node).back() == Link::Approximately && HasRoots()) {
                const auto parts = tree.Children(last);
                const bool rounds = parts.size() == 2 &&
                                    RoundsTo(values_.Roots()[0], tree, parts[0]) &&
                                    RoundsTo(values_.Roots()[1], tree, parts[1]);
                fromRoots_ = rounds ? AnswerVerdict::Right : AnswerVerdict::Wrong;
                return rounds
                           ? Found{}
                           : Found{LineMark::Wrong, Mistake::RoundingWrong,
                                   "«" + PupilText(tree, last, text) + "» заокруглено неправильно"};
            }
            return JudgeAnswer(tree, last, false);
        }
    }
    if (task_ == Task::System && n.kind == Kind::List && tree.Children(node).size() == 2) {
        // x = 1, y = 2: the solution given as its values.
        const auto items = tree.Children(node);
        const auto value = [&](Index item, char letter) {
            if (tree[item].kind != Kind::Chain || tree.Children(item).size() != 2) {
                return false;
            }
            const Index unknown = tree.Children(item)[0];
            return tree[unknown].kind == Kind::Unknown &&
                   tree[unknown].first == static_cast<Index>(letter) &&
                   !HasUnknowns(tree, tree.Children(item)[1]);
        };
        if (value(items[0], 'x') && value(items[1], 'y')) {
            line.answer = true;
            return JudgeAnswer(tree, node, false);
        }
    }
    Found found = JudgeItem(tree, node, text, answer);
    line.mark = found.mark;
    line.mistake = found.mistake;
    line.remark = found.remark;
    if (IsValueTask() && (tree[node].kind == Kind::Chain || (answer && WrittenOut(tree, node)))) {
        ValueLine(tree, node, found, answer, line);
    }
    if (!IsValueTask()) {
        RootLine(tree, node,
                 found.mark == LineMark::Right || found.mistake == Mistake::RoundingWrong ||
                     found.mistake == Mistake::NoValue ||
                     (found.mistake == Mistake::EqualityFails &&
                      found.remark.find(" ≠ ") != std::string::npos));
    }
    return {line.mark, line.mistake, line.remark};
}

Checker::Found Checker::JudgeItem(const Tree& tree, Index node, std::string_view text,
                                  bool answer) {
    const expression::Node& n = tree[node];
    const auto children = tree.Children(node);
    switch (n.kind) {
    case Kind::List:
    case Kind::And: {
        Found first;
        for (const Index child : children) {
            Found found = JudgeItem(tree, child, text, answer);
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
        Found head = JudgeItem(tree, children[0], text, answer);
        Found body = JudgeItem(tree, children[1], text, answer);
        return head.mark != LineMark::Right ? head : body;
    }
    case Kind::Phrase:
        return JudgePhrase(tree, node);
    case Kind::Scaled: {
        Found found = JudgeItem(tree, children[0], text, answer);
        const Evaluated factor = Evaluate(tree, children[1], Bound(nullptr, nullptr, 0));
        if (factor.Ok() && factor.values.size() == 1 && !factor.values[0].IsZero()) {
            multiplier_ = n.detail == static_cast<std::uint8_t>(Link::Divide)
                              ? Quotient(Value(Real(1)), factor.values[0])
                              : std::optional(factor.values[0]);
        }
        return found;
    }
    case Kind::Word: {
        const Meaning meaning = WordMeaning(n);
        if (children.empty()) {
            if (meaning == Meaning::Irreducible && task_ == Task::Reduction && reals_.size() >= 2 &&
                solution_.results.size() >= 2 &&
                ValueOfExact(solution_.result(1)) == Value(abs(reals_[1]))) {
                fromValue_ = AnswerVerdict::Right;
            }
            return {};
        }
        if (meaning == Meaning::FalseEquality) {
            Found inner = JudgeItem(tree, children[0], text, answer);
            if (inner.mark == LineMark::Wrong && inner.mistake == Mistake::EqualityFails) {
                return {};
            }
            return inner.mark == LineMark::Right
                       ? Found{LineMark::Wrong, Mistake::EqualityFails, "ця рівність правильна"}
                       : inner;
        }
        if (meaning == Meaning::AnyNumber) {
            const bool right = task_ == Task::Linear && solution_.verdict == Verdict::Infinitely;
            answerLine_ = right ? AnswerVerdict::Right : AnswerVerdict::Wrong;
            return right
                       ? Found{}
                       : Found{LineMark::Wrong, Mistake::CountWrong, RemarkOf(Mistake::CountWrong)};
        }
        if (meaning == Meaning::AdditionalFactors) {
            std::vector<Value> factors;
            for (const Step& step : solution_.steps) {
                if (step.kind == StepKind::AdditionalFactor) {
                    factors.push_back(ValueOfExact(step.value));
                }
            }
            Index inner = children[0];
            const auto parts =
                tree[inner].kind == Kind::And || tree[inner].kind == Kind::List
                    ? std::vector<Index>(tree.Children(inner).begin(), tree.Children(inner).end())
                    : std::vector<Index>{inner};
            for (const Index part : parts) {
                if (tree[part].kind == Kind::Chain) {
                    Found found = JudgeItem(tree, part, text, answer);
                    if (found.mark != LineMark::Right) {
                        return found;
                    }
                }
                const Index last =
                    tree[part].kind == Kind::Chain ? tree.Children(part).back() : part;
                const Evaluated value = Evaluate(tree, last, Bound(nullptr, nullptr, 0));
                if (!value.Ok() || value.values.size() != 1 ||
                    std::find(factors.begin(), factors.end(), value.values[0]) == factors.end()) {
                    return {LineMark::Wrong, Mistake::ValueWrong,
                            "додатковий множник ≠ " + PupilText(tree, last, text)};
                }
            }
            return {};
        }
        if (meaning == Meaning::CommonDenominator || meaning == Meaning::Irreducible) {
            Index inner = children[0];
            if (tree[inner].kind == Kind::Chain) {
                Found found = JudgeItem(tree, inner, text, answer);
                if (found.mark != LineMark::Right) {
                    return found;
                }
                inner = tree.Children(inner).back();
            }
            const Evaluated value = Evaluate(tree, inner, Bound(nullptr, nullptr, 0));
            if (!value.Ok() || value.values.size() != 1) {
                return {LineMark::Unreadable, Mistake::NotRead,
                        "незрозуміло, починаючи з «" + PupilText(tree, inner, text) + "»"};
            }
            if (meaning == Meaning::CommonDenominator) {
                const Step* step = solution_.step(StepKind::CommonDenominator);
                if (step == nullptr) {
                    return {LineMark::Unreadable, Mistake::NotInTask,
                            "у цьому завданні немає «спільний знаменник»"};
                }
                if (!(ValueOfExact(step->value) == value.values[0])) {
                    return {LineMark::Wrong, Mistake::ValueWrong,
                            "спільний знаменник ≠ " + PupilText(tree, inner, text)};
                }
                return {};
            }
            if (NotInLowestTerms(tree, inner)) {
                return {LineMark::Wrong, Mistake::NotReduced, RemarkOf(Mistake::NotReduced)};
            }
            if (TaskResult() && *TaskResult() == value.values[0]) {
                fromValue_ = AnswerVerdict::Right;
            }
            return {};
        }
        return JudgeItem(tree, children[0], text, answer);
    }
    case Kind::Or:
    case Kind::Chain:
        if (HasUnknowns(tree, node)) {
            return JudgeUnknowns(tree, node, text);
        }
        if (n.kind == Kind::Chain) {
            return JudgeNumbers(tree, node, text, answer);
        }
        return {};
    case Kind::Point:
        return JudgeAnswer(tree, node, false);
    default:
        return {};
    }
}

Checker::Found Checker::JudgePhrase(const Tree& tree, Index node) {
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
        if (task_ == Task::Gcd && TaskResult() && *TaskResult() == Value(Real(1))) {
            fromValue_ = AnswerVerdict::Right;
            return {};
        }
        return {LineMark::Wrong, Mistake::ValueWrong, "ці числа не взаємно прості"};
    default:
        return {};
    }
    Verdict actual = solution_.verdict;
    if (actual == Verdict::OneRoot && values_.Roots().size() == 2 && !values_.IsSystem()) {
        actual = Verdict::TwoRoots;
    }
    const bool right = *claim == actual;
    if (answer) {
        answerLine_ = right ? AnswerVerdict::Right : AnswerVerdict::Wrong;
    }
    if (right) {
        return {};
    }
    return {LineMark::Wrong, Mistake::CountWrong, RemarkOf(Mistake::CountWrong)};
}

Checker::Found Checker::JudgeNumbers(const Tree& tree, Index chain, std::string_view text,
                                     bool answer) {
    (void)answer;
    const auto operands = tree.Children(chain);
    const auto links = tree.Links(chain);
    // Each binding of the letters (the task's, each equation made from it)
    // and each choice among quantities that come several times (the
    // additional factors, the remainders): one that holds is enough.
    std::optional<ChainJudgement> first;
    const std::size_t frames = std::max<std::size_t>(frames_.size(), 1);
    for (std::size_t f = frames; f-- > 0;) {
        const Frame* frame = frames_.empty() ? nullptr : &frames_[f];
        for (std::size_t choice = 0; choice < 2; ++choice) {
            ChainJudgement judged = JudgeChain(tree, chain, Bound(frame, nullptr, choice));
            if (judged.Holds()) {
                return {};
            }
            if (!first || (f == 0 && choice == 0)) {
                first = std::move(judged);
            }
        }
    }
    const ChainJudgement& judged = *first;
    if (judged.trouble == Trouble::Unbound) {
        return {LineMark::Unreadable, Mistake::NotInTask,
                "у цьому завданні немає «" + PupilText(tree, judged.at, text) + "»"};
    }
    if (judged.trouble == Trouble::DivisionByZero || judged.trouble == Trouble::NegativeRoot) {
        return {LineMark::Wrong, Mistake::NoValue,
                "«" + PupilText(tree, judged.at, text) + "» не має значення"};
    }
    if (judged.trouble != Trouble::None) {
        return {LineMark::Unreadable, Mistake::LineTooLong, RemarkOf(Mistake::LineTooLong)};
    }
    const std::size_t i = *judged.failing;
    if (judged.rounding) {
        return {LineMark::Wrong, Mistake::RoundingWrong,
                "«" + PupilText(tree, operands[i], text) + "» заокруглено неправильно"};
    }
    // A false equality is the right end of a system with no solution.
    if (solution_.verdict == Verdict::NoRoots && (task_ == Task::System) && operands.size() == 2 &&
        links[1] == Link::Equals) {
        return {};
    }
    WrongStep step;
    step.task = task_;
    step.solution = &solution_;
    step.reals = reals_;
    step.quantity = QuantityOf(tree, operands[0], step.d1);
    step.pupilD = pupilD_;
    const auto single = [](const std::vector<Value>& values) {
        return values.size() == 1 ? std::optional(values[0]) : std::nullopt;
    };
    step.before = single(judged.values[i - 1]);
    step.claimed = single(judged.values[i]);
    step.differenceAfter = TwoTermDifference(tree, operands[i]);
    // One term of a sum changed only its sign, a square or a product of
    // negatives: (−5)² − 24 = −25 − 24.
    {
        const auto left = SignedTerms(tree, operands[i - 1]);
        const auto right = SignedTerms(tree, operands[i]);
        if (left.size() == right.size() && left.size() > 1) {
            std::size_t changed = 0;
            bool squared = false;
            const Lookup lookup = Bound(frames_.empty() ? nullptr : &frames_[0], nullptr, 0);
            for (std::size_t t = 0; t < left.size(); ++t) {
                const Evaluated l = Evaluate(tree, left[t].first, lookup);
                const Evaluated r = Evaluate(tree, right[t].first, lookup);
                if (!l.Ok() || !r.Ok() || l.values.size() != 1 || r.values.size() != 1) {
                    changed = 2;
                    break;
                }
                const Value lv = left[t].second ? -l.values[0] : l.values[0];
                const Value rv = right[t].second ? -r.values[0] : r.values[0];
                if (!(lv == rv)) {
                    ++changed;
                    squared = lv == -rv && SquareOrNegatives(tree, left[t].first);
                }
            }
            step.termSignLost = changed == 1 && squared;
        }
        if (left.size() == 1 && right.size() == 1 && SquareOrNegatives(tree, operands[i - 1]) &&
            step.claimed && step.before && *step.claimed == -*step.before) {
            step.termSignLost = true;
        }
    }
    if (i == 1 && step.quantity == StepKind::Discriminant && step.claimed && !step.d1) {
        pupilD_ = step.claimed;
    } else if (step.quantity == StepKind::Discriminant && !step.d1 && operands.size() > 1) {
        pupilD_ = single(judged.values.back());
    }
    // The value the line ends on, for the quantity named at its start.
    if (i > 1 && step.quantity) {
        step.claimed = single(judged.values[i]);
    }
    if (step.quantity && i > 1) {
        const auto last = single(judged.values.back());
        WrongStep whole = step;
        whole.claimed = last;
        const Mistake named = MistakeOfValue(whole);
        if (named != Mistake::None && named != Mistake::SignLost) {
            if (last) {
                wrongValues_.push_back(*last);
            }
            return {LineMark::Wrong, named, NamedRemark(named, tree, operands, text)};
        }
    }
    if (!step.quantity && IsValueTask()) {
        // The task's own value: what the line gives it.
        WrongStep whole = step;
        whole.claimed = single(judged.values.back());
        whole.before = single(judged.values.front());
        const Mistake named = MistakeOfValue(whole);
        if (named != Mistake::None && (named != Mistake::SignLost || !step.differenceAfter)) {
            if (whole.claimed) {
                wrongValues_.push_back(*whole.claimed);
            }
            return {LineMark::Wrong, named, NamedRemark(named, tree, operands, text)};
        }
    }
    const Mistake named = MistakeOfValue(step);
    if (named != Mistake::None) {
        std::string remark = ValueRemarkOf(named);
        if (remark.empty()) {
            remark =
                PupilText(tree, operands[i - 1], text) + " ≠ " + PupilText(tree, operands[i], text);
        }
        return {LineMark::Wrong, named, std::move(remark)};
    }
    if (step.claimed) {
        for (const Value& wrong : wrongValues_) {
            if (wrong == *step.before) {
                wrongValues_.push_back(*step.claimed);
                break;
            }
        }
    }
    const Mistake plain = i == 1 && step.quantity ? Mistake::ValueWrong : Mistake::EqualityFails;
    if (step.claimed) {
        wrongValues_.push_back(*step.claimed);
    }
    return {LineMark::Wrong, plain,
            PupilText(tree, operands[i - 1], text) + " ≠ " + PupilText(tree, operands[i], text)};
}

Checker::Found Checker::JudgeUnknowns(const Tree& tree, Index node, std::string_view text) {
    const Lookup constants = Bound(frames_.empty() ? nullptr : &frames_.back(), nullptr, 0);
    const std::optional<Equation> equation = EquationOf(tree, node, constants);
    const auto operands =
        tree[node].kind == Kind::Chain ? tree.Children(node) : std::span<const Index>();
    // An inequality between a number and an expression in x says nothing a
    // school line means ("D > 0,5x"): it is not read.
    for (std::size_t o = 1; o < operands.size(); ++o) {
        const Link link = tree.Links(node)[o];
        const bool inequality = link == Link::Less || link == Link::Greater ||
                                link == Link::LessOrEqual || link == Link::GreaterOrEqual;
        if (inequality && HasUnknowns(tree, operands[o]) != HasUnknowns(tree, operands[o - 1])) {
            const Index unread = HasUnknowns(tree, operands[o]) ? operands[o] : operands[o - 1];
            return {LineMark::Unreadable, Mistake::NotRead,
                    "незрозуміло, починаючи з «" + std::string(text.substr(tree[unread].begin)) +
                        "»"};
        }
    }
    const auto wrongFrom = [&]() -> std::optional<Found> {
        if (!equation) {
            return std::nullopt;
        }
        const Polynomial moved = equation->Moved();
        for (const Known& wrong : wrong_) {
            if (Proportional(moved, wrong.moved)) {
                return Found{LineMark::Wrong, Mistake::FromWrongStep,
                             RemarkOf(Mistake::FromWrongStep)};
            }
        }
        if (!moved.Has('y') && moved.Degree() == 1) {
            const auto roots = RootsOf(moved);
            for (const Value& wrong : wrongRoots_) {
                if (roots && roots->size() == 1 && (*roots)[0] == wrong) {
                    return Found{LineMark::Wrong, Mistake::FromWrongStep,
                                 RemarkOf(Mistake::FromWrongStep)};
                }
            }
        }
        if (task_ == Task::System) {
            for (const auto& [x, y] : wrongPoints_) {
                if (moved.At(x, y).IsZero()) {
                    return Found{LineMark::Wrong, Mistake::FromWrongStep,
                                 RemarkOf(Mistake::FromWrongStep)};
                }
            }
        }
        return std::nullopt;
    };
    const auto wrongEquation = [&](Mistake mistake, std::string remark) -> Found {
        if (equation) {
            const Polynomial moved = equation->Moved();
            wrong_.push_back({*equation, moved});
            if (!moved.Has('y')) {
                if (const auto roots = RootsOf(moved)) {
                    wrongRoots_.insert(wrongRoots_.end(), roots->begin(), roots->end());
                }
            }
            if (task_ == Task::System && known_.size() >= 2) {
                // The pupil's system: the wrong equation with the task's other.
                for (std::size_t other = 0; other < 2; ++other) {
                    const Polynomial& o = known_[other].moved;
                    const Value a1 = moved.Coefficient(1, 0), b1 = moved.Coefficient(0, 1),
                                c1 = -moved.Coefficient(0, 0);
                    const Value a2 = o.Coefficient(1, 0), b2 = o.Coefficient(0, 1),
                                c2 = -o.Coefficient(0, 0);
                    const Value d = a1 * b2 - a2 * b1;
                    const auto x = Quotient(c1 * b2 - c2 * b1, d);
                    const auto y = Quotient(a1 * c2 - a2 * c1, d);
                    if (x && y && !(moved.IsConstant())) {
                        const Assignment& at =
                            values_.Solutions().empty() ? Assignment{} : values_.Solutions()[0];
                        if (!(at.x && *at.x == *x && at.y && *at.y == *y)) {
                            wrongPoints_.emplace_back(*x, *y);
                        }
                    }
                }
            }
        }
        return {LineMark::Wrong, mistake, std::move(remark)};
    };
    if (equation && task_ != Task::System && !known_.empty()) {
        Polynomial left, right;
        for (const Polynomial& term : equation->left) {
            left += term;
        }
        for (const Polynomial& term : equation->right) {
            right += term;
        }
        if (left == known_[0].moved && !right.IsConstant() && !(left == right)) {
            return {LineMark::Wrong, Mistake::EqualityFails, "ця рівність не випливає з умови"};
        }
    }
    if (equation) {
        const Polynomial moved = equation->Moved();
        if (Follows(moved)) {
            if (HasRoots()) {
                const JudgedLine flags = JudgeLine(tree, node, text, values_, split_);
                if (flags.finding == LineFinding::Holds) {
                    split_ = flags.splits || flags.factored || !flags.whole;
                }
            }
            known_.push_back({*equation, moved});
            if ((task_ == Task::Quadratic || task_ == Task::IncompleteQuadratic) &&
                moved.Degree() == 2 && !moved.Has('y')) {
                frames_.push_back(
                    {moved.Coefficient(2, 0), moved.Coefficient(1, 0), moved.Coefficient(0, 0)});
            }
            multiplier_.reset();
            return {};
        }
    }
    for (std::size_t o = 1; o < operands.size(); ++o) {
        if (HasUnknowns(tree, operands[o])) {
            continue;
        }
        const Evaluated part = Evaluate(tree, operands[o], Bound(nullptr, nullptr, 0));
        if (part.trouble == Trouble::DivisionByZero || part.trouble == Trouble::NegativeRoot) {
            return {LineMark::Wrong, Mistake::NoValue,
                    "«" + PupilText(tree, part.at, text) + "» не має значення"};
        }
    }
    JudgedLine judged = JudgeLine(tree, node, text, values_, split_);
    const bool rootChain = operands.size() >= 2 && tree[operands[0]].kind == Kind::Unknown &&
                           !HasUnknowns(tree, operands.back());
    if (!HasRoots() && (equation || rootChain)) {
        judged.finding = LineFinding::Fails;
    }
    if (judged.finding == LineFinding::Holds || judged.finding == LineFinding::Undecided) {
        if (judged.unknowns) {
            split_ = judged.splits || judged.factored || !judged.whole;
        }
        if (equation && judged.finding == LineFinding::Holds) {
            known_.push_back({*equation, equation->Moved()});
        }
        if (tree[node].kind == Kind::Or && judged.finding == LineFinding::Holds) {
            for (const Index branch : tree.Children(node)) {
                if (auto part = EquationOf(tree, branch, constants)) {
                    known_.push_back({*part, part->Moved()});
                }
            }
        }
        multiplier_.reset();
        return {};
    }
    if (judged.finding == LineFinding::LosesRoot) {
        split_ = true;
        return {LineMark::Wrong, Mistake::RootLost, RemarkOf(Mistake::RootLost)};
    }
    // Wrong: name the mistake.
    if (auto from = wrongFrom()) {
        return *from;
    }
    const auto follows = [this](const Polynomial& p) { return Follows(p); };
    const auto fromEquations = [&](std::size_t from, std::size_t to) -> std::optional<Found> {
        if (!equation) {
            return std::nullopt;
        }
        for (std::size_t k = to; k-- > from;) {
            const Mistake mistake =
                MistakeOfEquation(*equation, known_[k].equation, multiplier_, follows);
            if (mistake != Mistake::None) {
                multiplier_.reset();
                return wrongEquation(mistake, ValueRemarkOf(mistake));
            }
        }
        return std::nullopt;
    };
    if (auto found = fromEquations(taskEquations_, known_.size())) {
        return *found;
    }
    // A root worked out exactly and then rounded wrong, or written with "=".
    if (rootChain && HasRoots()) {
        const Lookup plain = Bound(nullptr, nullptr, 0);
        const auto links = tree.Links(node);
        for (std::size_t o = 1; o + 1 < operands.size(); ++o) {
            const Evaluated exact = Evaluate(tree, operands[o], plain);
            if (!exact.Ok() || exact.values.size() != 1 ||
                std::find(values_.Roots().begin(), values_.Roots().end(), exact.values[0]) ==
                    values_.Roots().end()) {
                continue;
            }
            const Index last = operands.back();
            if (links.back() == Link::Approximately) {
                return {LineMark::Wrong, Mistake::RoundingWrong,
                        "«" + PupilText(tree, last, text) + "» заокруглено неправильно"};
            }
            return {LineMark::Wrong, Mistake::EqualityFails,
                    PupilText(tree, operands[o], text) + " ≠ " + PupilText(tree, last, text)};
        }
    }
    if (!rootChain) {
        if (auto found = fromEquations(0, std::min(taskEquations_, known_.size()))) {
            return *found;
        }
    }
    multiplier_.reset();
    // Vieta's sum with the sign of p: x₁ + x₂ = p.
    if (operands.size() == 2 && tree[operands[0]].kind == Kind::Sum &&
        !HasUnknowns(tree, operands[1]) && values_.Roots().size() == 2) {
        const Evaluated sum = Evaluate(tree, operands[1], Bound(nullptr, nullptr, 0));
        const Value roots = values_.Roots()[0] + values_.Roots()[1];
        if (sum.Ok() && sum.values.size() == 1 && !roots.IsZero() && sum.values[0] == -roots) {
            return {LineMark::Wrong, Mistake::VietaSign, RemarkOf(Mistake::VietaSign)};
        }
    }
    // A root given its value: the common mistakes of the value.
    if (operands.size() >= 2 && tree[operands[0]].kind == Kind::Unknown &&
        !HasUnknowns(tree, operands.back())) {
        const Evaluated value = Evaluate(tree, operands.back(), Bound(nullptr, nullptr, 0));
        const expression::Node& unknown = tree[operands[0]];
        if (value.Ok() && value.values.size() == 1) {
            if (!HasRoots() && (!wrongRoots_.empty() || pupilD_)) {
                return {LineMark::Wrong, Mistake::FromWrongStep, RemarkOf(Mistake::FromWrongStep)};
            }
            if (!HasRoots()) {
                return {LineMark::Wrong, Mistake::CountWrong, RemarkOf(Mistake::CountWrong)};
            }
            WrongStep step;
            step.task = task_;
            step.solution = &solution_;
            step.reals = reals_;
            step.unknown = static_cast<char>(unknown.first);
            step.claimed = value.values[0];
            step.pupilD = pupilD_;
            if (task_ == Task::Linear && values_.Roots().size() == 1) {
                step.before = values_.Roots()[0];
            }
            Mistake mistake = MistakeOfValue(step);
            if (mistake == Mistake::DifferenceSwapped) {
                mistake = Mistake::SignLost;
            }
            if (mistake != Mistake::None) {
                return wrongEquation(mistake, ValueRemarkOf(mistake));
            }
            if (auto found = fromEquations(0, std::min(taskEquations_, known_.size()))) {
                return *found;
            }
            return wrongEquation(Mistake::ValueWrong, PupilText(tree, operands[0], text) + " ≠ " +
                                                          PupilText(tree, operands.back(), text));
        }
    }
    if (!HasRoots() && !wrongRoots_.empty() && HasUnknowns(tree, node)) {
        return wrongEquation(Mistake::FromWrongStep, RemarkOf(Mistake::FromWrongStep));
    }
    if (operands.size() >= 2) {
        return wrongEquation(Mistake::EqualityFails, "ця рівність не випливає з умови");
    }
    return {LineMark::Wrong, Mistake::EqualityFails, "ця рівність не випливає з умови"};
}

Checker::Found Checker::JudgeAnswer(const Tree& tree, Index node, bool named) {
    const expression::Node& n = tree[node];
    if (n.kind == Kind::Phrase) {
        return JudgePhrase(tree, node);
    }
    if (n.kind == Kind::Word && WordMeaning(n) == Meaning::AnyNumber) {
        const bool right = solution_.verdict == Verdict::Infinitely;
        answerLine_ = right ? AnswerVerdict::Right : AnswerVerdict::Wrong;
        return right ? Found{}
                     : Found{LineMark::Wrong, Mistake::CountWrong, RemarkOf(Mistake::CountWrong)};
    }
    std::optional<std::vector<Value>> roots;
    {
        // AnswerRoots reads from the root; read from the node.
        Tree copy = tree;
        copy.root = node;
        roots = AnswerRoots(copy, values_);
    }
    const auto verdictOf = [&](const Found& found) {
        const AnswerVerdict verdict =
            found.mark == LineMark::Right ? AnswerVerdict::Right : AnswerVerdict::Wrong;
        if (named) {
            answerLine_ = verdict;
        } else {
            fromRoots_ = verdict;
        }
        return found;
    };
    {
        // Roots rounded: x₁ ≈ 0,38; x₂ ≈ 2,62.
        std::vector<Index> chains;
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
        const bool rounded =
            !chains.empty() && std::all_of(chains.begin(), chains.end(), [&](Index c) {
                return tree.Links(c).back() == Link::Approximately;
            });
        if (rounded && HasRoots()) {
            std::vector<bool> covered(values_.Roots().size(), false);
            bool each = true;
            for (const Index c : chains) {
                bool any = false;
                for (std::size_t r = 0; r < covered.size(); ++r) {
                    if (RoundsTo(values_.Roots()[r], tree, tree.Children(c).back())) {
                        covered[r] = any = true;
                    }
                }
                each = each && any;
            }
            const bool all =
                each && std::all_of(covered.begin(), covered.end(), [](bool b) { return b; });
            return verdictOf(all ? Found{}
                                 : Found{LineMark::Wrong, Mistake::RoundingWrong,
                                         "у відповіді корені заокруглено неправильно"});
        }
    }
    if (!roots) {
        return JudgeItem(tree, node, {}, true);
    }
    if (!HasRoots()) {
        return verdictOf({LineMark::Wrong, Mistake::CountWrong, RemarkOf(Mistake::CountWrong)});
    }
    const std::vector<Value>& want = values_.Roots();
    std::vector<Value> distinct;
    for (const Value& v : *roots) {
        if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) {
            distinct.push_back(v);
        }
    }
    if (values_.IsSystem()) {
        if (roots->size() == 2 && (*roots)[0] == want[0] && (*roots)[1] == want[1]) {
            return verdictOf({});
        }
        for (const auto& [x, y] : wrongPoints_) {
            if (roots->size() == 2 && (*roots)[0] == x && (*roots)[1] == y) {
                return verdictOf(
                    {LineMark::Wrong, Mistake::FromWrongStep, RemarkOf(Mistake::FromWrongStep)});
            }
        }
        if (roots->size() == 2 && (*roots)[0] == want[1] && (*roots)[1] == want[0]) {
            const Mistake mistake = !named && tree[node].kind == Kind::Point
                                        ? Mistake::DeterminantsSwapped
                                        : Mistake::AnswerSwapped;
            return verdictOf({LineMark::Wrong, mistake,
                              mistake == Mistake::DeterminantsSwapped ? "x і y переставлено"
                                                                      : RemarkOf(mistake)});
        }
        return verdictOf(
            {LineMark::Wrong, Mistake::ValueWrong, "відповідь не збігається з розв’язком"});
    }
    if (SameValues(distinct, want)) {
        bool unreduced = NotInLowestTerms(tree, node);
        for (const Index child : tree.Children(node)) {
            unreduced = unreduced || NotInLowestTerms(tree, child);
        }
        return verdictOf(
            unreduced ? Found{LineMark::Right, Mistake::NotReduced, RemarkOf(Mistake::NotReduced)}
                      : Found{});
    }
    const auto wrongRoot = [&](const Value& v) {
        return std::find(wrongRoots_.begin(), wrongRoots_.end(), v) != wrongRoots_.end();
    };
    if (std::any_of(distinct.begin(), distinct.end(), wrongRoot) &&
        std::all_of(distinct.begin(), distinct.end(), [&](const Value& v) {
            return wrongRoot(v) || std::find(want.begin(), want.end(), v) != want.end();
        })) {
        return verdictOf(
            {LineMark::Wrong, Mistake::FromWrongStep, RemarkOf(Mistake::FromWrongStep)});
    }
    std::vector<Value> negated;
    for (const Value& v : want) {
        negated.push_back(-v);
    }
    if (SameValues(distinct, negated)) {
        return verdictOf({LineMark::Wrong, Mistake::RootSigns, RemarkOf(Mistake::RootSigns)});
    }
    const auto isRoot = [&](const Value& v) {
        return std::find(want.begin(), want.end(), v) != want.end();
    };
    const auto isWrongRoot = [&](const Value& v) {
        return std::find(wrongRoots_.begin(), wrongRoots_.end(), v) != wrongRoots_.end();
    };
    if (std::all_of(distinct.begin(), distinct.end(),
                    [&](const Value& v) { return isRoot(v) || isWrongRoot(v); }) &&
        std::any_of(distinct.begin(), distinct.end(), isWrongRoot)) {
        return verdictOf(
            {LineMark::Wrong, Mistake::FromWrongStep, RemarkOf(Mistake::FromWrongStep)});
    }
    const bool allRoots = std::all_of(distinct.begin(), distinct.end(), isRoot);
    if (allRoots) {
        return verdictOf({LineMark::Wrong, Mistake::RootMissing, RemarkOf(Mistake::RootMissing)});
    }
    const bool someRoot = std::any_of(distinct.begin(), distinct.end(), isRoot);
    if (someRoot) {
        return verdictOf({LineMark::Wrong, Mistake::RootExtra, RemarkOf(Mistake::RootExtra)});
    }
    return verdictOf(
        {LineMark::Wrong, Mistake::ValueWrong, "відповідь не збігається з розв’язком"});
}

void Checker::RootLine(const Tree& tree, Index node, bool right) {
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
        }
    };
    collect(node);
    bool any = false;
    bool wrong = !right;
    const Lookup lookup = Bound(nullptr, nullptr, 0);
    for (const Index item : items) {
        const auto operands = tree.Children(item);
        const auto links = tree.Links(item);
        if (operands.size() < 2 || tree[operands[0]].kind != Kind::Unknown) {
            continue;
        }
        const bool allUnknowns = std::all_of(operands.begin(), operands.end(), [&](Index o) {
            return tree[o].kind == Kind::Unknown;
        });
        if (allUnknowns) {
            any = true;
            continue;
        }
        if (HasUnknowns(tree, operands.back())) {
            continue;
        }
        const bool unknownsFirst = std::all_of(operands.begin(), operands.end() - 1, [&](Index o) {
            return tree[o].kind == Kind::Unknown || !HasUnknowns(tree, o);
        });
        if (!unknownsFirst) {
            continue;
        }
        any = true;
        if (!right) {
            continue;
        }
        const Index last = operands.back();
        const Evaluated value = Evaluate(tree, last, lookup);
        for (std::size_t r = 0; r < values_.Roots().size(); ++r) {
            const Value& root = values_.Roots()[r];
            const char letter = static_cast<char>(tree[operands[0]].first);
            if (values_.IsSystem() && (letter == 'y') != (r == 1)) {
                continue;
            }
            bool matches = false;
            if (links.back() == Link::Approximately) {
                matches = RoundsTo(root, tree, last);
            } else if (value.Ok()) {
                matches =
                    std::find(value.values.begin(), value.values.end(), root) != value.values.end();
            }
            if (!matches && links.back() == Link::Approximately) {
                // x = ±√2 ≈ ±1,41: the exact operand before the rounding.
                for (std::size_t o = operands.size() - 1; o-- > 1;) {
                    const Evaluated exact = Evaluate(tree, operands[o], lookup);
                    if (exact.Ok() && std::find(exact.values.begin(), exact.values.end(), root) !=
                                          exact.values.end()) {
                        matches = true;
                        break;
                    }
                }
            }
            if (matches && r < rootsGiven_.size()) {
                rootsGiven_[r] = true;
            }
        }
    }
    if (!any) {
        return;
    }
    if (wrong) {
        fromRoots_ = AnswerVerdict::Wrong;
        std::fill(rootsGiven_.begin(), rootsGiven_.end(), false);
        return;
    }
    if (!rootsGiven_.empty() &&
        std::all_of(rootsGiven_.begin(), rootsGiven_.end(), [](bool given) { return given; })) {
        fromRoots_ = AnswerVerdict::Right;
    }
}

std::optional<Value> Checker::TaskResult() const {
    if (solution_.results.size() >= 2 && task_ != Task::Gcd && task_ != Task::Lcm) {
        const auto top = ValueOfExact(solution_.result(0)).Rational();
        const auto bottom = ValueOfExact(solution_.result(1)).Rational();
        if (top && bottom && *bottom != 0) {
            return Value(Real(*top / *bottom));
        }
        return std::nullopt;
    }
    if (!solution_.results.empty()) {
        return ValueOfExact(solution_.result(0));
    }
    return std::nullopt;
}

void Checker::ValueLine(const Tree& tree, Index node, const Found& found, bool answer,
                        CheckedLine& line) {
    const Index last = tree[node].kind == Kind::Chain ? tree.Children(node).back() : node;
    const Index first = tree[node].kind == Kind::Chain ? tree.Children(node).front() : node;
    const std::optional<Value> result = TaskResult();
    if (!result) {
        return;
    }
    bool d1 = false;
    const auto quantity = QuantityOf(tree, first, d1);
    const bool step = quantity && !(task_ == Task::Gcd && quantity == StepKind::GreatestDivisor) &&
                      !(task_ == Task::Lcm && quantity == StepKind::LeastMultiple);
    const bool counts = !step && (quantity || (task_ != Task::Gcd && task_ != Task::Lcm));
    if (found.mark != LineMark::Right) {
        if (found.mark == LineMark::Wrong && counts) {
            Mistake mistake = found.mistake;
            if (answer && mistake == Mistake::EqualityFails) {
                mistake = Mistake::ValueWrong;
            }
            fromValue_ = AnswerVerdict::Wrong;
            line.answer = true;
        }
        return;
    }
    const Evaluated value = Evaluate(tree, last, Bound(nullptr, nullptr, 0));
    if (!value.Ok() || value.values.size() != 1) {
        return;
    }
    const Value& reached = value.values[0];
    const bool rounded =
        tree[node].kind == Kind::Chain && tree.Links(node).back() == Link::Approximately;
    const bool same = rounded ? RoundsTo(*result, tree, last) : reached == *result;
    // A true line that starts from a wrong value keeps it wrong.
    if (tree[node].kind == Kind::Chain) {
        const Evaluated from = Evaluate(tree, first, Bound(nullptr, nullptr, 0));
        if (from.Ok() && from.values.size() == 1 &&
            std::find(wrongValues_.begin(), wrongValues_.end(), from.values[0]) !=
                wrongValues_.end()) {
            carried_.push_back(reached);
        }
    }
    if (answer) {
        line.answer = true;
        if (!same) {
            const bool fromWrong =
                std::find(carried_.begin(), carried_.end(), reached) != carried_.end();
            Mistake mistake = fromWrong ? Mistake::FromWrongStep : Mistake::None;
            if (mistake == Mistake::None) {
                WrongStep wrong;
                wrong.task = task_;
                wrong.solution = &solution_;
                wrong.reals = reals_;
                wrong.claimed = reached;
                wrong.before = *result;
                mistake = MistakeOfValue(wrong);
                if (mistake == Mistake::DifferenceSwapped) {
                    mistake = Mistake::SignLost;
                }
            }
            line.mark = LineMark::Wrong;
            line.mistake = mistake == Mistake::None ? Mistake::ValueWrong : mistake;
            line.remark = mistake == Mistake::None ? "відповідь неправильна" : RemarkOf(mistake);
            answerLine_ = AnswerVerdict::Wrong;
            return;
        }
        if (NotInLowestTerms(tree, last) && task_ != Task::Linear) {
            line.mark = LineMark::Wrong;
            line.mistake = Mistake::NotReduced;
            line.remark = RemarkOf(Mistake::NotReduced);
            answerLine_ = AnswerVerdict::Wrong;
            return;
        }
        answerLine_ = AnswerVerdict::Right;
        return;
    }
    if (!WrittenOut(tree, last) && !(task_ == Task::Gcd || task_ == Task::Lcm)) {
        return;
    }
    if (same) {
        if (NotInLowestTerms(tree, last) && task_ == Task::Reduction) {
            line.mistake = Mistake::NotGreatestDivisor;
            line.remark = RemarkOf(Mistake::NotGreatestDivisor);
            fromValue_ = AnswerVerdict::NotGiven;
            return;
        }
        fromValue_ = AnswerVerdict::Right;
        line.answer = true;
    }
}

} // namespace core::inline check
