// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/relation.h"

#include "core/check/enclosure.h"

#include <algorithm>
#include <string_view>

namespace core::inline check {

namespace {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Tree;

// The typed numbers of a rounded operand, with the half unit of each.
struct Typed {
    Value value;
    std::optional<Real> half;
};

bool TypedNumbers(const Tree& tree, Index node, std::vector<Typed>& typed) {
    const expression::Node& at = tree[node];
    switch (at.kind) {
    case Kind::Number: {
        const auto value = NumberValue(tree, node);
        if (!value) {
            return false;
        }
        typed.push_back({Value(*value), HalfUnit(tree.NumberText(node))});
        return true;
    }
    case Kind::Positive:
        return TypedNumbers(tree, tree.Children(node)[0], typed);
    case Kind::Negative:
    case Kind::PlusMinus: {
        const std::size_t from = typed.size();
        if (!TypedNumbers(tree, tree.Children(node)[0], typed)) {
            return false;
        }
        const std::size_t to = typed.size();
        for (std::size_t i = from; i < to; ++i) {
            if (at.kind == Kind::PlusMinus) {
                typed.push_back({-typed[i].value, typed[i].half});
            } else {
                typed[i].value = -typed[i].value;
            }
        }
        return true;
    }
    default:
        return false;
    }
}

bool Rounds(const Value& value, const Typed& typed) {
    if (!typed.half) {
        return value == typed.value;
    }
    const Value difference = value - typed.value;
    return (difference - Value(*typed.half)).Sign() <= 0 &&
           (difference + Value(*typed.half)).Sign() >= 0;
}

// Every value rounds to one of the typed numbers, and each typed number is
// the rounding of one of the values.
bool RoundedSet(const std::vector<Value>& values, const std::vector<Typed>& typed) {
    const bool eachValue = std::all_of(values.begin(), values.end(), [&](const Value& v) {
        return std::any_of(typed.begin(), typed.end(),
                           [&](const Typed& t) { return Rounds(v, t); });
    });
    const bool eachTyped = std::all_of(typed.begin(), typed.end(), [&](const Typed& t) {
        return std::any_of(values.begin(), values.end(),
                           [&](const Value& v) { return Rounds(v, t); });
    });
    return eachValue && eachTyped;
}

bool Compare(const std::vector<Value>& left, const std::vector<Value>& right, Link link) {
    if (link == Link::Equals) {
        return SameValues(left, right);
    }
    if (link == Link::NotEquals) {
        return !SameValues(left, right);
    }
    for (const Value& l : left) {
        for (const Value& r : right) {
            const int sign = (l - r).Sign();
            const bool holds = (link == Link::Less && sign < 0) ||
                               (link == Link::Greater && sign > 0) ||
                               (link == Link::LessOrEqual && sign <= 0) ||
                               (link == Link::GreaterOrEqual && sign >= 0);
            if (!holds) {
                return false;
            }
        }
    }
    return true;
}

// `rounded` is `exact` with rounded numbers put in for some of its parts:
// the same operations in the same order, and where they differ a number
// typed that is the part's value rounded to its digits, or a part of the
// same value ("√D ≈ √1" after "D ≈ 1", "(−b − √D) : (2a) ≈ (−1 − √1) : 2").
// A minus before a product stands for one before its first factor
// ("Δ₁ : Δ ≈ −12 : (−5)"); `negated`: the minus is still to be taken.
bool Substituted(const Tree& tree, Index exact, Index rounded, const Lookup& lookup,
                 bool negated = false) {
    const expression::Node& e = tree[exact];
    const expression::Node& r = tree[rounded];
    if (r.kind == Kind::Negative && e.kind != Kind::Negative && e.kind != Kind::Number) {
        return Substituted(tree, exact, tree.Children(rounded)[0], lookup, !negated);
    }
    if (e.kind == Kind::Negative && r.kind != Kind::Negative && r.kind != Kind::Number) {
        return Substituted(tree, tree.Children(exact)[0], rounded, lookup, !negated);
    }
    const bool leaf = e.kind == Kind::Letter || e.kind == Kind::Name || e.kind == Kind::Unknown;
    const bool same = e.kind == r.kind && e.kind != Kind::Number && e.detail == r.detail &&
                      (!leaf || e.first == r.first) &&
                      tree.Children(exact).size() == tree.Children(rounded).size();
    const bool product = e.kind == Kind::Product || e.kind == Kind::Fraction;
    if (same && (!negated || product)) {
        // "2a" and "2·1E−20" multiply alike.
        const auto times = [](Link link) { return link == Link::Juxtapose ? Link::Times : link; };
        const auto links = tree.Links(exact);
        const auto otherLinks = tree.Links(rounded);
        if (!std::equal(links.begin(), links.end(), otherLinks.begin(), otherLinks.end(),
                        [&](Link a, Link b) { return times(a) == times(b); })) {
            return false;
        }
        const auto children = tree.Children(exact);
        const auto others = tree.Children(rounded);
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (!Substituted(tree, children[i], others[i], lookup, negated && i == 0)) {
                return false;
            }
        }
        return !children.empty() || (Evaluate(tree, exact, lookup).Ok());
    }
    Evaluated value = Evaluate(tree, exact, lookup);
    if (!value.Ok() || value.values.size() != 1) {
        return false;
    }
    if (negated) {
        value.values[0] = -value.values[0];
    }
    std::vector<Typed> typed;
    if (TypedNumbers(tree, rounded, typed)) {
        return RoundedSet(value.values, typed);
    }
    const Evaluated other = Evaluate(tree, rounded, lookup);
    return other.Ok() && SameValues(value.values, other.values);
}

// "x ≈ 5 : 3.0": the exact value lies in the range the expression typed
// stands for.
bool Encloses(const Tree& tree, Index typed, const std::vector<Value>& exact,
              const Lookup& lookup) {
    if (exact.size() != 1) {
        return false;
    }
    const auto range = RangeOf(tree, typed, lookup);
    if (!range) {
        return false;
    }
    const auto [low, high] = exact[0].Bounds(kApproximateBits);
    return range->first <= low && high <= range->second;
}

// The number typed has no more significant digits than the working shows,
// or is 0.
bool OfShownDigits(const Tree& tree, Index typed) {
    while (tree[typed].kind == Kind::Negative || tree[typed].kind == Kind::Positive) {
        typed = tree.Children(typed)[0];
    }
    if (tree[typed].kind != Kind::Number) {
        return false;
    }
    const auto value = NumberValue(tree, typed);
    return ShownHalfUnit(tree.NumberText(typed)) || (value && *value == 0);
}

// The number typed rounds a value in the range of an operand that was itself
// rounded: each of its decimals standing for what it rounds from at its last
// digit, or with `shownOnly` each of its numbers for what the working would
// show as it.
bool RoundsFromRange(const Tree& tree, Index first, const std::vector<Typed>& typed,
                     const Lookup& lookup, bool shownOnly = false) {
    if (typed.size() != 1 || !typed[0].value.Rational()) {
        return false;
    }
    const auto range = RangeOf(tree, first, lookup, shownOnly);
    if (!range) {
        return false;
    }
    const Real value = *typed[0].value.Rational();
    const Real half = typed[0].half.value_or(Real(0));
    return value - half <= range->second && range->first <= value + half;
}

} // namespace

