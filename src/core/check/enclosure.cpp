// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/enclosure.h"

#include <algorithm>
#include <array>

namespace core::inline check {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Tree;

// Turns a written expression into a closed range of exact rationals that its value may lie in once
// its numbers are taken as rounded. RangeOf walks the tree from the top: a number becomes its
// value plus or minus a half unit read off its text by HalfUnit or ShownHalfUnit, and operators
// combine the ranges of their operands through Join, Power and Root. Kinds without a rule of their
// own are evaluated whole by Point. A part with no range leaves the whole expression without one,
// so a caller gets a full range or nothing. No state is kept between calls.
std::optional<Real> HalfUnit(std::string_view text) {
    if (text.find('(') != std::string_view::npos) {
        return std::nullopt;
    }
    long places = 0;
    const std::size_t point = text.find_first_of(".,");
    const std::size_t exponentAt = text.find_first_of("Ee");
    if (point != std::string_view::npos) {
        const std::size_t end = exponentAt == std::string_view::npos ? text.size() : exponentAt;
        // The digits between the point and the exponent or the end: "2.24" has 4 characters and
        // its point at 1, so 4 - 1 - 1 = 2 places.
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
            // Capped at 2^30 after every digit, so a very long exponent stops growing there.
            exponent = std::min(exponent * 10 + (c - '0'), 1L << 30);
        }
        exponent = negative ? -exponent : exponent;
    }
    // "1.00000000000001E15" has 14 places and exponent 15: power 1, unit 10, half unit 5. "2.24"
    // has power -2: unit 1/100, half unit 1/200.
    const long power = exponent - places; // the unit is 10^power
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
    // The power was raised without its sign, as GMP takes an unsigned exponent here; a negative
    // one goes into the denominator.
    Real unit = power < 0 ? Real(mpz_class(1), ten) : Real(ten);
    unit.canonicalize();
    return unit / 2;
}

namespace {

// The significant digits of a Number's text, before its exponent.
std::size_t SignificantDigits(std::string_view text) {
    std::size_t digits = 0;
    bool leading = true;
    for (const char c : text.substr(0, text.find_first_of("Ee"))) {
        // Zeros count once another digit has been seen: "0.0050" has two significant digits, the 5
        // and the 0 after it.
        if (c < '0' || c > '9' || (leading && c == '0')) {
            continue;
        }
        leading = false;
        ++digits;
    }
    return digits;
}

} // namespace

std::optional<Real> ShownHalfUnit(std::string_view text) {
    const std::size_t digits = SignificantDigits(text);
    const auto half = HalfUnit(text);
    // With more than kShownDigits digits the unsigned subtraction below would wrap round, and a
    // text of zeros has no first significant digit to count from.
    if (!half || digits == 0 || digits > kShownDigits) {
        return std::nullopt;
    }
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, kShownDigits - digits);
    // Moves the half unit down to the 15th digit: "1.25" has 3 digits and half unit 0.005, divided
    // by 10^12 that is 5E-15.
    Real shown = *half / Real(ten);
    shown.canonicalize();
    return shown;
}

bool HoldsDecimal(const Tree& tree, Index node) {
    if (tree[node].kind == Kind::Number) {
        return tree.NumberText(node).find_first_of(".,Ee") != std::string_view::npos;
    }
    const auto children = tree.Children(node);
    return std::any_of(children.begin(), children.end(),
                       [&](Index child) { return HoldsDecimal(tree, child); });
}

