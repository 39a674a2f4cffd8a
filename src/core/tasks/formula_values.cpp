// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/extended.h"
#include "core/tasks/formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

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
//
// A value being worked out: `offset` alone for a rational (the form with
// r = 0 and d = 1), else (offset + sign·√radicand) : divisor. A rational
// holds no radicand and no divisor, so that the numbers of a line cost one
// rational each; the sign a minus gives it is kept as the form keeps it.
struct Root {
    Real radicand;
    Real divisor;
};

struct Part {
    Real offset;
    int sign = 1;
    std::optional<Root> root;
};

const Real& one() {
    static const Real kOne = 1;
    return kOne;
}

const Real& zero() {
    static const Real kZero = 0;
    return kZero;
}

const Real& radicandOf(const Part& value) {
    return value.root ? value.root->radicand : zero();
}

const Real& divisorOf(const Part& value) {
    return value.root ? value.root->divisor : one();
}

Part rational(Real value) {
    return Part{std::move(value), 1, std::nullopt};
}

bool isRational(const Part& value) {
    return !value.root || value.root->radicand == 0;
}

// A rational number as (o + 0·√0) : 1, its value the offset itself: the
// form every rational value here takes.
bool isWhole(const Part& value) {
    return !value.root || (value.root->radicand == 0 && value.root->divisor == 1);
}

// The rational value of `value`, made only when it is not the offset itself.
Real rationalValue(const Part& value) {
    return divisorOf(value) == 1 ? value.offset : Real(value.offset / divisorOf(value));
}

// left · right, copied when right is 1.
void multiplied(Real& into, const Real& left, const Real& right) {
    if (right == 1) {
        into = left;
    } else {
        mpq_mul(into.get_mpq_t(), left.get_mpq_t(), right.get_mpq_t());
    }
}

std::optional<Part> add(const Part& left, const Part& right, int sign) {
    if (isWhole(left) && isWhole(right)) {
        Real sum;
        if (sign > 0) {
            mpq_add(sum.get_mpq_t(), left.offset.get_mpq_t(), right.offset.get_mpq_t());
        } else {
            mpq_sub(sum.get_mpq_t(), left.offset.get_mpq_t(), right.offset.get_mpq_t());
        }
        return rational(std::move(sum));
    }
    if (!isRational(left) && !isRational(right) && left.root->radicand != right.root->radicand) {
        return std::nullopt;
    }
    // (o₁ + s₁√r)/d₁ ± (o₂ + s₂√r)/d₂ over d₁d₂, when the roots' parts
    // cancel or add up to one root of r; else not this form.
    const Real& leftDivisor = divisorOf(left);
    const Real& rightDivisor = divisorOf(right);
    Real offset;
    Real term;
    multiplied(offset, left.offset, rightDivisor);
    multiplied(term, right.offset, leftDivisor);
    if (sign > 0) {
        offset += term;
    } else {
        offset -= term;
    }
    // The roots' parts: s₁d₂ and ±s₂d₁, each of a root that is there.
    Real rootPart = 0;
    if (!isRational(left)) {
        rootPart = rightDivisor;
        if (left.sign < 0) {
            mpq_neg(rootPart.get_mpq_t(), rootPart.get_mpq_t());
        }
    }
    if (!isRational(right)) {
        if (sign * right.sign > 0) {
            rootPart += leftDivisor;
        } else {
            rootPart -= leftDivisor;
        }
    }
    const Real& radicand = isRational(left) ? radicandOf(right) : radicandOf(left);
    Real divisor;
    multiplied(divisor, leftDivisor, rightDivisor);
    if (rootPart == 0 || radicand == 0) {
        if (divisor != 1) {
            offset /= divisor;
        }
        return rational(std::move(offset));
    }
    // k·√r = s·√(k²r).
    const int rootSign = rootPart < 0 ? -1 : 1;
    Real scaled = rootPart * rootPart;
    scaled *= radicand;
    return Part{std::move(offset), rootSign, Root{std::move(scaled), std::move(divisor)}};
}

std::optional<Part> multiply(const Part& left, const Part& right) {
    if (isWhole(left) && isWhole(right)) {
        Real product;
        mpq_mul(product.get_mpq_t(), left.offset.get_mpq_t(), right.offset.get_mpq_t());
        return rational(std::move(product));
    }
    if (!isRational(left) && !isRational(right)) {
        return std::nullopt;
    }
    const Part& root = isRational(left) ? right : left;
    const Real factor = rationalValue(isRational(left) ? left : right);
    if (factor == 0) {
        return rational(0);
    }
    Real offset;
    mpq_mul(offset.get_mpq_t(), root.offset.get_mpq_t(), factor.get_mpq_t());
    Real radicand = factor * factor;
    radicand *= radicandOf(root);
    return Part{std::move(offset), factor < 0 ? -root.sign : root.sign,
                Root{std::move(radicand), divisorOf(root)}};
}

