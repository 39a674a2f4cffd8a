// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/established.h"
#include "core/check/found.h"
#include "core/check/pupil_check.h"
#include "core/check/task_context.h"
#include "core/expression/tree.h"

// The answer wherever it stands: the lines that give the roots one by one
// (x₁ = 2, then x₂ = 3), a line that ends on the task's value, a
// «Відповідь» line; and the verdict on the attempt made of them.
namespace core::inline check {

// A line that gives roots: which of the task's roots it gives, `right` when
// the line was judged right. A wrong one leaves the answer wrong until all
// the roots are given again.
void NoteRoots(const TaskContext& task, Established& established, const expression::Tree& tree,
               expression::Index node, bool right);

// A line of a task of one value that ends on a number (or says
// «Відповідь»): whether it reaches the task's value, and whether that value
// came from a wrong one. It may mark `line` wrong.
void NoteValue(const TaskContext& task, Established& established, const expression::Tree& tree,
               expression::Index node, const Found& found, bool answer, CheckedLine& line);

// The attempt of `lines` with its first wrong line and its verdict.
CheckedAttempt Concluded(const TaskContext& task, const Established& established,
                         std::vector<CheckedLine> lines);

} // namespace core::inline check
