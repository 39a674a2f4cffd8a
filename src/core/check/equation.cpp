// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/equation.h"

#include "core/check/reading.h"
#include "core/check/relation.h"

#include <algorithm>

namespace core::inline check {

namespace {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Tree;

// The highest power of an unknown a school line needs.
constexpr long kHighestPower = 4;

// Reads the sides of a written equation into polynomials in x and y with exact coefficients, and
// compares and solves them. Reader turns a subtree into one Polynomial; TermsOf uses it to keep a
// side's terms apart as written, and EquationOf and ExactPartOf build an Equation from two
// operands of a chain. Equation::Moved then gathers everything on the left, the form in which
// Proportional can compare equations and RootsOf can solve them. Polynomials store no zero
// coefficient, and the tests for zero, degree and proportion depend on that. Whatever cannot be
// read gives nothing instead of a partial result.
class Reader {
  public:
    Reader(const Tree& tree, const Lookup& lookup) : tree_(tree), lookup_(lookup) {}

    std::optional<Polynomial> Of(Index node) {
        const expression::Node& n = tree_[node];
        const auto children = tree_.Children(node);
        const auto links = tree_.Links(node);
        switch (n.kind) {
        case Kind::Unknown:
            // An unknown with an index, such as x₁, names one root and is not the variable of the
            // equation.
            if (n.detail != expression::kNoIndex) {
                return std::nullopt;
            }
            return Polynomial::Unknown(static_cast<char>(n.first));
        case Kind::Sum: {
            Polynomial sum;
            for (std::size_t i = 0; i < children.size(); ++i) {
                auto term = Of(children[i]);
                // A "±" would stand for two polynomials, and one result cannot hold both.
                if (!term || links[i] == Link::PlusMinus) {
                    return std::nullopt;
                }
                sum = links[i] == Link::Minus ? sum - *term : sum + *term;
            }
            return sum;
        }
        case Kind::Product: {
            Polynomial product(Value(Real(1)));
            for (std::size_t i = 0; i < children.size(); ++i) {
                auto factor = Of(children[i]);
                if (!factor) {
                    return std::nullopt;
                }
                if (links[i] == Link::Divide) {
                    // Division by an unknown leaves the polynomials. The zero polynomial also
                    // counts as constant, so it needs its own test.
                    if (!factor->IsConstant() || factor->IsZero()) {
                        return std::nullopt;
                    }
                    const auto inverse = Quotient(Value(Real(1)), factor->Coefficient(0, 0));
                    if (!inverse) {
                        return std::nullopt;
                    }
                    product = product * *inverse;
                } else {
                    product = product * *factor;
                }
                // Tested after every factor, so a long product stops as soon as its degree passes
                // the limit.
                if (product.Degree() > kHighestPower) {
                    return std::nullopt;
                }
            }
            return product;
        }
        case Kind::Fraction: {
            // Later children are divisors one after another, as in a / b / c. An unreadable
            // numerator skips the loop and is returned as nothing.
            auto value = Of(children[0]);
            for (std::size_t i = 1; value && i < children.size(); ++i) {
                const auto divisor = Of(children[i]);
                if (!divisor || !divisor->IsConstant() || divisor->IsZero()) {
                    return std::nullopt;
                }
                const auto inverse = Quotient(Value(Real(1)), divisor->Coefficient(0, 0));
                if (!inverse) {
                    return std::nullopt;
                }
                value = *value * *inverse;
            }
            return value;
        }
        case Kind::Power: {
            auto base = Of(children[0]);
            const Evaluated exponent = Evaluate(tree_, children[1], lookup_);
            if (!base || !exponent.Ok() || exponent.values.size() != 1) {
                return std::nullopt;
            }
            const auto whole = exponent.values[0].Rational();
            if (!whole || whole->get_den() != 1 || *whole < 0 || *whole > kHighestPower) {
                // Such an exponent is fine on a plain number, which is evaluated whole: "2^5" is
                // 32 and "2^(-1)" is 1/2, while "x^5" gives nothing.
                return base && base->IsConstant() ? Constant(node) : std::nullopt;
            }
            Polynomial power(Value(Real(1)));
            for (long i = 0; i < whole->get_num().get_si(); ++i) {
                power = power * *base;
            }
            // The exponent alone does not bound the degree: (x^2)^3 has exponent 3 but degree 6.
            if (power.Degree() > kHighestPower) {
                return std::nullopt;
            }
            return power;
        }
        case Kind::Negative: {
            auto inner = Of(children[0]);
            if (!inner) {
                return std::nullopt;
            }
            return Polynomial() - *inner;
        }
        case Kind::Positive:
            return Of(children[0]);
        default:
            // Other kinds can only be coefficients, so they must evaluate to a number.
            return Constant(node);
        }
    }

