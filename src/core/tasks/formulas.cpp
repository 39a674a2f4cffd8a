#include "core/tasks/formulas.h"

#include "core/expression/printer.h"
#include "core/expression/text.h"
#include "core/expression/words.h"
#include "core/numbers/notation.h"

#include <initializer_list>
#include <vector>

namespace core::inline tasks {

namespace ex = core::expression;
using ex::Index;
using ex::Kind;
using ex::kNoNode;
using ex::Link;
using ex::Tree;

namespace {

// Builds one formula's tree: the letters, the names and the operations of
// school notation, each node appended to the formula's arena.
class Builder {
  public:
    explicit Builder(FormulaTree& formula) : formula_(formula), tree_(formula.tree) {}

    Index letter(char letter, std::uint8_t index = ex::kNoIndex) {
        return tree_.AddLeaf(Kind::Letter, static_cast<Index>(letter), index);
    }
    Index unknown(char letter, std::uint8_t index = ex::kNoIndex) {
        return tree_.AddLeaf(Kind::Unknown, static_cast<Index>(letter), index);
    }
    Index name(ex::Quantity quantity, std::uint8_t index = ex::kNoIndex) {
        const std::span<const ex::NameEntry> names = ex::Names();
        Index entry = 0;
        while (names[entry].quantity != quantity) {
            ++entry;
        }
        return tree_.AddLeaf(Kind::Name, entry, index);
    }
    Index number(std::string_view digits) { return tree_.AddNumber(digits); }

    Index unary(Kind kind, Index child) {
        const Index children[] = {child};
        return tree_.Add(kind, children);
    }
    Index negative(Index child) { return unary(Kind::Negative, child); }
    Index root(Index child) { return unary(Kind::Root, child); }
    Index abs(Index child) { return unary(Kind::Abs, child); }

    Index binary(Kind kind, Index left, Link link, Index right) {
        const Index children[] = {left, right};
        const Link links[] = {Link::None, link};
        return tree_.Add(kind, children, links);
    }
    Index plus(Index left, Index right) { return binary(Kind::Sum, left, Link::Plus, right); }
    Index minus(Index left, Index right) { return binary(Kind::Sum, left, Link::Minus, right); }
    Index times(Index left, Index right) { return binary(Kind::Product, left, Link::Times, right); }
    Index divide(Index left, Index right) {
        return binary(Kind::Product, left, Link::Divide, right);
    }
    Index power(Index base, std::string_view exponent) {
        return binary(Kind::Power, base, Link::None, number(exponent));
    }
    Index gcd(Index left, Index right) { return binary(Kind::Gcd, left, Link::None, right); }
    Index lcm(Index left, Index right) { return binary(Kind::Lcm, left, Link::None, right); }

    // Factors written side by side: "4ac", "a₁b₂", "2a".
    Index juxtaposed(std::initializer_list<Index> factors) {
        std::vector<Link> links(factors.size(), Link::Juxtapose);
        links.front() = Link::None;
        return tree_.Add(Kind::Product, std::span<const Index>(factors.begin(), factors.size()),
                         links);
    }

    // The formula's operands, in the step's order.
    void operands(std::initializer_list<Index> nodes) {
        std::size_t i = 0;
        for (const Index node : nodes) {
            formula_.operands[i++] = node;
        }
        formula_.operandCount = static_cast<std::uint8_t>(nodes.size());
    }

    // "name = body", or the body alone.
    void finish(Index body, Index name = kNoNode) {
        formula_.body = body;
        formula_.name = name;
        if (name == kNoNode) {
            tree_.root = body;
            return;
        }
        tree_.root = binary(Kind::Chain, name, Link::Equals, body);
    }

    void value(Index node) { formula_.value = node; }