std::optional<Part> divide(const Part& left, const Part& right) {
    if (!isRational(right) || right.offset == 0) {
        return std::nullopt;
    }
    Real inverse;
    mpq_inv(inverse.get_mpq_t(), rationalValue(right).get_mpq_t());
    return multiply(left, rational(std::move(inverse)));
}

Part partOf(const Surd& value) {
    if (value.radicand == 0 && value.divisor == 1) {
        return Part{value.offset, value.sign, std::nullopt};
    }
    return Part{value.offset, value.sign, Root{value.radicand, value.divisor}};
}

Surd surdOf(Part&& value) {
    if (!value.root) {
        return Surd{std::move(value.offset), value.sign, 0, 1};
    }
    return Surd{std::move(value.offset), value.sign, std::move(value.root->radicand),
                std::move(value.root->divisor)};
}

// The value of a node, with `operand` giving the value of a node that
// stands for a number (or nothing for a node to work out).
template <typename Operand>
std::optional<Part> valueOf(const Tree& tree, Index node, const Operand& operand) {
    if (std::optional<Surd> given = operand(node)) {
        return partOf(*given);
    }
    const ex::Node& n = tree[node];
    const std::span<const Index> children = tree.Children(node);
    const std::span<const Link> links = tree.Links(node);
    switch (n.kind) {
    case Kind::Number:
        return rational(ex::NumberValue(tree.NumberText(node)));
    case Kind::Mixed: {
        std::optional<Real> value = ex::ValueOf(tree, node);
        return value ? std::optional<Part>(rational(std::move(*value))) : std::nullopt;
    }
    case Kind::Negative: {
        std::optional<Part> value = valueOf(tree, children[0], operand);
        if (value) {
            mpq_neg(value->offset.get_mpq_t(), value->offset.get_mpq_t());
            value->sign = -value->sign;
        }
        return value;
    }
    case Kind::Sum:
    case Kind::Product: {
        std::optional<Part> value = valueOf(tree, children[0], operand);
        for (std::size_t i = 1; i < children.size() && value; ++i) {
            const std::optional<Part> next = valueOf(tree, children[i], operand);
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
        const std::optional<Part> top = valueOf(tree, children[0], operand);
        const std::optional<Part> bottom = valueOf(tree, children[1], operand);
        return top && bottom ? divide(*top, *bottom) : std::nullopt;
    }
    case Kind::Power: {
        const std::optional<Part> base = valueOf(tree, children[0], operand);
        if (!base || !isRational(*base) || tree[children[1]].kind != Kind::Number ||
            tree.NumberText(children[1]) != "2") {
            return std::nullopt;
        }
        const Real value = rationalValue(*base);
        return rational(value * value);
    }
    case Kind::Root: {
        std::optional<Part> radicand = valueOf(tree, children[0], operand);
        if (!radicand || !isRational(*radicand)) {
            return std::nullopt;
        }
        Real value = rationalValue(*radicand);
        if (value < 0) {
            return std::nullopt;
        }
        if (value == 0) {
            // √0: the form (0 + 1·√0) : 1, a rational.
            return rational(0);
        }
        return Part{0, 1, Root{std::move(value), 1}};
    }
    case Kind::Gcd:
    case Kind::Lcm: {
        mpz_class result = n.kind == Kind::Gcd ? 0 : 1;
        for (const Index child : children) {
            const std::optional<Part> value = valueOf(tree, child, operand);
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
        const std::optional<Part> value = valueOf(tree, children[0], operand);
        if (!value || !isRational(*value)) {
            return std::nullopt;
        }
        return rational(abs(rationalValue(*value)));
    }
    default:
        return std::nullopt;
    }
}

// A first, cheap look at the face-value rule: the value of a line worked
// out in extended precision as an interval sure to hold the exact value.
// Where the interval lies wholly within the tolerance of the shown number,
// or wholly outside it, that is the rule's answer; else (or for a form the
// exact working-out might not take) only the exact value tells.
struct Interval {
    Extended low;
    Extended high;
};

// The interval after an operation rounded to nearest: one step out on each
// side.
Interval widened(Extended low, Extended high) {
    return {std::nextafter(low, -std::numeric_limits<Extended>::infinity()),
            std::nextafter(high, std::numeric_limits<Extended>::infinity())};
}

// Far from the ends of the extended range, where every step keeps its
// relative precision.
bool comfortable(Extended value) {
    constexpr Extended kLargest = 1e4000L;
    constexpr Extended kSmallest = 1e-4000L;
    const Extended magnitude = std::fabs(value);
    return value == 0 || (magnitude < kLargest && magnitude > kSmallest);
}

std::optional<Interval> checked(Interval value) {
    if (!comfortable(value.low) || !comfortable(value.high)) {
        return std::nullopt;
    }
    return value;
}

// An integer of up to 19 digits is exact in the extended format, and so is a
// power of ten up to 10²⁷.
constexpr int kExactPowers = 27;

Extended powerOfTen(int exponent) {
    Extended power = 1;
    for (int k = 0; k < exponent; ++k) {
        power *= 10;
    }
    return power;
}

// A number's text ("12", "0.25", "1E-5") as an interval; nothing for a
// period or for more digits than are exact.
std::optional<Interval> numberInterval(std::string_view text) {
    constexpr std::size_t kMostDigits = 19;
    std::uint64_t digits = 0;
    std::size_t count = 0;
    int exponent = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (digits != 0 || c != '0') {
                if (++count > kMostDigits) {
                    return std::nullopt;
                }
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            exponent -= point ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (i < text.size()) {
        bool down = false;
        int shift = 0;
        for (++i; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '-' && shift == 0 && !down) {
                down = true;
            } else if (c >= '0' && c <= '9' && shift < 1000) {
                shift = shift * 10 + (c - '0');
            } else {
                return std::nullopt;
            }
        }
        exponent += down ? -shift : shift;
    }
    const auto mantissa = static_cast<Extended>(digits);
    if (exponent == 0 || digits == 0) {
        return Interval{mantissa, mantissa};
    }
    if (exponent > kExactPowers || exponent < -kExactPowers) {
        return std::nullopt;
    }
    const Extended power = powerOfTen(std::abs(exponent));
    if (exponent > 0) {
        const Extended product = mantissa * power;
        return checked(widened(product, product));
    }
    const Extended quotient = mantissa / power;
    return checked(widened(quotient, quotient));
}

// A machine integer of a rational's part, when it has one.
std::optional<std::uint64_t> machinePart(mpz_srcptr part) {
    if (mpz_sizeinbase(part, 2) > 64) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    mpz_export(&value, nullptr, 1, sizeof value, 0, 0, part);
    return value;
}

std::optional<Interval> rationalInterval(const Real& value) {
    const std::optional<std::uint64_t> numerator = machinePart(value.get_num_mpz_t());
    const std::optional<std::uint64_t> denominator = machinePart(value.get_den_mpz_t());
    if (!numerator || !denominator) {
        return std::nullopt;
    }
    Extended quotient = static_cast<Extended>(*numerator);
    if (value < 0) {
        quotient = -quotient;
    }
    if (*denominator == 1) {
        return Interval{quotient, quotient};
    }
    quotient /= static_cast<Extended>(*denominator);
    return checked(widened(quotient, quotient));
}

bool holdsZero(const Interval& value) {
    return value.low <= 0 && value.high >= 0;
}

Interval sum(const Interval& left, const Interval& right, int sign) {
    return sign > 0 ? widened(left.low + right.low, left.high + right.high)
                    : widened(left.low - right.high, left.high - right.low);
}

Interval product(const Interval& left, const Interval& right) {
    const Extended corners[] = {left.low * right.low, left.low * right.high, left.high * right.low,
                                left.high * right.high};
    return widened(*std::min_element(std::begin(corners), std::end(corners)),
                   *std::max_element(std::begin(corners), std::end(corners)));
}

// The interval of a node; nothing where it cannot tell. `roots` counts the
// roots met, since the exact form takes one radicand at most: a line with
// more is left to it, and so is a power or a divisor with a root in it.
std::optional<Interval> intervalOf(const Tree& tree, Index node, int& roots) {
    const ex::Node& n = tree[node];
    const std::span<const Index> children = tree.Children(node);
    const std::span<const Link> links = tree.Links(node);
    switch (n.kind) {
    case Kind::Number:
        return numberInterval(tree.NumberText(node));
    case Kind::Negative: {
        const std::optional<Interval> value = intervalOf(tree, children[0], roots);
        return value ? std::optional<Interval>(Interval{-value->high, -value->low}) : std::nullopt;
    }
    case Kind::Sum:
    case Kind::Product: {
        std::optional<Interval> value = intervalOf(tree, children[0], roots);
        for (std::size_t i = 1; i < children.size() && value; ++i) {
            const int rootsBefore = roots;
            const std::optional<Interval> next = intervalOf(tree, children[i], roots);
            if (!next) {
                return std::nullopt;
            }
            switch (links[i]) {
            case Link::Plus:
                value = checked(sum(*value, *next, 1));
                break;
            case Link::Minus:
                value = checked(sum(*value, *next, -1));
                break;
            case Link::Times:
            case Link::Juxtapose:
                value = checked(product(*value, *next));
                break;
            case Link::Divide:
            case Link::Bar:
                if (roots != rootsBefore || holdsZero(*next)) {
                    return std::nullopt;
                }
                value = checked(product(*value, widened(1 / next->high, 1 / next->low)));
                break;
            default:
                return std::nullopt;
            }
        }
        return value;
    }
    case Kind::Fraction: {
        const std::optional<Interval> top = intervalOf(tree, children[0], roots);
        const int rootsBefore = roots;
        const std::optional<Interval> bottom = intervalOf(tree, children[1], roots);
        if (!top || !bottom || roots != rootsBefore || holdsZero(*bottom)) {
            return std::nullopt;
        }
        return checked(product(*top, widened(1 / bottom->high, 1 / bottom->low)));
    }
    case Kind::Power: {
        const int rootsBefore = roots;
        const std::optional<Interval> base = intervalOf(tree, children[0], roots);
        if (!base || roots != rootsBefore || tree[children[1]].kind != Kind::Number ||
            tree.NumberText(children[1]) != "2") {
            return std::nullopt;
        }
        return checked(product(*base, *base));
    }
    case Kind::Root: {
        const int rootsBefore = roots;
        const std::optional<Interval> radicand = intervalOf(tree, children[0], roots);
        // A root within the radicand, or a radicand that may be negative or
        // zero (which the exact form takes as a rational), is left to it.
        if (!radicand || roots != rootsBefore || radicand->low <= 0) {
            return std::nullopt;
        }
        ++roots;
        return checked(widened(std::sqrt(radicand->low), std::sqrt(radicand->high)));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<bool> QuickGivesShown(const Tree& tree, const Real& shown) {
    int roots = 0;
    const std::optional<Interval> value = intervalOf(tree, tree.root, roots);
    const std::optional<Interval> target = value ? rationalInterval(shown) : std::nullopt;
    if (!target || roots > 1) {
        return std::nullopt;
    }
    // |value − shown| ≤ 1.5·10⁻¹⁴·|shown|, with a margin far above the
    // rounding of these few steps.
    constexpr Extended kTolerance = 1.5e-14L;
    constexpr Extended kMargin = 1e-6L;
    const Extended magnitude = std::fmin(std::fabs(target->low), std::fabs(target->high));
    const Extended largest = std::fmax(std::fabs(target->low), std::fabs(target->high));
    const Extended nearest = value->low > target->high   ? value->low - target->high
                             : value->high < target->low ? target->low - value->high
                                                         : 0;
    const Extended farthest = std::fmax(value->high - target->low, target->high - value->low);
    const Extended slack = 1e-17L * (std::fabs(value->low) + std::fabs(value->high) + largest);
    if (farthest + slack <= kTolerance * (1 - kMargin) * magnitude) {
        return true;
    }
    if (nearest - slack > kTolerance * (1 + kMargin) * largest) {
        return false;
    }
    return std::nullopt;
}

namespace {

template <typename Operand>
std::optional<Surd> surdValue(const Tree& tree, Index node, const Operand& operand) {
    std::optional<Part> value = valueOf(tree, node, operand);
    return value ? std::optional<Surd>(surdOf(std::move(*value))) : std::nullopt;
}

} // namespace

std::optional<Surd> WithNumbers::Value() const {
    return ValueAt(tree, tree.root);
}

std::optional<Surd> ValueAt(const Tree& tree, Index node) {
    return surdValue(tree, node, [](Index) { return std::optional<Surd>(); });
}

std::optional<Surd> Evaluate(const FormulaTree& formula, std::span<const Real> operands) {
    // An operand is one node of the formula's tree, shared wherever the
    // formula uses it.
    const auto operand = [&formula, operands](Index node) -> std::optional<Surd> {
        for (std::size_t i = 0; i < formula.operandCount && i < operands.size(); ++i) {
            if (formula.operands[i] == node) {
                return Surd{operands[i], 1, 0, 1};
            }
        }
        if (formula.value != kNoNode && operands.size() > formula.operandCount &&
            formula.value == node) {
            return Surd{operands[formula.operandCount], 1, 0, 1};
        }
        return std::nullopt;
    };
    return surdValue(formula.tree, formula.body, operand);
}

} // namespace core::inline tasks
