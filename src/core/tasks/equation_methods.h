// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The school's other ways of solving the equations, each as a typed
// solution: the exact values its lines are written from, beside the
// solution by the section's own method, which gives the answer and the
// working where the way chosen does not apply.

#include "core/numbers/real.h"
#include "core/tasks/sections.h"
#include "core/tasks/solution.h"
#include "core/tasks/working.h"

#include <optional>
#include <vector>

namespace core::inline tasks {

class Notation;

// An equation solved by a method: `applies` says whether the method could
// be used; else the working says why and goes on by `base`'s method.
struct EquationMethodSolution {
    Method method = Method::Default;
    bool applies = false;
    Solution base; // the section's own solution: the answer, and the working otherwise
    Real a, b, c;  // the equation a·x² + b·x + c = 0, or a·x = c (b unused)
    // D₁: k = b : 2, D₁ = k² − ac, and √D₁.
    Real k, halfDiscriminant;
    std::optional<Surd> halfRoot;
    // Vieta: the reduced equation x² + px + q = 0.
    Real p, q;
    // The rational roots in ascending order, one for a double root; the
    // square root method's −c : a.
    std::vector<Real> roots;
    Real square;
    std::optional<Surd> squareRoot;
};

// Solves a·x² + b·x + c = 0 (the incomplete form with c = 0) by `method`.
// A coefficient shown rounded keeps the method from being used: its lines
// could not be exact.
EquationMethodSolution SolveQuadraticBy(Method method, const Solution& base);

// Solves a·x = c by its transformations.
EquationMethodSolution SolveLinearBy(Method method, const Solution& base);

// The lines of the working after the task's own, by the method; where it
// does not apply, a line saying why and the section's own working.
void WriteEquationMethod(Task task, const EquationMethodSolution& solution,
                         const Notation& notation, Working& working);

} // namespace core::inline tasks