  private:
    FormulaTree& formula_;
    Tree& tree_;
};

using Q = ex::Quantity;

// −b : (2a) and (−b ± √D) : (2a), whose operands are −b, D and a.
void rootOfQuadratic(Builder& f, Formula formula) {
    const Index minusB = f.negative(f.letter('b'));
    const Index a = f.letter('a');
    const Index twiceA = f.juxtaposed({f.number("2"), a});
    if (formula == Formula::OneRoot) {
        f.operands({minusB, a});
        f.finish(f.divide(minusB, twiceA), f.unknown('x'));
        return;
    }
    const Index d = f.name(Q::Discriminant);
    const bool first = formula == Formula::FirstRoot;
    const Index top = first ? f.minus(minusB, f.root(d)) : f.plus(minusB, f.root(d));
    f.operands({minusB, d, a});
    f.finish(f.divide(top, twiceA), f.unknown('x', first ? 1 : 2));
}

// p·q − r·s of the system's coefficients, as Δ, Δ₁ or Δ₂.
void determinant(Builder& f, char p, std::uint8_t pi, char q, std::uint8_t qi, char r,
                 std::uint8_t ri, char s, std::uint8_t si, std::uint8_t name) {
    const Index first = f.letter(p, pi);
    const Index second = f.letter(q, qi);
    const Index third = f.letter(r, ri);
    const Index fourth = f.letter(s, si);
    f.operands({first, second, third, fourth});
    f.finish(f.minus(f.juxtaposed({first, second}), f.juxtaposed({third, fourth})),
             f.name(Q::Determinant, name));
}

FormulaTree build(Formula formula) {
    FormulaTree tree;
    Builder f(tree);
    switch (formula) {
    case Formula::Discriminant: {
        const Index b = f.letter('b');
        const Index a = f.letter('a');
        const Index c = f.letter('c');
        f.operands({b, a, c});
        f.finish(f.minus(f.power(b, "2"), f.juxtaposed({f.number("4"), a, c})),
                 f.name(Q::Discriminant));
        break;
    }
    case Formula::DiscriminantRoot: {
        const Index d = f.name(Q::Discriminant);
        f.operands({d});
        f.finish(f.root(d));
        break;
    }
    case Formula::OneRoot:
    case Formula::FirstRoot:
    case Formula::SecondRoot:
        rootOfQuadratic(f, formula);
        break;
    case Formula::QuotientRoot: {
        const Index minusB = f.negative(f.letter('b'));
        const Index a = f.letter('a');
        f.operands({minusB, a});
        f.finish(f.divide(minusB, a), f.unknown('x', 2));
        break;
    }
    case Formula::LinearRoot: {
        const Index c = f.letter('c');
        const Index a = f.letter('a');
        f.operands({c, a});
        f.finish(f.divide(c, a), f.unknown('x'));
        break;
    }
    case Formula::Determinant:
        determinant(f, 'a', 1, 'b', 2, 'a', 2, 'b', 1, ex::kNoIndex);
        break;
    case Formula::FirstDeterminant:
        determinant(f, 'c', 1, 'b', 2, 'c', 2, 'b', 1, 1);
        break;
    case Formula::SecondDeterminant:
        determinant(f, 'a', 1, 'c', 2, 'a', 2, 'c', 1, 2);
        break;
    case Formula::UnknownX:
    case Formula::UnknownY: {
        const bool x = formula == Formula::UnknownX;
        const Index numerator = f.name(Q::Determinant, x ? 1 : 2);
        const Index delta = f.name(Q::Determinant);
        f.operands({numerator, delta});
        f.finish(f.divide(numerator, delta), f.unknown(x ? 'x' : 'y'));
        break;
    }
    case Formula::Sum:
    case Formula::Difference:
    case Formula::Product:
    case Formula::Quotient: {
        const Index a = f.letter('a');
        const Index b = f.letter('b');
        f.operands({a, b});
        f.finish(formula == Formula::Sum          ? f.plus(a, b)
                 : formula == Formula::Difference ? f.minus(a, b)
                 : formula == Formula::Product    ? f.times(a, b)
                                                  : f.divide(a, b));
        break;
    }
    case Formula::SquareRoot: {
        const Index a = f.letter('a');
        f.operands({a});
        f.finish(f.root(a));
        break;
    }
    case Formula::Division: {
        const Index a = f.letter('a');
        const Index b = f.letter('b');
        const Index q = f.letter('q');
        const Index r = f.letter('r');
        f.operands({a, b, q});
        f.value(r);
        f.finish(f.plus(f.times(q, b), r), a);
        break;
    }
    case Formula::GreatestDivisor:
    case Formula::ReducingDivisor: {
        const Index a = f.letter('a');
        const Index b = f.letter('b');
        f.operands({a, b});
        f.finish(f.gcd(a, b));
        break;
    }
    case Formula::LeastMultiple: {
        const Index a = f.letter('a');
        const Index b = f.letter('b');
        const Index gcd = f.gcd(a, b);
        f.operands({a, b, gcd});
        f.finish(f.divide(f.abs(f.times(a, b)), gcd), f.lcm(a, b));
        break;
    }
    case Formula::CommonDenominator: {
        const Index b = f.letter('b');
        const Index d = f.letter('d');
        f.operands({b, d});
        f.finish(f.lcm(b, d));
        break;
    }
    case Formula::FirstFactor:
    case Formula::SecondFactor: {
        const Index b = f.letter('b');
        const Index d = f.letter('d');
        const Index common = f.lcm(b, d);
        const Index own = formula == Formula::FirstFactor ? b : d;
        f.operands({common, own});
        f.finish(f.divide(common, own));
        break;
    }
    case Formula::SumNumerator:
    case Formula::DifferenceNumerator:
    case Formula::ProductNumerator: {
        const Index a = f.letter('a');
        const Index c = f.letter('c');
        f.operands({a, c});
        f.finish(formula == Formula::SumNumerator          ? f.plus(a, c)
                 : formula == Formula::DifferenceNumerator ? f.minus(a, c)
                                                           : f.times(a, c));
        break;
    }
    case Formula::ProductDenominator: {
        const Index b = f.letter('b');
        const Index d = f.letter('d');
        f.operands({b, d});
        f.finish(f.times(b, d));
        break;
    }
    }
    return tree;
}

// A shown number as a node: "-" before it a minus sign over it, the decimal
// symbol read as the tree's ".".
Index shownNumber(Tree& to, std::string_view shown, char32_t decimalSymbol) {
    std::string separator;
    ex::text::Append(separator, decimalSymbol);
    const bool negative = shown.starts_with('-');
    std::string digits(shown.substr(negative ? 1 : 0));
    if (separator != ".") {
        if (const std::size_t at = digits.find(separator); at != std::string::npos) {
            digits.replace(at, separator.size(), ".");
        }
    }
    const Index node = to.AddNumber(digits);
    if (!negative) {
        return node;
    }
    const Index children[] = {node};
    return to.Add(Kind::Negative, children);
}

// A subtree of one tree copied as it is into another.
Index graft(Tree& to, const Tree& from, Index node) {
    const ex::Node& n = from[node];
    Index made = kNoNode;
    switch (n.kind) {
    case Kind::Number:
        made = to.AddNumber(from.NumberText(node));
        break;
    case Kind::Letter:
    case Kind::Unknown:
    case Kind::Name:
        made = to.AddLeaf(n.kind, n.first, n.detail);
        break;
    default: {
        std::vector<Index> children;
        for (const Index child : from.Children(node)) {
            children.push_back(graft(to, from, child));
        }
        const std::span<const Link> links = from.Links(node);
        made = to.Add(n.kind, children, links, n.detail);
        break;
    }
    }
    to.nodes[made].brackets = n.brackets;
    to.nodes[made].flags = n.flags;
    return made;
}

// A copy of a subtree, with numbers put in, and with a leading minus sign
// taken out of the first factor of a product or the numerator of a
// fraction wherever it would print bare ("−5 : (2·1)", "−2·3 − 1·(−1)",
// "−5/3"), as school writing puts it and as the parser reads it back.
class Copier {
  public:
    Copier(const Tree& from, std::span<const Put> puts, char32_t decimalSymbol, Tree& to)
        : from_(from), puts_(puts), decimalSymbol_(decimalSymbol), to_(to),
          numbers_(!puts.empty()) {}

