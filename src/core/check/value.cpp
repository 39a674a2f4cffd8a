// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/value.h"

#include <mpfr.h>
#include <utility>

namespace core::inline check {

namespace {

using expression::Index;
using expression::Kind;
using expression::Link;

bool IsSquare(const mpz_class& number) {
    return number >= 0 && mpz_perfect_square_p(number.get_mpz_t()) != 0;
}

// Relies on the fraction being in lowest terms, since numerator and denominator are tested apart:
// 4/9 gives 2/3, while 8/18 left unreduced would be refused although it is the same number.
std::optional<Real> RationalRoot(const Real& value) {
    if (!IsSquare(value.get_num()) || !IsSquare(value.get_den())) {
        return std::nullopt;
    }
    Real root(sqrt(value.get_num()), sqrt(value.get_den()));
    root.canonicalize();
    return root;
}

// √value to about kApproximateBits bits, value ≥ 0.
Real ApproximateRoot(const Real& value) {
    mpfr_t root;
    // The 64 extra bits keep the rounding of the conversion and of the root well below the
    // tolerance that Close allows. Reading the result back as a rational adds no further error.
    mpfr_init2(root, kApproximateBits + 64);
    mpfr_set_q(root, value.get_mpq_t(), MPFR_RNDN);
    mpfr_sqrt(root, root, MPFR_RNDN);
    Real result;
    mpfr_get_q(result.get_mpq_t(), root);
    mpfr_clear(root);
    return result;
}

// The closest a value and its approximation stand: 2^-(kApproximateBits − 64)
// of the larger magnitude (or of 1).
bool Close(const Real& left, const Real& right) {
    // Taking 1 as the least scale makes the test absolute for small numbers, so an approximation
    // within 2^-960 of zero counts as zero in Sign. The difference is multiplied up instead of the
    // scale divided down.
    Real scale = std::max({Real(1), Real(abs(left)), Real(abs(right))});
    Real difference = abs(left - right);
    mpz_class bits = 1;
    bits <<= kApproximateBits - 64;
    return difference * bits <= scale;
}

// Both values in one field: the radicand of the one carried over to the
// other's, or nothing when they differ.
std::optional<std::pair<Value, Value>> InOneField(const Value& left, const Value& right) {
    if (!left.Exact() || !right.Exact()) {
        return std::nullopt;
    }
    // A rational has radicand 0 and fits into the other value's field as it stands.
    if (left.Radicand() == 0 || right.Radicand() == 0 || left.Radicand() == right.Radicand()) {
        return std::pair{left, right};
    }
    // √r₂ = √(r₁r₂)/r₁ · √r₁ when r₁r₂ is a square.
    const auto joint = RationalRoot(left.Radicand() * right.Radicand());
    // With √2 and √8 the product 16 has the root 4, so √8 is rewritten as 4/2 · √2 = 2√2. With √2
    // and √3 the product 6 is no square and the fields differ.
    if (!joint) {
        return std::nullopt;
    }
    return std::pair{left,
                     Value::Surd(right.RationalPart(), right.SurdPart() * *joint / left.Radicand(),
                                 left.Radicand())};
}

// For a rational or an approximation both bounds are a_, so this gives a_ itself; a surd is
// narrowed to well past the tolerance of Close.
Real Midpoint(const Value& value) {
    const auto [low, high] = value.Bounds(kApproximateBits + 64);
    return (low + high) / 2;
}

} // namespace

Value::Value(Real rational) : a_(std::move(rational)) {}

Value Value::Surd(Real a, Real b, Real r) {
    Value value;
    value.a_ = std::move(a);
    value.b_ = std::move(b);
    value.r_ = std::move(r);
    value.Normalize();
    return value;
}

// Leaves an exact value with either b_ and r_ both 0 or a positive integer r_ that is no square;
// Sign and Quotient depend on that. Square factors stay in, so √8 keeps the radicand 8 and equal
// values may differ in their fields. Example: 1 + 2√(9/4) becomes 1 + ½√36, then 4.
void Value::Normalize() {
    if (!exact_) {
        return;
    }
    if (b_ == 0 || r_ == 0) {
        b_ = 0;
        r_ = 0;
        return;
    }
    // An integer radicand: √(p/q) = √(pq)/q.
    if (r_.get_den() != 1) {
        const mpz_class q = r_.get_den();
        r_ = Real(r_.get_num() * q);
        b_ /= Real(q);
    }
    if (const auto root = RationalRoot(r_)) {
        a_ += b_ * *root;
        b_ = 0;
        r_ = 0;
    }
}

std::optional<Real> Value::Rational() const {
    if (exact_ && r_ == 0) {
        return a_;
    }
    return std::nullopt;
}

bool Value::IsZero() const {
    return Sign() == 0;
}

int Value::Sign() const {
    if (!exact_) {
        return Close(a_, 0) ? 0 : sgn(a_);
    }
    const int rational = sgn(a_);
    const int surd = sgn(b_);
    // Covers a plain rational and two parts of the same sign, where no comparison of sizes is
    // needed.
    if (surd == 0 || rational == surd) {
        return rational == 0 ? surd : rational;
    }
    if (rational == 0) {
        return surd;
    }
    // Opposite signs: the larger square wins (never equal, r not a square).
    return a_ * a_ > b_ * b_ * r_ ? rational : surd;
}

std::pair<Real, Real> Value::Bounds(long bits) const {
    if (!exact_ || r_ == 0) {
        return {a_, a_};
    }
    // b√r equals sgn(b)·√(b²r), so −2√3 is passed on as the sign −1 and the radicand 12.
    const core::Surd surd{a_, sgn(b_), b_ * b_ * r_, 1};
    return core::Bounds(surd, bits);
}

namespace {

// Both exact rationals: the common case, without the copies of InOneField.
bool BothRational(const Value& left, const Value& right) {
    return left.Exact() && right.Exact() && left.Radicand() == 0 && right.Radicand() == 0;
}

} // namespace

Value operator+(const Value& left, const Value& right) {
    if (BothRational(left, right)) {
        return Value(left.a_ + right.a_);
    }
    if (const auto both = InOneField(left, right)) {
        const auto& [l, r] = *both;
        // The radicand comes from whichever side has one. Surd normalizes the sum, so √2 + (−√2)
        // ends as the rational 0.
        return Value::Surd(l.a_ + r.a_, l.b_ + r.b_, l.r_ != 0 ? l.r_ : r.r_);
    }
    Value sum(Midpoint(left) + Midpoint(right));
    // The constructor makes an exact value, so the flag must be cleared by hand. InOneField
    // refuses inexact values, which keeps later results approximate too.
    sum.exact_ = false;
    return sum;
}

Value Value::operator-() const {
    Value negated = *this;
    negated.a_ = -a_;
    negated.b_ = -b_;
    return negated;
}

Value operator-(const Value& left, const Value& right) {
    return left + -right;
}

Value operator*(const Value& left, const Value& right) {
    if (BothRational(left, right)) {
        return Value(left.a_ * right.a_);
    }
    if (const auto both = InOneField(left, right)) {
        const auto& [l, r] = *both;
        const Real radicand = l.r_ != 0 ? l.r_ : r.r_;
        // (1 + √2)(1 − √2) gives 1 − 2 = −1 for the rational part and −1 + 1 = 0 for the surd
        // part, hence exactly −1.
        return Value::Surd(l.a_ * r.a_ + l.b_ * r.b_ * radicand, l.a_ * r.b_ + l.b_ * r.a_,
                           radicand);
    }
    Value product(Midpoint(left) * Midpoint(right));
    product.exact_ = false;
    return product;
}

std::optional<Value> Quotient(const Value& dividend, const Value& divisor) {
    if (divisor.IsZero()) {
        return std::nullopt;
    }
    if (BothRational(dividend, divisor)) {
        return Value(dividend.a_ / divisor.a_);
    }
    // An approximation is held in a_ alone, so the conjugate below would have nothing to work on.
    if (!divisor.exact_) {
        Value quotient(Midpoint(dividend) / divisor.a_);
        quotient.exact_ = false;
        return quotient;
    }
    // 1 / (a + b√r) = (a − b√r) / (a² − b²r).
    const Real norm = divisor.a_ * divisor.a_ - divisor.b_ * divisor.b_ * divisor.r_;
    const Value inverse = Value::Surd(divisor.a_ / norm, -divisor.b_ / norm, divisor.r_);
    return dividend * inverse;
}

std::optional<Value> SquareRootOf(const Value& value) {
    const int sign = value.Sign();
    if (sign < 0) {
        return std::nullopt;
    }
    if (sign == 0) {
        return Value(0);
    }
    if (const auto rational = value.Rational()) {
        if (const auto root = RationalRoot(*rational)) {
            return Value(*root);
        }
        // Normalize brings the radicand to an integer, so √(1/2) becomes ½√2 and stays exact.
        return Value::Surd(0, 1, *rational);
    }
    // The root of a value with a surd part is approximated even where a closed form exists: √(3 +
    // 2√2) is compared with 1 + √2 through Close.
    Value root(ApproximateRoot(Midpoint(value)));
    root.exact_ = false;
    return root;
}

bool operator==(const Value& left, const Value& right) {
    if (BothRational(left, right)) {
        return left.a_ == right.a_;
    }
    if (left.exact_ && right.exact_) {
        if (const auto both = InOneField(left, right)) {
            // Equal surds may be stored with different radicands, such as √8 and 2√2, so the
            // difference is tested and not the fields.
            return (both->first - both->second).Sign() == 0;
        }
        return false; // different radicands: √2 ≠ √3 and neither is rational
    }
    return Close(Midpoint(left), Midpoint(right));
}

} // namespace core::inline check
