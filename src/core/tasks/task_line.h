// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers/real.h"
#include "core/numbers/wide.h"
#include "core/tasks/sections.h"

#include <span>
#include <string>
#include <vector>

namespace core::inline tasks {

// The task as the working states it first, in the working's notation: the
// equation ("2x² − 0.6x − 0.2 = 0", "2x² − 6x = 0", "2x = 3"), the system
// ("2x + y = 5; x − y = 1"), the numbers ("НСД(12; 18)", "НСК(4; 6)"), the
// fraction ("12/18") or the operation on two fractions ("1/4 + 1/6"). A zero
// term is left out of an equation, except a quadratic's a, which is what
// makes it quadratic or not, and the coefficients of an equation of the
// system whose x and y both have zero coefficients ("0·x + 0·y = 1").
//
// `reals` and `integers` hold the numbers read from the task's boxes in their
// order; when fewer than all could be read, the task is written in letters
// ("ax² + bx + c = 0", "НСД(перше число; друге число)"), and the working's
// next line says which box could not be read. An equation with a number
// shown rounded is written in letters too, with a line for each number
// ("b ≈ 0.123456789012346"). The calculator's working is one line that
// starts with its operation, so it has a task line of its own only in
// letters.
std::vector<std::string> TaskLines(Task task, std::span<const Real> reals,
                                   std::span<const Wide> integers, char32_t decimalSymbol);

} // namespace core::inline tasks