bool SameValues(const std::vector<Value>& left, const std::vector<Value>& right) {
    const auto within = [](const std::vector<Value>& some, const std::vector<Value>& all) {
        return std::all_of(some.begin(), some.end(), [&](const Value& v) {
            return std::find(all.begin(), all.end(), v) != all.end();
        });
    };
    return !left.empty() && !right.empty() && within(left, right) && within(right, left);
}

bool RoundsTo(const Value& value, const Tree& tree, Index typed) {
    std::vector<Typed> numbers;
    return TypedNumbers(tree, typed, numbers) && RoundedSet({value}, numbers);
}

bool ShownAs(const Value& value, const Tree& tree, Index typed) {
    bool negative = false;
    while (tree[typed].kind == Kind::Negative || tree[typed].kind == Kind::Positive) {
        negative = negative != (tree[typed].kind == Kind::Negative);
        typed = tree.Children(typed)[0];
    }
    if (tree[typed].kind != Kind::Number) {
        return false;
    }
    const auto number = NumberValue(tree, typed);
    const auto half = ShownHalfUnit(tree.NumberText(typed));
    if (!number || !half) {
        return false;
    }
    return Rounds(value, Typed{Value(negative ? Real(-*number) : *number), half});
}

ChainJudgement JudgeChain(const Tree& tree, Index chain, const Lookup& lookup) {
    ChainJudgement judged;
    const auto operands = tree.Children(chain);
    const auto links = tree.Links(chain);
    // The exact value the last "≈" rounded, for a chain of roundings.
    std::optional<std::vector<Value>> exact;
    // "≈216.881252056861 · 2 ≈ …": the first operand is itself rounded, and
    // what follows rounds what it stands for.
    const bool approximateStart = links[0] == Link::Approximately;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        Evaluated evaluated = Evaluate(tree, operands[i], lookup);
        if (!evaluated.Ok()) {
            judged.trouble = evaluated.trouble;
            judged.at = evaluated.at;
            return judged;
        }
        judged.values.push_back(std::move(evaluated.values));
        const std::vector<Value>& here = judged.values.back();
        if (i == 0) {
            continue;
        }
        const std::vector<Value>& before = judged.values[i - 1];
        bool holds = false;
        if (links[i] == Link::Approximately) {
            if (!(i >= 2 && links[i - 1] == Link::Approximately)) {
                exact = before;
            }
            std::vector<Typed> typed;
            if (TypedNumbers(tree, operands[i], typed)) {
                // "−90014084391.7709 + 90014084391.8943 ≈ 0.123456789012346":
                // after decimals, which the working may show rounded, a
                // number of no more digits than it shows may round a value
                // where each number stands for what the working would show
                // as it: a difference of them keeps few of their digits.
                holds = RoundedSet(*exact, typed) || RoundedSet(before, typed) ||
                        (approximateStart && RoundsFromRange(tree, operands[0], typed, lookup)) ||
                        (HoldsDecimal(tree, operands[i - 1]) && OfShownDigits(tree, operands[i]) &&
                         RoundsFromRange(tree, operands[i - 1], typed, lookup, true));
            } else {
                holds = SameValues(*exact, here) || SameValues(before, here) ||
                        Substituted(tree, operands[i - 1], operands[i], lookup) ||
                        Encloses(tree, operands[i], *exact, lookup);
            }
            judged.rounding = !holds;
        } else {
            // After a rounding, "=" joins the rounded numbers as typed.
            holds = Compare(before, here, links[i]);
        }
        if (!holds) {
            judged.failing = i;
            return judged;
        }
    }
    return judged;
}

} // namespace core::inline check
