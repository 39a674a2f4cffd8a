// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/followed.h"

#include "core/expression/words.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace core::inline check {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Meaning;
using expression::Quantity;
using expression::Tree;

namespace {

// Bits, so that the unknowns of several nodes join with |: 3 means both, 0 none.
constexpr unsigned kX = 1;
constexpr unsigned kY = 2;

// Which unknowns stand under `node`: kX, kY or both.
unsigned UnknownsUnder(const Tree& tree, Index node) {
    // Walks with a stack of its own instead of recursion; the order of the visits does not matter,
    // as the bits are only joined. An unknown other than x counts as y.
    unsigned found = 0;
    std::vector<Index> open{node};
    while (!open.empty()) {
        const Index at = open.back();
        open.pop_back();
        const expression::Node& n = tree[at];
        if (n.kind == Kind::Unknown) {
            // Leaves are not asked for children: in a letter or a name, `first` holds the
            // character or a place in the table of names.
            found |= n.first == 'x' ? kX : kY;
        } else if (n.kind != Kind::Number && n.kind != Kind::Letter && n.kind != Kind::Name) {
            const auto children = tree.Children(at);
            open.insert(open.end(), children.begin(), children.end());
        }
    }
    return found;
}

// Whether a node that `is` stands under `node`, or is `node`.
template <typename Is> bool Has(const Tree& tree, Index node, const Is& is) {
    const expression::Node& n = tree[node];
    if (is(n)) {
        return true;
    }
    if (n.kind == Kind::Number || n.kind == Kind::Letter || n.kind == Kind::Unknown ||
        n.kind == Kind::Name) {
        return false;
    }
    const auto children = tree.Children(node);
    return std::any_of(children.begin(), children.end(),
                       [&](Index child) { return Has(tree, child, is); });
}

bool HasLetter(const Tree& tree, Index node, char letter) {
    return Has(tree, node, [&](const expression::Node& n) {
        return n.kind == Kind::Letter && n.first == static_cast<Index>(letter);
    });
}

// Tells a formula with √D or D from one made of the letters alone, such as −b : a.
bool HasRootOrName(const Tree& tree, Index node) {
    return Has(tree, node, [](const expression::Node& n) {
        return n.kind == Kind::Name || n.kind == Kind::Root;
    });
}

// The index must match too: with kNoIndex a plain x is meant, and x₁ or x₂ does not pass.
bool IsUnknown(const Tree& tree, Index node, char letter, std::uint8_t index) {
    const expression::Node& n = tree[node];
    return n.kind == Kind::Unknown && n.first == static_cast<Index>(letter) && n.detail == index;
}

// Compares the number as it is written, not its value, so "2,0" is not "2".
bool IsNumber(const Tree& tree, Index node, std::string_view text) {
    return tree[node].kind == Kind::Number && tree.NumberText(node) == text;
}

bool HasLink(const Tree& tree, Index node, Link link) {
    const auto links = tree.Links(node);
    return std::find(links.begin(), links.end(), link) != links.end();
}

// A prime factor of a school factorisation: a prime of at most seven
// digits, so that a line of many long numbers stays quick to look at.
bool Prime(const Tree& tree, Index node) {
    if (tree[node].kind != Kind::Number) {
        return false;
    }
    const std::string_view text = tree.NumberText(node);
    // A decimal comma is not a digit, so 2,5 is turned away here. Seven digits keep the value
    // below 10⁷ and the trial divisors below 3163.
    if (text.empty() || text.size() > 7 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value < 2) {
        return false;
    }
    // Trying divisors up to the square root is enough: for 97 they run from 2 to 9, as 10·10 is
    // already more than 97.
    for (std::uint64_t divisor = 2; divisor * divisor <= value; ++divisor) {
        if (value % divisor == 0) {
            return false;
        }
    }
    return true;
}

// 2²·3 or 2·2·3: prime factors, each alone or raised to a power.
bool PrimeFactors(const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    // A lone prime or a lone power is not a product and does not pass. The count also makes sure
    // there is a first link to step over below.
    if (n.kind != Kind::Product || n.count < 2) {
        return false;
    }
    const auto links = tree.Links(node);
    // The first link is skipped because no factor stands before it; the others must all be
    // multiplication.
    if (std::any_of(links.begin() + 1, links.end(),
                    [](Link link) { return link != Link::Times; })) {
        return false;
    }
    const auto children = tree.Children(node);
    // Each factor must itself be prime, so 12 = 2²·3 passes and 12 = 3·4 does not. Of a power, the
    // base must be prime and the exponent a written number.
    return std::all_of(children.begin(), children.end(), [&](Index child) {
        const expression::Node& factor = tree[child];
        if (factor.kind == Kind::Power) {
            const auto parts = tree.Children(child);
            return Prime(tree, parts[0]) && tree[parts[1]].kind == Kind::Number;
        }
        return Prime(tree, child);
    });
}

// The divisor counts in either form: with its arguments, as a Gcd node, or as a bare name.
bool IsGcd(const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    return n.kind == Kind::Gcd ||
           (n.kind == Kind::Name && expression::Names()[n.first].quantity == Quantity::Gcd);
}

bool IsLcm(const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    return n.kind == Kind::Lcm ||
           (n.kind == Kind::Name && expression::Names()[n.first].quantity == Quantity::Lcm);
}

bool Quadratic(Task task) {
    return task == Task::Quadratic || task == Task::IncompleteQuadratic;
}

// A strong sign settles the method, while a weak one gives way to a strong one found later.
constexpr MethodSign Strong(Method method) {
    return {method, true, false};
}
constexpr MethodSign Weak(Method method) {
    return {method, false, false};
}

// The sign of a side of an equation of the quadratic that is a product:
// x(2x − 6) or (x − 2)(x − 4). A product inside a side (x(x − 2) − 4(x − 2),
// grouping on the way to the factors) tells nothing yet.
MethodSign ProductSign(Task task, const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    if (n.kind != Kind::Product || HasLink(tree, node, Link::Divide)) {
        return {};
    }
    const auto children = tree.Children(node);
    // The x must stand as a factor by itself, without an index or brackets.
    const bool bareX = std::any_of(children.begin(), children.end(), [&](Index child) {
        return IsUnknown(tree, child, 'x', expression::kNoIndex) && tree[child].brackets == 0;
    });
    // Counts the factors that are sums with an unknown: one in x(2x − 6), two in (x − 2)(x − 4).
    // In 3(x − 2) there is one but no bare x, so it gives no sign.
    const auto factors = std::count_if(children.begin(), children.end(), [&](Index child) {
        return tree[child].kind == Kind::Sum && UnknownsUnder(tree, child) != 0;
    });
    if (bareX && factors >= 1) {
        // x(2x − 6): the incomplete form's working goes on either way.
        return task == Task::Quadratic ? Strong(Method::Brackets) : Weak(Method::Factored);
    }
    if (factors >= 2) {
        return Strong(Method::Factoring); // (x − 2)(x − 4)
    }
    return {};
}

// The sign of a statement "left = right = …" of `task`.
MethodSign ChainSign(Task task, const Tree& tree, Index node) {
    const auto operands = tree.Children(node);
    if (operands.size() < 2) {
        return {};
    }
    const Index left = operands[0];
    const Index right = operands[1];
    if (Quadratic(task)) {
        const expression::Node& l = tree[left];
        // The right side must be free of unknowns: x² = 4 passes, x² = 5x does not.
        if (l.kind == Kind::Power &&
            IsUnknown(tree, tree.Children(left)[0], 'x', expression::kNoIndex) &&
            IsNumber(tree, tree.Children(left)[1], "2") && UnknownsUnder(tree, right) == 0) {
            return Strong(Method::SquareRoot); // x² = 4
        }
        if (IsUnknown(tree, left, 'x', expression::kNoIndex) &&
            tree[right].kind == Kind::PlusMinus &&
            tree[tree.Children(right)[0]].kind == Kind::Root) {
            return Strong(Method::SquareRoot); // x = ±√4
        }
        for (const Index operand : operands) {
            const MethodSign product = ProductSign(task, tree, operand);
            if (product.method != Method::Default) {
                return product;
            }
        }
        // The second root of the incomplete form is made of a and b alone. The general formula
        // also has b and a but holds a root or D, so it is kept out, and so is a right side that
        // uses c.
        if ((IsUnknown(tree, left, 'x', 1) || IsUnknown(tree, left, 'x', 2)) &&
            HasLetter(tree, right, 'b') && HasLetter(tree, right, 'a') &&
            !HasLetter(tree, right, 'c') && !HasRootOrName(tree, right)) {
            return Strong(Method::Factored); // x₂ = −b : a
        }
        return {};
    }
    if (task == Task::System) {
        // The unknowns of the whole statement, both sides together. This tells equations added in
        // brackets, which still show x and y, from one after substitution, where a single unknown
        // is left.
        const unsigned all = UnknownsUnder(tree, node);
        if (operands.size() == 2 && tree[left].kind == Kind::Unknown &&
            tree[left].detail == expression::kNoIndex) {
            const unsigned self = tree[left].first == 'x' ? kX : kY;
            const unsigned other = UnknownsUnder(tree, right);
            // The right side must hold the other unknown and not the one on the left: y = 5 − 2x
            // passes, while y = 3 or y = 5 − y does not. The sign is weak because the graphical
            // method writes such lines too, and `expressed` lets MethodSoFar count them.
            if (other != 0 && (other & self) == 0) {
                return {Method::Substitution, false, true}; // y = 5 − 2x
            }
        }
        for (const Index operand : operands) {
            const expression::Node& o = tree[operand];
            if (o.kind != Kind::Sum && o.kind != Kind::Product) {
                continue;
            }
            const auto terms = tree.Children(operand);
            // A sum that stands in brackets and holds an unknown: the trace left by a whole
            // expression or equation put into another.
            const auto inBrackets = [&](Index term) {
                return tree[term].brackets > 0 && tree[term].kind == Kind::Sum &&
                       UnknownsUnder(tree, term) != 0;
            };
            const auto bracketed = std::count_if(terms.begin(), terms.end(), inBrackets);
            if (all == (kX | kY) && o.kind == Kind::Sum && bracketed >= 2) {
                return Strong(Method::Addition); // (2x + y) + (x − y) = 5 + 1
            }
            // x − (5 − 2x) = 1, 2(1 + y) + y = 5, 3x − 2·(7 − 2x) : 3 = 4.
            const bool substituted = std::any_of(terms.begin(), terms.end(), [&](Index term) {
                const auto factors = tree.Children(term);
                return inBrackets(term) ||
                       (tree[term].kind == Kind::Product &&
                        std::any_of(factors.begin(), factors.end(), inBrackets));
            });
            if ((all == kX || all == kY) && (bracketed >= 1 || substituted)) {
                return Strong(Method::Substitution);
            }
        }
        return {};
    }
    if (task == Task::Linear) {
        if (!IsUnknown(tree, left, 'x', expression::kNoIndex)) {
            return {};
        }
        // A quotient counts whether it is written as a fraction or with a division sign.
        const bool quotient =
            tree[right].kind == Kind::Fraction ||
            (tree[right].kind == Kind::Product && HasLink(tree, right, Link::Divide));
        if (quotient) {
            // x = 6 : 2 alone is a weak sign of Transformations. With the result in the same
            // chain, x = 6 : 2 = 3, there are three operands and the sign is a strong one of
            // Quotient.
            return operands.size() > 2 ? Strong(Method::Quotient) : Weak(Method::Transformations);
        }
        return {};
    }
    if (task == Task::Gcd || task == Task::Lcm) {
        // Starts after the left side, which is the number being taken apart or the quantity being
        // found.
        for (std::size_t i = 1; i < operands.size(); ++i) {
            const Index operand = operands[i];
            const expression::Node& o = tree[operand];
            // A division with remainder is a number equal to exactly two terms joined by plus, at
            // least one of them a product. So 18 = 1·12 + 6 passes, and 18 = 12 + 6 does not.
            if (o.kind == Kind::Sum && o.count == 2 && tree.Links(operand)[1] == Link::Plus &&
                tree[left].kind == Kind::Number) {
                const auto terms = tree.Children(operand);
                if (tree[terms[0]].kind == Kind::Product || tree[terms[1]].kind == Kind::Product) {
                    return Strong(Method::Euclid); // 18 = 1·12 + 6
                }
            }
            if (o.kind == Kind::Product && HasLink(tree, operand, Link::Divide)) {
                const auto factors = tree.Children(operand);
                if (std::any_of(factors.begin(), factors.end(),
                                [&](Index factor) { return IsGcd(tree, factor); })) {
                    return Strong(Method::ThroughGcd); // 12·18 : НСД(12; 18)
                }
                // The divisor is not named here, just its value, so the line leans to this method
                // without settling it.
                if (IsLcm(tree, left)) {
                    return Weak(Method::ThroughGcd); // НСК(12; 18) = 12·18 : 6
                }
            }
            // Weak, so a strong sign on another line, such as a Euclid division, still decides.
            if (tree[left].kind == Kind::Number && PrimeFactors(tree, operand)) {
                return Weak(Method::Factorisation); // 12 = 2²·3
            }
        }
    }
    return {};
}

// The sign of one node of a line of `task`.
MethodSign NodeSign(Task task, const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    switch (n.kind) {
    case Kind::Word: {
        const expression::Entry& entry = expression::Words()[n.detail];
        if (entry.meaning == Meaning::Vieta || entry.meaning == Meaning::ConverseVieta) {
            return Strong(Method::Vieta);
        }
        if (entry.meaning == Meaning::LinesCross) {
            return Strong(Method::Graphical);
        }
        // These phrases are told by their text, not by a meaning. The first two must open the
        // entry, while the next may stand anywhere in it.
        if (entry.text.starts_with("додамо рівняння") || entry.text.starts_with("віднімемо")) {
            return Strong(Method::Addition);
        }
        if (entry.text.find("виразимо") != std::string_view::npos) {
            return Strong(Method::Substitution);
        }
        return {};
    }
    case Kind::Name:
        switch (expression::Names()[n.first].quantity) {
        case Quantity::Discriminant:
            // An index of 1 on the name marks D₁, the discriminant for an even b.
            return Strong(n.detail == 1 ? Method::HalfDiscriminant : Method::Discriminant);
        case Quantity::Determinant:
        case Quantity::DeterminantX:
        case Quantity::DeterminantY:
            return Strong(Method::Determinants);
        case Quantity::Remainder:
            return Strong(Method::Euclid);
        default:
            return {};
        }
    case Kind::Scaled:
        return Strong(Method::Addition);
    case Kind::Mixed:
        return Strong(Method::WholePart);
    case Kind::Sum:
    case Kind::Product: {
        const auto children = tree.Children(node);
        // The pair may come in either order, x₁ and x₂ or x₂ and x₁, but nothing else may stand in
        // the sum or product.
        if (n.count == 2 &&
            ((IsUnknown(tree, children[0], 'x', 1) && IsUnknown(tree, children[1], 'x', 2)) ||
             (IsUnknown(tree, children[0], 'x', 2) && IsUnknown(tree, children[1], 'x', 1)))) {
            return Strong(Method::Vieta); // x₁ + x₂, x₁·x₂
        }
        return {};
    }
    case Kind::Or: {
        if (!Quadratic(task)) {
            return {};
        }
        const auto children = tree.Children(node);
        // One alternative must be exactly x = 0, with a plain x on the left and the number written
        // as "0".
        const bool xZero = std::any_of(children.begin(), children.end(), [&](Index child) {
            const auto operands = tree.Children(child);
            return tree[child].kind == Kind::Chain && operands.size() == 2 &&
                   IsUnknown(tree, operands[0], 'x', expression::kNoIndex) &&
                   IsNumber(tree, operands[1], "0");
        });
        return xZero ? Strong(Method::Brackets) : MethodSign{}; // x = 0 або 2x − 6 = 0
    }
    case Kind::Chain:
        return ChainSign(task, tree, node);
    default:
        return {};
    }
}

} // namespace