    Index copy(Index node, bool bare) {
        for (const Put& put : puts_) {
            if (put.node != kNoNode && ex::Same(from_, put.node, from_, node)) {
                if (put.shown == nullptr) {
                    // The node written as its first part alone: |a·b| of a
                    // product that is not negative, q·b + r without a zero
                    // remainder.
                    return copy(from_.Children(node)[0], bare);
                }
                rounded_ = rounded_ || !put.shown->exact;
                return number(put.shown->text);
            }
        }
        const ex::Node& n = from_[node];
        switch (n.kind) {
        case Kind::Number:
            return keep(to_.AddNumber(from_.NumberText(node)), n);
        case Kind::Letter:
        case Kind::Unknown:
        case Kind::Name:
            return keep(to_.AddLeaf(n.kind, n.first, n.detail), n);
        default:
            break;
        }
        const std::span<const Index> children = from_.Children(node);
        const std::span<const Link> links = from_.Links(node);
        std::vector<Index> copied;
        std::vector<Link> joined(links.begin(), links.end());
        copied.reserve(children.size());
        const bool free = n.kind == Kind::Abs || n.kind == Kind::Gcd || n.kind == Kind::Lcm ||
                          n.kind == Kind::Point || n.kind == Kind::Chain;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const bool leading =
                free || n.brackets > 0 ||
                (i == 0 && (n.kind == Kind::Sum ||
                            ((n.kind == Kind::Product || n.kind == Kind::Fraction) && bare)));
            copied.push_back(copy(children[i], leading));
            // A number put in beside another factor takes "·": "4·1·6".
            if (numbers_ && joined[i] == Link::Juxtapose) {
                joined[i] = Link::Times;
            }
        }
        if (n.kind == Kind::Product && to_[copied[0]].kind == Kind::Product &&
            to_[copied[0]].brackets == 0) {
            // A product written first in a product is part of it, as it
            // reads: "4·6 : 2".
            const Index inner = copied[0];
            const std::span<const Index> factors = to_.Children(inner);
            const std::span<const Link> innerLinks = to_.Links(inner);
            copied.erase(copied.begin());
            joined.erase(joined.begin());
            copied.insert(copied.begin(), factors.begin(), factors.end());
            joined.insert(joined.begin(), innerLinks.begin(), innerLinks.end());
        }
        if ((n.kind == Kind::Product || n.kind == Kind::Fraction) && bare && n.brackets == 0 &&
            to_[copied[0]].kind == Kind::Negative && to_[copied[0]].brackets == 0) {
            copied[0] = to_.Children(copied[0])[0];
            const Index inner = to_.Add(n.kind, copied, joined, n.detail);
            const Index children1[] = {inner};
            return to_.Add(Kind::Negative, children1);
        }
        return keep(to_.Add(n.kind, copied, joined, n.detail), n);
    }

