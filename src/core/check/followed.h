// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/expression/tree.h"
#include "core/tasks/method.h"
#include "core/tasks/sections.h"

#include <span>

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

// The method the lines whose signs are `signs` follow: the first strong
// sign's, else the first weak one's (two unknowns expressed and nothing
// else: the graphical method), among the task's own methods only;
// Method::Default when nothing tells.
Method FollowedBy(Task task, std::span<const MethodSign> signs);

} // namespace core::inline check
