// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The equations worked by a method the school teaches beside the section's
// own: the answer as the section gives it, the working in that method.

#include "core/tasks/notation_writer.h"
#include "core/tasks/sections.h"
#include "core/tasks/solution.h"
#include "core/tasks/working.h"

namespace core::inline tasks {

class Notation;

// Whether `solution` of `task` is worked by one of the equations' other
// methods, whose lines stand in place of the section's own: its method is
// not the one the section's own lines follow, and it has not failed.
bool ByOtherMethod(Task task, const Solution& solution);

// The working of `solution` by its method after the task's own lines;
// where the method does not apply, a line saying why and the section's own
// working.
void WriteOtherMethod(Task task, const Solution& solution, const Notation& notation,
                      Working& working);

// After the working of an operation on two fractions, its improper result
// `result` (in lowest terms) with the whole part taken out: "17/12 = 1 5/12";
// nothing for a proper fraction or a whole number.
void WriteWholePart(const Fraction& result, Working* working);

} // namespace core::inline tasks