namespace {

// How closely an irrational value or root is bounded.
constexpr long kRangeBits = 256;
// The largest whole exponent a range is raised to.
constexpr long kLargestRangeExponent = 64;

Range Hull(std::array<Real, 4> corners) {
    // A product or quotient of two ranges takes its extremes at their ends, but the signs decide
    // at which, so the four results are compared.
    const auto [low, high] = std::minmax_element(corners.begin(), corners.end());
    return {*low, *high};
}

bool HoldsZero(const Range& range) {
    // The ends belong to the range, so one that merely touches 0 holds it too.
    return range.first <= 0 && range.second >= 0;
}

std::optional<Range> Point(const Tree& tree, Index node, const Lookup& lookup) {
    const Evaluated value = Evaluate(tree, node, lookup);
    if (!value.Ok() || value.values.size() != 1) {
        return std::nullopt;
    }
    // An irrational value has no exact rational, so its bounds stand in for it.
    return value.values[0].Bounds(kRangeBits);
}

std::optional<Range> Power(const Range& base, const Tree& tree, Index exponentNode,
                           const Lookup& lookup) {
    const Evaluated exponent = Evaluate(tree, exponentNode, lookup);
    if (!exponent.Ok() || exponent.values.size() != 1) {
        return std::nullopt;
    }
    const auto n = exponent.values[0].Rational();
    // The size is tested before the numerator is turned into a long, and it also bounds the number
    // of multiplications below.
    if (!n || n->get_den() != 1 || abs(n->get_num()) > kLargestRangeExponent) {
        return std::nullopt;
    }
    const long e = n->get_num().get_si();
    Range result{Real(1), Real(1)};
    const Range& factor = base;
    for (long i = 0; i < (e < 0 ? -e : e); ++i) {
        // Hull treats the factors as independent, which is exact for a base of one sign. A base
        // across 0 comes out too wide: [-2, 3] squared gives [-6, 9].
        result = Hull({result.first * factor.first, result.first * factor.second,
                       result.second * factor.first, result.second * factor.second});
    }
    // An even power is not below 0, and it reaches 0 when the base does, so the low end is put
    // right: [-6, 9] becomes [0, 9].
    if (e % 2 == 0 && e != 0 && HoldsZero(base)) {
        result.first = 0;
    }
    if (e < 0) {
        if (HoldsZero(result)) {
            return std::nullopt;
        }
        // Both ends have the same sign here, so the reciprocals change places: [2, 4] becomes
        // [1/4, 1/2].
        result = {1 / result.second, 1 / result.first};
    }
    return result;
}

std::optional<Range> Root(const Range& range) {
    if (range.first < 0) {
        return std::nullopt;
    }
    const auto root = [](const Real& r, bool high) {
        if (r == 0) {
            return Real(0);
        }
        const auto bounds = Value::Surd(Real(0), Real(1), r).Bounds(kRangeBits);
        // Rounded outwards, the low end down and the high end up, so that the true roots stay
        // inside.
        return high ? bounds.second : bounds.first;
    };
    return Range{root(range.first, false), root(range.second, true)};
}

std::optional<Range> Join(const Range& left, const Range& right, Link link) {
    switch (link) {
    case Link::Plus:
        return Range{left.first + right.first, left.second + right.second};
    case Link::Minus:
        // The least difference takes the largest subtrahend: [1, 2] - [0, 1] is [0, 2].
        return Range{left.first - right.second, left.second - right.first};
    case Link::Times:
    case Link::Juxtapose:
        return Hull({left.first * right.first, left.first * right.second, left.second * right.first,
                     left.second * right.second});
    case Link::Divide:
    case Link::Bar:
        // Near a divisor of 0 the quotient has no bound, and the corners describe it only when the
        // divisor keeps one sign.
        if (HoldsZero(right)) {
            return std::nullopt;
        }
        return Hull({left.first / right.first, left.first / right.second, left.second / right.first,
                     left.second / right.second});
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Range> RangeOf(const Tree& tree, Index node, const Lookup& lookup, bool shownOnly) {
    const expression::Node& n = tree[node];
    const auto children = tree.Children(node);
    switch (n.kind) {
    case Kind::Number: {
        const auto value = NumberValue(tree, node);
        if (!value) {
            return std::nullopt;
        }
        const std::string_view text = tree.NumberText(node);
        // In this mode whole numbers widen too, whatever their last digit: "7" becomes 7 ± 5E-15.
        // A text without a shown half unit stays exact.
        if (shownOnly) {
            const auto half = ShownHalfUnit(text);
            return half ? Range{*value - *half, *value + *half} : Range{*value, *value};
        }
        if (text.find_first_of(".,Ee") == std::string_view::npos) {
            // The working shows a number to 15 significant digits and leaves
            // out the zeros at the end of its decimals, so a whole number of
            // 15 digits stands for what rounds to it at units
            // ("c ≈ 456789012345676" for 456789012345676,1), and a shorter
            // one that ends in a zero for what rounds to it at its 15th digit
            // ("a ≈ 23777770000" for 23777770000,0000000001). Any other whole
            // number is exact: "1" in "x ≈ 456789012345677 : 1" is one.
            const std::size_t digits = SignificantDigits(text);
            const auto half = ShownHalfUnit(text);
            // "120" ends in 0 and is widened by 5E-13, its half unit at the 15th digit; "121"
            // stays a point.
            if (!half || (digits != kShownDigits && text.back() != '0')) {
                return Range{*value, *value};
            }
            return Range{*value - *half, *value + *half};
        }
        // For numbers with a point or an exponent: "3.0" gives [2.95, 3.05].
        const auto half = HalfUnit(text);
        if (!half) {
            return Range{*value, *value};
        }
        return Range{*value - *half, *value + *half};
    }
    case Kind::Positive:
        return RangeOf(tree, children[0], lookup, shownOnly);
    case Kind::Negative: {
        const auto inner = RangeOf(tree, children[0], lookup, shownOnly);
        if (!inner) {
            return std::nullopt;
        }
        // Negation turns the order round, so the ends are swapped to keep low before high.
        return Range{-inner->second, -inner->first};
    }
    case Kind::Abs: {
        const auto inner = RangeOf(tree, children[0], lookup, shownOnly);
        if (!inner) {
            return std::nullopt;
        }
        const Real low = abs(inner->first), high = abs(inner->second);
        // [-3, 2] has absolute ends 3 and 2 but passes through 0, so it gives [0, 3]; [-3, -2]
        // gives [2, 3].
        return Range{HoldsZero(*inner) ? Real(0) : std::min(low, high), std::max(low, high)};
    }
    case Kind::Root: {
        const auto inner = RangeOf(tree, children[0], lookup, shownOnly);
        return inner ? Root(*inner) : std::nullopt;
    }
    case Kind::Power: {
        if (children.size() != 2) {
            return std::nullopt;
        }
        const auto base = RangeOf(tree, children[0], lookup, shownOnly);
        // The exponent goes in as a node, since Power needs its exact value and not a range.
        return base ? Power(*base, tree, children[1], lookup) : std::nullopt;
    }
    case Kind::Sum:
    case Kind::Product:
    case Kind::Fraction: {
        const auto links = tree.Links(node);
        std::optional<Range> result;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto part = RangeOf(tree, children[i], lookup, shownOnly);
            if (!part) {
                return std::nullopt;
            }
            if (i == 0) {
                // A sum may start with its sign: "− 5 + 3".
                if (links[0] == Link::Minus) {
                    result = Range{-part->second, -part->first};
                } else if (links[0] == Link::None || links[0] == Link::Plus) {
                    result = part;
                } else {
                    return std::nullopt;
                }
                continue;
            }
            // Folded from left to right, every operand as independent of the others: "5 : 3.0" is
            // [5/3.05, 5/2.95], and "0.38 - 0.38" is [-0.01, 0.01], not 0.
            result = Join(*result, *part, links[i]);
            if (!result) {
                return std::nullopt;
            }
        }
        return result;
    }
    default:
        return Point(tree, node, lookup);
    }
}

} // namespace core::inline check
