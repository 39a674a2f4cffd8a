#include "core/check/relation.h"

#include <algorithm>
#include <string_view>

namespace core::inline check {

namespace {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Tree;

// Half a unit of the last digit of a Number's text ("2.24": 0.005,
// "1.00000000000001E15": 5), or nothing for a text with a period.
std::optional<Real> HalfUnit(std::string_view text) {
    if (text.find('(') != std::string_view::npos) {
        return std::nullopt;
    }
    long places = 0;
    const std::size_t point = text.find_first_of(".,");
    const std::size_t exponentAt = text.find_first_of("Ee");
    if (point != std::string_view::npos) {
        const std::size_t end = exponentAt == std::string_view::npos ? text.size() : exponentAt;
        places = static_cast<long>(end - point - 1);
    }
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = text.substr(exponentAt + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
            digits.remove_prefix(1);
        }
        for (const char c : digits) {
            exponent = std::min(exponent * 10 + (c - '0'), 1L << 30);
        }
        exponent = negative ? -exponent : exponent;
    }
    const long power = exponent - places; // the unit is 10^power
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
    Real unit = power < 0 ? Real(mpz_class(1), ten) : Real(ten);
    unit.canonicalize();
    return unit / 2;
}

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

ChainJudgement JudgeChain(const Tree& tree, Index chain, const Lookup& lookup) {
    ChainJudgement judged;
    const auto operands = tree.Children(chain);
    const auto links = tree.Links(chain);
    // The exact value the last "≈" rounded, for a chain of roundings.
    std::optional<std::vector<Value>> exact;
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
                holds = RoundedSet(*exact, typed) || RoundedSet(before, typed);
            } else {
                holds = SameValues(*exact, here) || SameValues(before, here);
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