// Visits every node of the line and keeps one sign for it: the first strong one, else the first
// weak one. The caller is expected to hand the signs of successive lines to MethodSoFar, which
// joins them.
MethodSign SignOf(Task task, const Tree& tree) {
    if (tree.root == expression::kNoNode) {
        return {};
    }
    MethodSign sign;
    std::vector<Index> open{tree.root};
    while (!open.empty()) {
        const Index at = open.back();
        open.pop_back();
        const expression::Node& n = tree[at];
        // A check cancels what was found before it in the line as well. That is why the walk goes
        // on after a strong sign instead of stopping there.
        if (n.kind == Kind::Word && expression::Words()[n.detail].meaning == Meaning::Check) {
            return {}; // a check of the roots follows no method
        }
        const MethodSign found = NodeSign(task, tree, at);
        // A strong sign replaces a weak one, a weak one fills just an empty place, and nothing
        // replaces a strong one.
        if (found.method != Method::Default && !sign.strong &&
            (found.strong || sign.method == Method::Default)) {
            sign = found;
        }
        if (n.kind != Kind::Number && n.kind != Kind::Letter && n.kind != Kind::Unknown &&
            n.kind != Kind::Name) {
            const auto children = tree.Children(at);
            // Pushed in reverse, so that the leftmost child is taken off the stack first. "First
            // sign" then means first in reading order, with a parent before its children.
            open.insert(open.end(), children.rbegin(), children.rend());
        }
    }
    return sign;
}

void MethodSoFar::Add(Task task, const MethodSign& sign) {
    // The sign counts if MethodOf gives the same method back for this task. Any other answer means
    // that the method is not one of the task's own, and the sign is dropped.
    const std::optional<Method> solved = MethodOf(task, sign.method);
    if (strong_ || sign.method == Method::Default || !solved || *solved != sign.method) {
        return;
    }
    if (sign.strong) {
        strong_ = sign.method;
        return;
    }
    // Counted on every weak sign, not just the first, since it takes a second such line to tell
    // the graphical method from substitution.
    expressed_ += sign.expressed ? 1 : 0;
    if (weak_ == Method::Default) {
        weak_ = sign.method;
    }
}

Method MethodSoFar::Followed(Task task) const {
    if (strong_) {
        return *strong_;
    }
    // After y = 5 − 2x and y = x − 1 the count is 2 and the answer is Graphical, although weak_
    // holds Substitution. After one such line it is Substitution. A strong sign has been answered
    // above, so a real substitution step is not overruled by the count.
    if (expressed_ >= 2 && MethodOf(task, Method::Graphical) == Method::Graphical) {
        return Method::Graphical;
    }
    return weak_;
}

} // namespace core::inline check
