// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The working of a system of two linear equations by the seventh grade's
// methods: by substitution (one unknown expressed from the equation where
// its coefficient is ±1 and put into the other), by addition (the equations
// multiplied so that adding or subtracting them leaves one unknown) and
// graphically (the two lines, their crossing read off and checked in both
// equations). The values are the solution's own; the lines between are the
// equations the method passes through, each true at face value.

#include "core/tasks/solution.h"
#include "core/tasks/working.h"

#include <string_view>

namespace core::inline tasks {

// Whether `solution` of the system is worked by substitution, addition or
// graphically: solved by one of them, without a failure past the range, and
// with x or y in each equation (an equation 0·x + 0·y = c is worked as
// Cramer's rule works it).
bool WorkedByEquations(const Solution& solution);

// Whether the equations of `solution` are so nearly proportional that the
// coefficients as the working shows them, to 15 digits, cancel where the
// exact ones do not (0.12345678901234567x + y = 1; 0.12345678901234566x + y
// = 2): eliminating an unknown from the shown numbers would say 1 = 2. Such
// a system is worked by Cramer's rule, whose Δ is computed exactly.
bool NearlyProportional(const Solution& solution);

// The line that says so, before the determinants.
inline constexpr std::string_view kNearlyProportional =
    "коефіцієнти рівнянь майже пропорційні, тому розв’яжемо систему за визначниками";

// The lines of the method, from the first after the task to the point
// (x; y), or to the equality 0 = c and the verdict.
void WriteSystemByEquations(const Solution& solution, char32_t decimalSymbol, Working* working);

} // namespace core::inline tasks
