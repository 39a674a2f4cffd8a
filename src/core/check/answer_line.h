// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/established.h"
#include "core/check/found.h"
#include "core/check/task_context.h"
#include "core/expression/tree.h"

#include <optional>
#include <string_view>

// The lines that give the answer: a claim in words about the roots
// («коренів немає», «два корені», «x — будь-яке число», «числа взаємно
// прості»), and the roots or the point themselves, exactly or rounded. A
// wrong answer names what is wrong with it (a root missing or extra, the
// signs, x and y swapped, a root that follows from a wrong line) without
// giving the right one away.
namespace core::inline check {

Found JudgePhrase(const TaskContext& task, Established& established, const expression::Tree& tree,
                  expression::Index node);

// `named`: the line says «Відповідь». A line that gives no roots the tree
// can read is judged by `item`, as any other line.
Found JudgeAnswer(const TaskContext& task, Established& established, const expression::Tree& tree,
                  expression::Index node, std::string_view text, bool named, const ItemJudge& item);

// A system's solution as a line gives it without «Відповідь»: the point
// (2; 1), (x; y) = (2; 1) or ≈ it rounded, or x = 2, y = 1. Nothing for a
// line that is none of these.
std::optional<Found> JudgeSolutionGiven(const TaskContext& task, Established& established,
                                        const expression::Tree& tree, expression::Index node,
                                        std::string_view text, const ItemJudge& item);

// Points a line gives that lie on a line of the system but are not its
// solution, written to draw the line: (0; 5), (1; 3) or x = 0, y = 5 under
// y = 5 − 2x. They are right and give no answer. Only while no line before
// went wrong, and when the lines follow the graphical method or the latest
// equation is one unknown written through the other.
bool PointsOfALine(const TaskContext& task, const Established& established,
                   const expression::Tree& tree, expression::Index node);

} // namespace core::inline check
