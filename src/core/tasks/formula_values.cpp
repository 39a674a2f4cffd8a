// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/formulas.h"

// The value of a formula, or of a line with the numbers put in, worked out
// exactly over roots of the form (o + s·√r) : d.

namespace core::inline tasks {

namespace ex = core::expression;
using ex::Index;
using ex::Kind;
using ex::kNoNode;
using ex::Link;
using ex::Tree;

namespace {

// Sums, differences, products and quotients of roots of the form
// (o + s·√r) : d: exact while at most one radicand is in play.
std::optional<Surd> rational(const Real& value) {
    return Surd{value, 1, 0, 1};
}

bool isRational(const Surd& value) {
    return value.radicand == 0;
}

// A rational number as (o + 0·√0) : 1, its value the offset itself: the
// form every rational value here takes.
bool isWhole(const Surd& value) {
    return isRational(value) && value.divisor == 1;
}

// The rational value of `value`, made only when it is not the offset itself.
Real rationalValue(const Surd& value) {
    return value.divisor == 1 ? value.offset : Real(value.offset / value.divisor);
}

std::optional<Surd> add(const Surd& left, const Surd& right, int sign) {
    if (isWhole(left) && isWhole(right)) {
        return rational(sign > 0 ? Real(left.offset + right.offset)
                                 : Real(left.offset - right.offset));
    }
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
    if (isWhole(left) && isWhole(right)) {
        return rational(left.offset * right.offset);
    }
    if (!isRational(left) && !isRational(right)) {
        return std::nullopt;
    }
    const Surd& root = isRational(left) ? right : left;
    const Real factor = rationalValue(isRational(left) ? left : right);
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
    Real inverse;
    mpq_inv(inverse.get_mpq_t(), rationalValue(right).get_mpq_t());
    return multiply(left, rational(inverse).value());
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
        const Real value = rationalValue(*base);
        return rational(value * value);
    }
    case Kind::Root: {
        const std::optional<Surd> radicand = valueOf(tree, children[0], operand);
        if (!radicand || !isRational(*radicand)) {
            return std::nullopt;
        }
        const Real value = rationalValue(*radicand);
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
            const Real whole = rationalValue(*value);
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
        return rational(abs(rationalValue(*value)));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Surd> WithNumbers::Value() const {
    return ValueAt(tree, tree.root);
}

std::optional<Surd> ValueAt(const Tree& tree, Index node) {
    return valueOf(tree, node, [](Index) { return std::optional<Surd>(); });
}

std::optional<Surd> Evaluate(const FormulaTree& formula, std::span<const Real> operands) {
    // An operand is one node of the formula's tree, shared wherever the
    // formula uses it.
    const auto operand = [&formula, operands](Index node) -> std::optional<Surd> {
        for (std::size_t i = 0; i < formula.operandCount && i < operands.size(); ++i) {
            if (formula.operands[i] == node) {
                return rational(operands[i]);
            }
        }
        if (formula.value != kNoNode && operands.size() > formula.operandCount &&
            formula.value == node) {
            return rational(operands[formula.operandCount]);
        }
        return std::nullopt;
    };
    return valueOf(formula.tree, formula.body, operand);
}

} // namespace core::inline tasks
