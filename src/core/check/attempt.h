#pragma once

#include "core/check/pupil_check.h"

#include <span>
#include <string>

// The attempt judged on the trees of its lines: what the tree decides (a
// statement about the unknowns that does or does not follow from the task,
// a line that states nothing, the answer held to the whole solution) over
// what the reading of the text found.
namespace core::inline check {

void JudgeOnTrees(Task task, const Solution& solution, const TaskNumbers& numbers,
                  CheckedAttempt& attempt);

} // namespace core::inline check
