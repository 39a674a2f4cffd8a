// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/value.h"
#include "core/expression/tree.h"

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// An equation of a pupil's line as a polynomial in x and y (the unknowns of
// the task), its terms as they were written, and how two equations compare:
// one a non-zero multiple of the other, or one made of another by moving a
// term across "=" or by multiplying part of it.
namespace core::inline check {

// A polynomial: the coefficient of x^i·y^j at (i, j); no zero coefficients.
class Polynomial {
  public:
    Polynomial() = default;
    explicit Polynomial(Value constant);
    static Polynomial Unknown(char letter);

    bool IsZero() const { return terms_.empty(); }
    // Constant: no unknown in it.
    bool IsConstant() const;
    bool Has(char letter) const;
    int Degree() const;
    Value Coefficient(int x, int y) const;
    const std::map<std::pair<int, int>, Value>& Terms() const { return terms_; }

    Polynomial& operator+=(const Polynomial& other);
    friend Polynomial operator+(Polynomial left, const Polynomial& right) { return left += right; }
    friend Polynomial operator-(Polynomial left, const Polynomial& right);
    friend Polynomial operator*(const Polynomial& left, const Polynomial& right);
    friend Polynomial operator*(Polynomial left, const Value& factor);
    friend bool operator==(const Polynomial& left, const Polynomial& right);

    // The value at x (and y).
    Value At(const Value& x, const Value& y) const;

  private:
    std::map<std::pair<int, int>, Value> terms_;
};

// The subtree as a polynomial in the unknowns x and y, the rest valued by
// `lookup`; nothing when it is not one (x₁, a root or a quotient of x, "±").
std::optional<Polynomial> PolynomialOf(const expression::Tree& tree, expression::Index node,
                                       const Lookup& lookup);

// An equation as written: the terms of each side ("2 + 2y + 3y = 7": 2, 2y,
// 3y | 7), each with its sign.
struct Equation {
    std::vector<Polynomial> left;
    std::vector<Polynomial> right;
    // Everything on the left: left − right.
    Polynomial Moved() const;
};

// The equation of a chain of two or more operands whose first holds an
// unknown: its first and its last operand.
std::optional<Equation> EquationOf(const expression::Tree& tree, expression::Index chain,
                                   const Lookup& lookup);

// For "x = 1 : 170 = 1/170 ≈ 0.00588235294117647", the equation of its
// exact part, x = 1/170, with `wrongRounding` set to the first number after
// "≈" that does not round that exact value right (kNoNode when each does).
// Nothing for a chain of another form.
std::optional<Equation> ExactPartOf(const expression::Tree& tree, expression::Index chain,
                                    const Lookup& lookup, expression::Index* wrongRounding);

// EquationOf, or else the exact part of a chain whose roundings are right.
std::optional<Equation> EquationOrRounded(const expression::Tree& tree, expression::Index chain,
                                          const Lookup& lookup);

// Whether `left` is a non-zero multiple of `right` (both non-zero).
bool Proportional(const Polynomial& left, const Polynomial& right);

// The roots of an equation in x alone of degree one or two with rational or
// surd roots; nothing else.
std::optional<std::vector<Value>> RootsOf(const Polynomial& polynomial);

} // namespace core::inline check
