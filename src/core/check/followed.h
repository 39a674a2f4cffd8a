// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/expression/tree.h"
#include "core/tasks/method.h"
#include "core/tasks/sections.h"

#include <cstddef>
#include <optional>

// Which of a task's methods a pupil's lines follow, told by the steps that
// only that method writes: D or D₁, Vieta's x₁ + x₂ and x₁·x₂, the factors
// a(x − x₁)(x − x₂), x taken out of brackets, x² = −c : a, an unknown
// expressed and substituted, the multipliers after "|" and the equations
// added, the determinants, the prime factors of НСД and НСК or Euclid's
// divisions, a mixed number in a fraction's result.
namespace core::inline check {

// What one line shows of the method: a method of its own (strong), one the
// line leans to but a later line may still tell otherwise (weak), or
// nothing. `expressed`: the line writes one unknown of a system through the
// other ("y = 5 − 2x"), which substitution writes once and the graphical
// method for both equations.
struct MethodSign {
    Method method = Method::Default;
    bool strong = false;
    bool expressed = false;
};

// The sign of a line of `task`, read into `tree`. A check («Перевірка: …»)
// shows none.
MethodSign SignOf(Task task, const expression::Tree& tree);

// The method the lines follow, their signs added one by one: the first
// strong sign's, else the first weak one's (two unknowns expressed and
// nothing else: the graphical method), among the task's own methods only;
// Method::Default while nothing tells.
class MethodSoFar {
  public:
    void Add(Task task, const MethodSign& sign);
    Method Followed(Task task) const;

  private:
    std::optional<Method> strong_;
    Method weak_ = Method::Default;
    std::size_t expressed_ = 0;
};

} // namespace core::inline check