  private:
    const Tree& tree_;
    const Lookup& lookup_;

    std::optional<Polynomial> Constant(Index node) {
        const Evaluated value = Evaluate(tree_, node, lookup_);
        // A coefficient has to be one definite value; an expression with several is refused.
        if (!value.Ok() || value.values.size() != 1) {
            return std::nullopt;
        }
        return Polynomial(value.values[0]);
    }
};

// The terms of a side as written, each with its sign.
std::optional<std::vector<Polynomial>> TermsOf(const Tree& tree, Index node, const Lookup& lookup) {
    std::vector<Polynomial> terms;
    const expression::Node& n = tree[node];
    // A sum in brackets stays one term, as the pupil wrote it: "2 + 2y + 3y" gives three terms,
    // "(2 + 2y)" one.
    if (n.kind == Kind::Sum && n.brackets == 0) {
        const auto children = tree.Children(node);
        const auto links = tree.Links(node);
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto term = PolynomialOf(tree, children[i], lookup);
            if (!term || links[i] == Link::PlusMinus) {
                return std::nullopt;
            }
            // The sign goes into the term, so adding up the terms gives the side: "2x - 3" becomes
            // 2x and -3.
            terms.push_back(links[i] == Link::Minus ? Polynomial() - *term : *term);
        }
        return terms;
    }
    auto whole = PolynomialOf(tree, node, lookup);
    if (!whole) {
        return std::nullopt;
    }
    terms.push_back(std::move(*whole));
    return terms;
}

} // namespace

// A zero constant leaves the map empty, which is what IsZero tests.
Polynomial::Polynomial(Value constant) {
    if (!constant.IsZero()) {
        terms_.emplace(std::pair{0, 0}, std::move(constant));
    }
}

// Any letter but 'y' is taken as x, here and in Has.
Polynomial Polynomial::Unknown(char letter) {
    Polynomial unknown;
    unknown.terms_.emplace(letter == 'y' ? std::pair{0, 1} : std::pair{1, 0}, Value(Real(1)));
    return unknown;
}

// True for the zero polynomial as well, as it has no terms; callers that divide test IsZero too.
bool Polynomial::IsConstant() const {
    return std::all_of(terms_.begin(), terms_.end(), [](const auto& term) {
        return term.first == std::pair{0, 0};
    });
}

bool Polynomial::Has(char letter) const {
    return std::any_of(terms_.begin(), terms_.end(), [&](const auto& term) {
        return (letter == 'y' ? term.first.second : term.first.first) > 0;
    });
}

// The total degree, so x·y counts as 2. Zero and constants both give 0.
int Polynomial::Degree() const {
    int degree = 0;
    for (const auto& [powers, coefficient] : terms_) {
        degree = std::max(degree, powers.first + powers.second);
    }
    return degree;
}

Value Polynomial::Coefficient(int x, int y) const {
    const auto found = terms_.find({x, y});
    return found == terms_.end() ? Value(Real(0)) : found->second;
}

Polynomial& Polynomial::operator+=(const Polynomial& other) {
    for (const auto& [powers, coefficient] : other.terms_) {
        const auto found = terms_.find(powers);
        if (found == terms_.end()) {
            terms_.emplace(powers, coefficient);
        } else {
            found->second = found->second + coefficient;
            // Terms that cancel are removed, or x - x would not count as zero and its degree would
            // stay 1.
            if (found->second.IsZero()) {
                terms_.erase(found);
            }
        }
    }
    return *this;
}

