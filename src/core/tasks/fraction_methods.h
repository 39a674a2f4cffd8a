// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reduction of a fraction and the operations on two fractions worked by
// a method the school teaches beside the section's own: a fraction reduced
// step by step by its common factors, mixed numbers added or subtracted
// whole part and fractional part apart, a product cancelled across before
// multiplying. The answer stays the section's; only the working differs.

#include "core/tasks/sections.h"
#include "core/tasks/solution.h"
#include "core/tasks/working.h"

namespace core::inline tasks {

// Writes the working of `solution` of `task` (the reduction or an operation
// on two fractions, not failed) by its method, when the method is one of
// those above, and returns true when those lines stand in place of the
// section's own. Where the method does not apply to the numbers it writes
// the one line that says why and returns false, so that the section's own
// working follows; for the other methods it writes nothing and returns
// false.
bool WriteFractionMethod(Task task, const Solution& solution, Working* working);

} // namespace core::inline tasks
