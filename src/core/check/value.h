// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/expression/tree.h"
#include "core/numbers/real.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The exact value of a part of a pupil's line. School numbers are rationals
// and the square roots of rationals, so a value is a + b√r with one radicand r
// (a field, closed under + − · :): an irrational root is judged exactly. Where
// two different radicands meet (√2 + √3) the value is kept as a close
// approximation instead, and only there.
namespace core::inline check {

class Value {
  public:
    Value() = default;
    Value(Real rational); // NOLINT(google-explicit-constructor): a number is a value
    // a + b√r; r > 0.
    static Value Surd(Real a, Real b, Real r);

    bool Exact() const { return exact_; }
    // Whether it is a rational, and which.
    std::optional<Real> Rational() const;
    bool IsZero() const;
    // −1, 0 or 1, exactly for an exact value.
    int Sign() const;

    const Real& RationalPart() const { return a_; }
    const Real& SurdPart() const { return b_; }
    const Real& Radicand() const { return r_; }

    friend Value operator+(const Value& left, const Value& right);
    friend Value operator-(const Value& left, const Value& right);
    friend Value operator*(const Value& left, const Value& right);
    Value operator-() const;
    // Nothing when `divisor` is zero.
    friend std::optional<Value> Quotient(const Value& dividend, const Value& divisor);
    // √value; nothing when it is negative.
    friend std::optional<Value> SquareRootOf(const Value& value);

    // Exactly equal (for approximations: equal to far more digits than any
    // school line has).
    friend bool operator==(const Value& left, const Value& right);

    // A lower and an upper rational bound, `bits` bits apart at most.
    std::pair<Real, Real> Bounds(long bits) const;

  private:
    Real a_;
    Real b_;
    Real r_; // 0 for a rational
    bool exact_ = true;
    // An approximation (exact_ false): a_ alone, good to kApproximateBits.
    void Normalize();
};

// How far an approximation holds.
inline constexpr long kApproximateBits = 1024;

// Why a part of a line has no value.
enum class Trouble {
    None,
    DivisionByZero,
    NegativeRoot,
    // A letter, an unknown or a name that the task does not give.
    Unbound,
    // Something that is not a number (a statement, a word) where one is needed.
    NotANumber,
    // A number past what a school line can mean (2^(10^4) of 10^4 digits is
    // fine; a power of a power is not).
    TooLarge,
};

// The values a subtree takes: one, or several where "±" stands in it
// ("(5 ± 1) : 2" is 3 and 2), the "+" branch first.
struct Evaluated {
    std::vector<Value> values;
    Trouble trouble = Trouble::None;
    expression::Index at = expression::kNoNode; // where the trouble is
    bool Ok() const { return trouble == Trouble::None; }
};

// The values of the task's letters, of the unknowns and of the named
// quantities: nothing for one the task does not give. The node is a
// Letter, an Unknown or a Name.
using Lookup = std::function<std::optional<std::vector<Value>>(const expression::Tree& tree,
                                                               expression::Index node)>;

// The most values a subtree may take before it is refused as too large.
inline constexpr std::size_t kMostBranches = 16;

Evaluated Evaluate(const expression::Tree& tree, expression::Index node, const Lookup& lookup);

// A Number's or a Mixed number's exact value as typed.
std::optional<Real> NumberValue(const expression::Tree& tree, expression::Index node);

} // namespace core::inline check