    bool rounded() const { return rounded_; }

  private:
    Index keep(Index node, const ex::Node& original) {
        to_.nodes[node].brackets = original.brackets;
        to_.nodes[node].flags = original.flags;
        return node;
    }

    Index number(std::string_view shown) { return shownNumber(to_, shown, decimalSymbol_); }

    const Tree& from_;
    std::span<const Put> puts_;
    char32_t decimalSymbol_;
    Tree& to_;
    bool numbers_;
    bool rounded_ = false;
};

// The common mistakes beside the formula they vary, each over the same
// operands in the same order.
std::vector<MistakeRule> mistakes(Formula formula) {
    std::vector<MistakeRule> rules;
    const auto rule = [&rules](Mistake mistake, const auto& define) {
        MistakeRule added{mistake, {}};
        Builder f(added.tree);
        define(f);
        rules.push_back(std::move(added));
    };
    switch (formula) {
    case Formula::Discriminant:
        // b² + 4ac, and −b² − 4ac.
        for (const bool squareNegative : {false, true}) {
            rule(Mistake::DiscriminantSign, [squareNegative](Builder& f) {
                const Index b = f.letter('b');
                const Index a = f.letter('a');
                const Index c = f.letter('c');
                f.operands({b, a, c});
                const Index square = f.power(b, "2");
                const Index product = f.juxtaposed({f.number("4"), a, c});
                f.finish(squareNegative ? f.minus(f.negative(square), product)
                                        : f.plus(square, product),
                         f.name(Q::Discriminant));
            });
        }
        break;
    case Formula::OneRoot:
    case Formula::FirstRoot:
    case Formula::SecondRoot:
    case Formula::QuotientRoot:
        // a in place of 2a (the incomplete form divides by a itself), and
        // b in place of −b: −(−b).
        for (const Mistake mistake : {Mistake::DenominatorA, Mistake::RootSigns}) {
            if (formula == Formula::QuotientRoot && mistake == Mistake::DenominatorA) {
                continue;
            }
            rule(mistake, [formula, mistake](Builder& f) {
                const Index minusB = f.negative(f.letter('b'));
                const Index a = f.letter('a');
                const Index top = mistake == Mistake::RootSigns ? f.negative(minusB) : minusB;
                const Index divisor =
                    mistake == Mistake::DenominatorA || formula == Formula::QuotientRoot
                        ? a
                        : f.juxtaposed({f.number("2"), a});
                if (formula == Formula::OneRoot || formula == Formula::QuotientRoot) {
                    f.operands({minusB, a});
                    f.finish(f.divide(top, divisor),
                             f.unknown('x', formula == Formula::OneRoot ? ex::kNoIndex : 2));
                    return;
                }
                const Index d = f.name(Q::Discriminant);
                const bool first = formula == Formula::FirstRoot;
                f.operands({minusB, d, a});
                f.finish(
                    f.divide(first ? f.minus(top, f.root(d)) : f.plus(top, f.root(d)), divisor),
                    f.unknown('x', first ? 1 : 2));
            });
        }
        if (formula == Formula::QuotientRoot) {
            rule(Mistake::QuotientInverted, [](Builder& f) {
                const Index minusB = f.negative(f.letter('b'));
                const Index a = f.letter('a');
                f.operands({minusB, a});
                f.finish(f.divide(a, minusB), f.unknown('x', 2));
            });
        }
        break;
    case Formula::LinearRoot:
        rule(Mistake::QuotientInverted, [](Builder& f) {
            const Index c = f.letter('c');
            const Index a = f.letter('a');
            f.operands({c, a});
            f.finish(f.divide(a, c), f.unknown('x'));
        });
        break;
    case Formula::Determinant:
    case Formula::FirstDeterminant:
    case Formula::SecondDeterminant:
        // p·q + r·s.
        rule(Mistake::SignLost, [formula](Builder& f) {
            const bool first = formula == Formula::FirstDeterminant;
            const bool second = formula == Formula::SecondDeterminant;
            const Index p = f.letter(first ? 'c' : 'a', 1);
            const Index q = f.letter(second ? 'c' : 'b', 2);
            const Index r = f.letter(first ? 'c' : 'a', 2);
            const Index s = f.letter(second ? 'c' : 'b', 1);
            f.operands({p, q, r, s});
            f.finish(f.plus(f.juxtaposed({p, q}), f.juxtaposed({r, s})),
                     f.name(Q::Determinant, first    ? 1
                                            : second ? 2
                                                     : ex::kNoIndex));
        });
        break;
    case Formula::UnknownX:
    case Formula::UnknownY:
        // Δ : Δ₁ in place of Δ₁ : Δ.
        rule(Mistake::QuotientInverted, [formula](Builder& f) {
            const bool x = formula == Formula::UnknownX;
            const Index numerator = f.name(Q::Determinant, x ? 1 : 2);
            const Index delta = f.name(Q::Determinant);
            f.operands({numerator, delta});
            f.finish(f.divide(delta, numerator), f.unknown(x ? 'x' : 'y'));
        });
        break;
    case Formula::GreatestDivisor:
    case Formula::ReducingDivisor:
    case Formula::LeastMultiple:
    case Formula::CommonDenominator:
        // НСК in place of НСД, and the reverse.
        rule(Mistake::GcdLcmMixed, [formula](Builder& f) {
            const bool fraction = formula == Formula::CommonDenominator;
            const Index first = f.letter(fraction ? 'b' : 'a');
            const Index second = f.letter(fraction ? 'd' : 'b');
            if (formula == Formula::LeastMultiple) {
                const Index gcd = f.gcd(first, second);
                f.operands({first, second, gcd});
                f.finish(gcd, f.lcm(first, second));
                return;
            }
            f.operands({first, second});
            f.finish(formula == Formula::CommonDenominator ? f.gcd(first, second)
                                                           : f.lcm(first, second));
        });
        break;
    default:
        break;
    }
    return rules;
}

struct Definitions {
    std::array<FormulaTree, kFormulaCount> trees;
    std::array<std::vector<MistakeRule>, kFormulaCount> mistakes;
    std::array<std::string, kFormulaCount> letters;
    std::array<std::string, kFormulaCount> names;