Polynomial operator-(Polynomial left, const Polynomial& right) {
    return left += right * Value(Real(-1));
}

Polynomial operator*(const Polynomial& left, const Polynomial& right) {
    Polynomial product;
    for (const auto& [l, lc] : left.terms_) {
        for (const auto& [r, rc] : right.terms_) {
            Polynomial term;
            const Value c = lc * rc;
            if (!c.IsZero()) {
                term.terms_.emplace(std::pair{l.first + r.first, l.second + r.second}, c);
            }
            // Added one at a time so that like powers merge: (x + 1)(x - 1) makes x and -x, which
            // cancel and leave x² - 1.
            product += term;
        }
    }
    return product;
}

Polynomial operator*(Polynomial left, const Value& factor) {
    // Multiplying in place would leave entries with zero coefficients in the map.
    if (factor.IsZero()) {
        return {};
    }
    for (auto& [powers, coefficient] : left.terms_) {
        coefficient = coefficient * factor;
    }
    return left;
}

bool operator==(const Polynomial& left, const Polynomial& right) {
    // Compared by their difference, so two coefficients are equal when their values are, however
    // they are represented.
    return (left - right).IsZero();
}

Value Polynomial::At(const Value& x, const Value& y) const {
    Value sum(Real(0));
    for (const auto& [powers, coefficient] : terms_) {
        Value term = coefficient;
        for (int i = 0; i < powers.first; ++i) {
            term = term * x;
        }
        for (int i = 0; i < powers.second; ++i) {
            term = term * y;
        }
        sum = sum + term;
    }
    return sum;
}

std::optional<Polynomial> PolynomialOf(const Tree& tree, Index node, const Lookup& lookup) {
    return Reader(tree, lookup).Of(node);
}

// "2 + 2y + 3y = 7" becomes 5y - 5. An empty side counts as 0.
Polynomial Equation::Moved() const {
    Polynomial moved;
    for (const Polynomial& term : left) {
        moved += term;
    }
    for (const Polynomial& term : right) {
        moved = moved - term;
    }
    return moved;
}

std::optional<Equation> EquationOf(const Tree& tree, Index chain, const Lookup& lookup) {
    if (tree[chain].kind != Kind::Chain) {
        return std::nullopt;
    }
    const auto operands = tree.Children(chain);
    const auto links = tree.Links(chain);
    // The first link stands before the first operand and joins nothing, so the test starts at the
    // second.
    if (operands.size() < 2 || std::any_of(links.begin() + 1, links.end(),
                                           [](Link link) { return link != Link::Equals; })) {
        return std::nullopt;
    }
    // The operands between the first and the last are not looked at: "x = 6 : 2 = 3" gives x = 3.
    auto left = TermsOf(tree, operands.front(), lookup);
    auto right = TermsOf(tree, operands.back(), lookup);
    if (!left || !right) {
        return std::nullopt;
    }
    return Equation{std::move(*left), std::move(*right)};
}

