// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/value.h"

#include <utility>

// Evaluating a subtree of a pupil's line: see core/check/value.h.
namespace core::inline check {

namespace {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Tree;

// A power's exponent past which its value has more digits than a line.
constexpr long kLargestPowerBits = 1L << 22;

// Walks a subtree from the leaves up and gives the list of values it can stand for, since ± makes
// one expression mean several numbers. Run starts the walk, Of handles one node by its kind, and
// Combine joins the lists of two operands pair by pair. The first trouble met is kept in trouble_
// and at_, and from then on the walk returns empty lists. An object serves one evaluation, as its
// trouble is not reset.
class Evaluator {
  public:
    Evaluator(const Tree& tree, const Lookup& lookup) : tree_(tree), lookup_(lookup) {}

    // Of has to finish before trouble_ and at_ are read, because it is the walk that sets them.
    // Values gathered before a failure are dropped, so a caller gets either values or a trouble
    // with its node.
    Evaluated Run(Index node) {
        Evaluated result;
        result.values = Of(node);
        result.trouble = trouble_;
        result.at = at_;
        if (!result.Ok()) {
            result.values.clear();
        }
        return result;
    }

  private:
    using Values = std::vector<Value>;

    // Held by reference: the tree and the lookup must outlive the object, which holds in Evaluate,
    // where it is made and used within one expression.
    const Tree& tree_;
    const Lookup& lookup_;
    Trouble trouble_ = Trouble::None;
    Index at_ = expression::kNoNode;

    // Keeps the first trouble and its node, so a later failure higher up cannot hide where the
    // line went wrong. The empty list it returns lets a caller write "return Fail(…)".
    Values Fail(Trouble trouble, Index node) {
        if (trouble_ == Trouble::None) {
            trouble_ = trouble;
            at_ = node;
        }
        return {};
    }

    // Every way of joining a value of `left` with one of `right`.
    template <typename Join>
    Values Combine(const Values& left, const Values& right, Join join, Index node) {
        Values joined;
        for (const Value& l : left) {
            for (const Value& r : right) {
                std::optional<Value> value = join(l, r);
                // One pair that cannot be joined fails the whole node, even if other pairs would
                // give a value.
                if (!value) {
                    return Fail(Trouble::DivisionByZero, node);
                }
                Add(joined, std::move(*value));
            }
        }
        // Each ± can double the list, so its length is bounded here, counted after equal values
        // have been merged.
        if (joined.size() > kMostBranches) {
            return Fail(Trouble::TooLarge, node);
        }
        return joined;
    }

    // Keeps the values distinct and in the order first reached, so that ±0 gives one value, not
    // two. The scan is linear, which suits lists as short as kMostBranches keeps them.
    static void Add(Values& values, Value value) {
        for (const Value& have : values) {
            if (have == value) {
                return;
            }
        }
        values.push_back(std::move(value));
    }

    Values Of(Index node) {
        // Once something has failed, the rest of the tree is not evaluated.
        if (trouble_ != Trouble::None) {
            return {};
        }
        const expression::Node& at = tree_[node];
        const auto children = tree_.Children(node);
        const auto links = tree_.Links(node);
        switch (at.kind) {
        case Kind::Number:
        case Kind::Mixed:
            if (const auto value = NumberValue(tree_, node)) {
                return {Value(*value)};
            }
            return Fail(Trouble::DivisionByZero, node);
        case Kind::Letter:
        case Kind::Unknown:
        case Kind::Name:
            // What a letter, an unknown or a name stands for is the caller's to say. It may give
            // several values, and they branch like those of ±.
            if (auto values = lookup_(tree_, node)) {
                return std::move(*values);
            }
            return Fail(Trouble::Unbound, node);
        case Kind::Sum: {
            Values sum = Of(children[0]);
            // links[i] is the sign between child i − 1 and child i, so the loop starts at 1 and
            // works from left to right.
            for (std::size_t i = 1; i < children.size() && trouble_ == Trouble::None; ++i) {
                const Values term = Of(children[i]);
                const Link link = links[i];
                Values next;
                // A link that is neither Plus nor Minus is ±, and passes both this test and the
                // next. For 2 ± 3 the first gives 5 and the second adds −1, so the sum becomes {5,
                // −1}.
                if (link != Link::Minus) {
                    next = Combine(
                        sum, term,
                        [](const Value& l, const Value& r) { return std::optional(l + r); }, node);
                }
                if (link != Link::Plus) {
                    for (Value& value : Combine(
                             sum, term,
                             [](const Value&l, const Value&r) { return std::optional(l - r); },
                             node)) {
                        Add(next, std::move(value));
                    }
                }
                sum = std::move(next);
            }
            return sum;
        }
        case Kind::Product: {
            Values product = Of(children[0]);
            // Multiplication and division have equal rank and go from left to right: 12 : 2 · 3 is
            // 6 · 3 = 18, not 12 : 6.
            for (std::size_t i = 1; i < children.size() && trouble_ == Trouble::None; ++i) {
                const Values factor = Of(children[i]);
                if (links[i] == Link::Divide) {
                    product = Combine(
                        product, factor,
                        [](const Value& l, const Value& r) { return Quotient(l, r); }, node);
                } else {
                    product = Combine(
                        product, factor,
                        [](const Value& l, const Value& r) { return std::optional(l * r); }, node);
                }
            }
            return product;
        }
        case Kind::Fraction: {
            Values fraction = Of(children[0]);
            for (std::size_t i = 1; i < children.size() && trouble_ == Trouble::None; ++i) {
                fraction = Combine(
                    fraction, Of(children[i]),
                    [](const Value& l, const Value& r) { return Quotient(l, r); }, node);
            }
            return fraction;
        }
        case Kind::Power:
            return Power(node, Of(children[0]), Of(children[1]));
        case Kind::Root: {
            Values roots;
            for (const Value& value : Of(children[0])) {
                const auto root = SquareRootOf(value);
                // One negative value among the branches fails the whole root.
                if (!root) {
                    return Fail(Trouble::NegativeRoot, node);
                }
                Add(roots, *root);
            }
            return roots;
        }
        case Kind::Abs: {
            Values values = Of(children[0]);
            for (Value& value : values) {
                if (value.Sign() < 0) {
                    value = -value;
                }
            }
            return values;
        }
        case Kind::Positive:
            return Of(children[0]);
        case Kind::Negative:
        case Kind::PlusMinus: {
            Values values;
            for (const Value& value : Of(children[0])) {
                // ± gives the value and then its opposite, a plain minus the opposite alone.
                if (at.kind == Kind::PlusMinus) {
                    Add(values, value);
                }
                Add(values, -value);
            }
            return values;
        }
        case Kind::Gcd:
        case Kind::Lcm:
            return Divisor(node, at.kind == Kind::Gcd);
        default:
            return Fail(Trouble::NotANumber, node);
        }
    }