    Definitions() {
        for (std::size_t i = 0; i < kFormulaCount; ++i) {
            trees[i] = build(static_cast<Formula>(i));
            mistakes[i] = tasks::mistakes(static_cast<Formula>(i));
            // The letters print as they read back: no rounded number, no
            // leading minus to move.
            Tree printed;
            Copier copier(trees[i].tree, {}, U'.', printed);
            printed.root = copier.copy(trees[i].tree.root, true);
            letters[i] = ex::Print(printed);
            names[i] =
                trees[i].name == kNoNode ? letters[i] : ex::PrintNode(trees[i].tree, trees[i].name);
        }
    }
};

const Definitions& definitions() {
    static const Definitions kDefinitions;
    return kDefinitions;
}

std::size_t at(Formula formula) {
    return static_cast<std::size_t>(formula);
}

// Sums, differences, products and quotients of roots of the form
// (o + s·√r) : d: exact while at most one radicand is in play.
std::optional<Surd> rational(const Real& value) {
    return Surd{value, 1, 0, 1};
}

bool isRational(const Surd& value) {
    return value.radicand == 0;
}

std::optional<Surd> add(const Surd& left, const Surd& right, int sign) {
    if (!isRational(left) && !isRational(right) && left.radicand != right.radicand) {
        return std::nullopt;
    }
    // (o₁ + s₁√r)/d₁ ± (o₂ + s₂√r)/d₂ over d₁d₂, when the roots' parts
    // cancel or add up to one root of r; else not this form.
    const Real offset = left.offset * right.divisor + sign * right.offset * left.divisor;
    const Real rootPart = left.sign * right.divisor * (isRational(left) ? Real(0) : Real(1)) +
                          sign * right.sign * left.divisor * (isRational(right) ? Real(0) : 1);
    const Real radicand = isRational(left) ? right.radicand : left.radicand;
    const Real divisor = left.divisor * right.divisor;
    if (rootPart == 0 || radicand == 0) {
        return rational(offset / divisor);
    }
    // k·√r = s·√(k²r).
    return Surd{offset, rootPart < 0 ? -1 : 1, radicand * rootPart * rootPart, divisor};
}

std::optional<Surd> multiply(const Surd& left, const Surd& right) {
    if (!isRational(left) && !isRational(right)) {
        return std::nullopt;
    }
    const Surd& root = isRational(left) ? right : left;
    const Real factor =
        isRational(left) ? left.offset / left.divisor : right.offset / right.divisor;
    if (factor == 0) {
        return rational(0);
    }
    return Surd{root.offset * factor, factor < 0 ? -root.sign : root.sign,
                root.radicand * factor * factor, root.divisor};
}

std::optional<Surd> divide(const Surd& left, const Surd& right) {
    if (!isRational(right) || right.offset == 0) {
        return std::nullopt;
    }
    return multiply(left, rational(right.divisor / right.offset).value());
}

// The value of a node, with `operand` giving the value of a node that
// stands for a number (or nothing for a node to work out).
template <typename Operand>
std::optional<Surd> valueOf(const Tree& tree, Index node, const Operand& operand) {
    if (std::optional<Surd> given = operand(node)) {
        return given;
    }
    const ex::Node& n = tree[node];
    const std::span<const Index> children = tree.Children(node);
    const std::span<const Link> links = tree.Links(node);
    switch (n.kind) {
    case Kind::Number:
    case Kind::Mixed: {
        const std::optional<Real> value = ex::ValueOf(tree, node);
        return value ? rational(*value) : std::nullopt;
    }
    case Kind::Negative: {
        std::optional<Surd> value = valueOf(tree, children[0], operand);
        if (value) {
            value->offset = -value->offset;
            value->sign = -value->sign;
        }
        return value;
    }
    case Kind::Sum:
    case Kind::Product: {
        std::optional<Surd> value = valueOf(tree, children[0], operand);
        for (std::size_t i = 1; i < children.size() && value; ++i) {
            const std::optional<Surd> next = valueOf(tree, children[i], operand);
            if (!next) {
                return std::nullopt;
            }
            switch (links[i]) {
            case Link::Plus:
                value = add(*value, *next, 1);
                break;
            case Link::Minus:
                value = add(*value, *next, -1);
                break;
            case Link::Times:
            case Link::Juxtapose:
                value = multiply(*value, *next);
                break;
            case Link::Divide:
            case Link::Bar:
                value = divide(*value, *next);
                break;
            default:
                return std::nullopt;
            }
        }
        return value;
    }
    case Kind::Fraction: {
        const std::optional<Surd> top = valueOf(tree, children[0], operand);
        const std::optional<Surd> bottom = valueOf(tree, children[1], operand);
        return top && bottom ? divide(*top, *bottom) : std::nullopt;
    }
    case Kind::Power: {
        const std::optional<Surd> base = valueOf(tree, children[0], operand);
        if (!base || !isRational(*base) || tree[children[1]].kind != Kind::Number ||
            tree.NumberText(children[1]) != "2") {
            return std::nullopt;
        }
        const Real value = base->offset / base->divisor;
        return rational(value * value);
    }
    case Kind::Root: {
        const std::optional<Surd> radicand = valueOf(tree, children[0], operand);
        if (!radicand || !isRational(*radicand)) {
            return std::nullopt;
        }
        const Real value = radicand->offset / radicand->divisor;
        if (value < 0) {
            return std::nullopt;
        }
        return Surd{0, 1, value, 1};
    }
    case Kind::Gcd:
    case Kind::Lcm: {
        mpz_class result = n.kind == Kind::Gcd ? 0 : 1;
        for (const Index child : children) {
            const std::optional<Surd> value = valueOf(tree, child, operand);
            if (!value || !isRational(*value)) {
                return std::nullopt;
            }
            const Real whole = value->offset / value->divisor;
            if (whole.get_den() != 1) {
                return std::nullopt;
            }
            if (n.kind == Kind::Gcd) {
                mpz_gcd(result.get_mpz_t(), result.get_mpz_t(), whole.get_num_mpz_t());
            } else {
                mpz_lcm(result.get_mpz_t(), result.get_mpz_t(), whole.get_num_mpz_t());
            }
        }
        return rational(Real(result));
    }
    case Kind::Abs: {
        const std::optional<Surd> value = valueOf(tree, children[0], operand);
        if (!value || !isRational(*value)) {
            return std::nullopt;
        }
        return rational(abs(value->offset / value->divisor));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

const FormulaTree& TreeOf(Formula formula) {
    return definitions().trees[at(formula)];
}

std::string_view LettersOf(Formula formula) {
    return definitions().letters[at(formula)];
}

std::span<const MistakeRule> MistakesOf(Formula formula) {
    return definitions().mistakes[at(formula)];
}

std::string_view NameOf(Formula formula) {
    return definitions().names[at(formula)];
}

Index ParentOf(const FormulaTree& formula, Index node) {
    const Tree& tree = formula.tree;
    for (Index parent = 0; parent < tree.nodes.size(); ++parent) {
        for (const Index child : tree.Children(parent)) {
            if (child == node) {
                return parent;
            }
        }
    }
    return kNoNode;
}

std::string WithNumbers::Text(char32_t decimalSymbol) const {
    return ex::Print(tree, ex::PrintOptions{decimalSymbol});
}

std::optional<Surd> WithNumbers::Value() const {
    return ValueAt(tree, tree.root);
}

bool WithNumbers::Gives(const Real& exact) const {
    if (!rounded) {
        return true;
    }
    const std::optional<Surd> value = Value();
    if (!value || !isRational(*value)) {
        return false;
    }
    return notation::Holds(value->offset / value->divisor, exact);
}

bool WithNumbers::GivesShown(const Real& shown) const {
    if (!rounded) {
        return true;
    }
    const std::optional<Surd> value = Value();
    return value && notation::Holds(*value, shown);
}

WithNumbers PutNumbers(Formula formula, std::span<const Put> puts, char32_t decimalSymbol,
                       Index from) {
    const FormulaTree& definition = TreeOf(formula);
    WithNumbers result;
    Copier copier(definition.tree, puts, decimalSymbol, result.tree);
    result.tree.root = copier.copy(from == kNoNode ? definition.body : from, true);
    result.rounded = copier.rounded();
    return result;
}

WithNumbers NumberAlone(const Shown& shown, char32_t decimalSymbol) {
    WithNumbers result;
    result.tree.root = shownNumber(result.tree, shown.text, decimalSymbol);
    result.rounded = !shown.exact;
    return result;
}

WithNumbers Over(const WithNumbers& numerator, const WithNumbers& denominator) {
    WithNumbers result;
    const Index parts[] = {graft(result.tree, numerator.tree, numerator.tree.root),
                           graft(result.tree, denominator.tree, denominator.tree.root)};
    const Link links[] = {Link::None, Link::Bar};
    result.tree.root = result.tree.Add(Kind::Fraction, parts, links);
    result.rounded = numerator.rounded || denominator.rounded;
    return result;
}

std::optional<Surd> ValueAt(const Tree& tree, Index node) {
    return valueOf(tree, node, [](Index) { return std::optional<Surd>(); });
}

std::optional<Surd> Evaluate(const FormulaTree& formula, std::span<const Real> operands) {
    const auto operand = [&formula, operands](Index node) -> std::optional<Surd> {
        for (std::size_t i = 0; i < formula.operandCount && i < operands.size(); ++i) {
            if (ex::Same(formula.tree, formula.operands[i], formula.tree, node)) {
                return rational(operands[i]);
            }
        }
        if (formula.value != kNoNode && operands.size() > formula.operandCount &&
            ex::Same(formula.tree, formula.value, formula.tree, node)) {
            return rational(operands[formula.operandCount]);
        }
        return std::nullopt;
    };
    return valueOf(formula.tree, formula.body, operand);
}

} // namespace core::inline tasks
