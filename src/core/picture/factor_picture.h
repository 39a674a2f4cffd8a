// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/picture/picture.h"
#include "core/tasks/solution.h"

namespace core {

// The picture of НСД or НСК worked by the prime factors (core/tasks/
// factor_working.h): the factors of the two numbers in two overlapping
// circles, read from the solution's factor steps, and the result under
// them. Kind::None unless `solution` is worked by the factors.
Picture FactorPicture(const Solution& solution, bool lcm);

} // namespace core