    // Raises each base to each exponent by repeated squaring. The exponent must be a whole number
    // that fits a long; a fraction such as 1/2 is refused as TooLarge. An exponent of 0 gives 1
    // for any base, 0 included.
    Values Power(Index node, const Values& bases, const Values& exponents) {
        Values powers;
        for (const Value& base : bases) {
            for (const Value& exponent : exponents) {
                const auto n = exponent.Rational();
                if (!n || n->get_den() != 1 || !n->get_num().fits_slong_p()) {
                    return Fail(Trouble::TooLarge, node);
                }
                long count = n->get_num().get_si();
                const bool inverse = count < 0;
                count = inverse ? -count : count;
                const auto rational = base.Rational();
                // The size of the base in bits, numerator and denominator together, from which the
                // size of the power is estimated before it is worked out. For 2 it is 2 + 1 = 3. A
                // base that is not rational is counted as 64.
                const std::size_t size =
                    rational ? mpz_sizeinbase(rational->get_num().get_mpz_t(), 2) +
                                   mpz_sizeinbase(rational->get_den().get_mpz_t(), 2)
                             : 64;
                // Divided, not multiplied: `long` has 32 bits on Windows.
                if (count > kLargestPowerBits ||
                    (count > 0 && size > static_cast<std::size_t>(kLargestPowerBits / count))) {
                    return Fail(Trouble::TooLarge, node);
                }
                Value power(1);
                Value square = base;
                // Each bit of the exponent, lowest first, decides whether the current square is
                // multiplied in. For 3⁵ the power goes 1, 3, 243 while the square goes 3, 9, 81.
                // The last squaring is skipped, as nothing would use it and it is the largest.
                for (long rest = count; rest > 0; rest >>= 1) {
                    if (rest & 1) {
                        power = power * square;
                    }
                    if (rest > 1) {
                        square = square * square;
                    }
                }
                // A negative exponent is worked out as a positive one and then inverted, so 0 to
                // the power −1 ends as a division by zero.
                if (inverse) {
                    const auto inverted = Quotient(Value(1), power);
                    if (!inverted) {
                        return Fail(Trouble::DivisionByZero, node);
                    }
                    power = *inverted;
                }
                Add(powers, std::move(power));
            }
        }
        return powers;
    }

    Values Divisor(Index node, bool greatest) {
        // The starting values change nothing: gcd(0, n) = n and lcm(1, n) = n. For 12 and 18 the
        // divisor goes 0, 12, 6 and the multiple 1, 12, 36.
        mpz_class result = greatest ? 0 : 1;
        for (const Index child : tree_.Children(node)) {
            const Values values = Of(child);
            // Each argument must have exactly one value. An empty list means that its trouble is
            // already recorded, while several values, as from ±, are refused here.
            if (values.size() != 1) {
                return values.empty() ? Values{} : Fail(Trouble::NotANumber, child);
            }
            const auto rational = values[0].Rational();
            if (!rational || rational->get_den() != 1) {
                return Fail(Trouble::NotANumber, child);
            }
            // The sign of an argument does not count: −12 is taken as 12.
            const mpz_class number = abs(rational->get_num());
            if (greatest) {
                mpz_gcd(result.get_mpz_t(), result.get_mpz_t(), number.get_mpz_t());
            } else {
                mpz_lcm(result.get_mpz_t(), result.get_mpz_t(), number.get_mpz_t());
            }
        }
        return {Value(Real(result))};
    }
};

} // namespace

// An empty result is read by Evaluator::Of as a division by zero.
std::optional<Real> NumberValue(const Tree& tree, Index node) {
    return expression::ValueOf(tree, node);
}

Evaluated Evaluate(const Tree& tree, Index node, const Lookup& lookup) {
    // There is no node to look up in the tree, so this is answered before an Evaluator is made.
    if (node == expression::kNoNode) {
        Evaluated nothing;
        nothing.trouble = Trouble::NotANumber;
        return nothing;
    }
    return Evaluator(tree, lookup).Run(node);
}

} // namespace core::inline check
