// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/established.h"
#include "core/check/found.h"
#include "core/check/task_context.h"
#include "core/expression/tree.h"

#include <string_view>

// A chain of numbers and the task's letters and quantities, no unknowns:
// "D = b² − 4ac = 25 − 24 = 1". Every relation must hold; where one fails
// the step it gets wrong is named by the common mistakes, and the wrong
// value is kept for the lines that follow from it.
namespace core::inline check {

Found JudgeNumbers(const TaskContext& task, Established& established, const expression::Tree& tree,
                   expression::Index chain, std::string_view text);

} // namespace core::inline check