// "x = 1 : 170 = 1/170 ≈ 0.00588235294117647": the equation of the exact
// part, x = 1/170, where each number after "≈" rounds its exact value right;
// nothing where the chain has no such part.
std::optional<Equation> ExactPartOf(const Tree& tree, Index chain, const Lookup& lookup,
                                    Index* wrongRounding) {
    *wrongRounding = expression::kNoNode;
    if (tree[chain].kind != Kind::Chain) {
        return std::nullopt;
    }
    const auto operands = tree.Children(chain);
    const auto links = tree.Links(chain);
    const auto rounded = std::find(links.begin() + 1, links.end(), Link::Approximately);
    // Link i stands before operand i, so this is also the index of the first rounded operand. At
    // least 2 means an "=" comes before it: "x ≈ 0.3" has 1 and is refused.
    const auto first = static_cast<std::size_t>(rounded - links.begin());
    if (rounded == links.end() || first < 2 ||
        std::any_of(links.begin() + 1, rounded, [](Link link) { return link != Link::Equals; }) ||
        std::any_of(rounded, links.end(), [](Link link) { return link != Link::Approximately; })) {
        return std::nullopt;
    }
    // The operand just before the first "≈" is the exact value that all the roundings are measured
    // against, so errors do not add up along the chain.
    const Evaluated exact = Evaluate(tree, operands[first - 1], lookup);
    if (!exact.Ok() || exact.values.size() != 1) {
        return std::nullopt;
    }
    for (std::size_t i = first; i < operands.size(); ++i) {
        // Each rounding a number alone, as "≈ 0.00588235294117647" is.
        Index number = operands[i];
        // Signs are nodes of their own around a number, so "≈ -0.33" is unwrapped to reach 0.33.
        while (tree[number].kind == Kind::Negative || tree[number].kind == Kind::Positive) {
            number = tree.Children(number)[0];
        }
        if (tree[number].kind != Kind::Number) {
            return std::nullopt;
        }
        // The first wrong rounding is kept and the loop goes on, since a later operand that is not
        // a number still rejects the chain. The equation is returned even with a wrong rounding;
        // the caller must look at wrongRounding.
        if (*wrongRounding == expression::kNoNode &&
            !RoundsTo(exact.values[0], tree, operands[i])) {
            *wrongRounding = operands[i];
        }
    }
    auto left = TermsOf(tree, operands.front(), lookup);
    auto right = TermsOf(tree, operands[first - 1], lookup);
    if (!left || !right) {
        return std::nullopt;
    }
    return Equation{std::move(*left), std::move(*right)};
}

std::optional<Equation> EquationOrRounded(const Tree& tree, Index node, const Lookup& lookup) {
    if (auto equation = EquationOf(tree, node, lookup)) {
        return equation;
    }
    Index wrong = expression::kNoNode;
    auto part = ExactPartOf(tree, node, lookup, &wrong);
    // A wrong rounding discards the equation here; a caller that wants to point at it uses
    // ExactPartOf itself.
    return wrong == expression::kNoNode ? part : std::nullopt;
}

bool Proportional(const Polynomial& left, const Polynomial& right) {
    // Multiples have the same powers, so a different number of terms settles it. This also makes
    // sure that right has a first term to read below.
    if (left.IsZero() || right.IsZero() || left.Terms().size() != right.Terms().size()) {
        return false;
    }
    const auto& [powers, coefficient] = *right.Terms().begin();
    const auto ratio = Quotient(left.Coefficient(powers.first, powers.second), coefficient);
    // One pair of coefficients fixes the ratio and the rest must agree: 2x - 4 against x - 2 gives
    // -4 / -2 = 2, and twice x - 2 matches. A power missing on the left gives ratio 0.
    return ratio && !ratio->IsZero() && left == right * *ratio;
}

std::optional<std::vector<Value>> RootsOf(const Polynomial& polynomial) {
    if (polynomial.Has('y')) {
        return std::nullopt;
    }
    const Value a = polynomial.Coefficient(2, 0), b = polynomial.Coefficient(1, 0),
                c = polynomial.Coefficient(0, 0);
    if (polynomial.Degree() == 1) {
        // b·x + c = 0 gives -c / b: 2x - 6 has root 3.
        const auto root = Quotient(-c, b);
        return root ? std::optional(std::vector{*root}) : std::nullopt;
    }
    // Constants and higher degrees end here; after this a is not zero and can be divided by.
    if (polynomial.Degree() != 2) {
        return std::nullopt;
    }
    const Value d = b * b - Value(Real(4)) * a * c;
    // An empty list means that there are no real roots, unlike nothing, which means that they
    // could not be found.
    if (d.Sign() < 0) {
        return std::vector<Value>{};
    }
    const auto root = SquareRootOf(d);
    // x² - 5x + 6 has d = 1 and gives 2, then 3. The smaller root comes first when a is positive;
    // a negative a turns the order round.
    const auto first = root ? Quotient(-b - *root, Value(Real(2)) * a) : std::nullopt;
    const auto second = root ? Quotient(-b + *root, Value(Real(2)) * a) : std::nullopt;
    if (!first || !second) {
        return std::nullopt;
    }
    // A double root is listed once: x² - 2x + 1 gives 1.
    if (*first == *second) {
        return std::vector{*first};
    }
    return std::vector{*first, *second};
}

} // namespace core::inline check
