// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/reading.h"
#include "core/expression/tree.h"

#include <optional>
#include <string>
#include <vector>

// A line judged on its tree against the task: every relation it states must
// hold, and a statement about the unknowns must follow from the task — hold
// at every solution, each unknown bound on its own (x₁ and x₂ the two roots
// in either order, x and y the system's solution).
namespace core::inline check {

enum class LineFinding {
    // Nothing the tree alone can decide: words, names the task lacks, a
    // task with no solution or infinitely many.
    Undecided,
    Holds,
    // A statement with unknowns that holds at no solution.
    Fails,
    // It holds at some roots but not at all: a root lost (x² = 5x, x = 5).
    LosesRoot,
    // A bare number or expression: it states nothing.
    NothingStated,
};

struct JudgedLine {
    LineFinding finding = LineFinding::Undecided;
    bool unknowns = false; // it is about the unknowns
    bool splits = false;   // it splits the roots («або», ±)
    bool answer = false;   // a «Відповідь» line
    bool factored = false; // a product of factors with unknowns: x(2x − 6)
    bool nonlinear = false;
    bool whole = false; // it holds at every root
    // For NothingStated: the unknown alone (“запишіть, чому дорівнює x”).
    bool bareUnknown = false;
    std::string bareText; // what stands alone, as typed
};

// `split`: an earlier line split the roots (by «або», ±, factors, or by
// losing one already), so a line about one branch is right where it holds at
// some of them; otherwise a linear line that holds at one root only, after a
// line that held at all, has lost a root.
JudgedLine JudgeLine(const expression::Tree& tree, expression::Index node, std::string_view text,
                     const TaskValues& task, bool split);

// The roots an answer line gives (x then y for a point), in its order;
// nothing when it gives none the tree can read.
std::optional<std::vector<Value>> AnswerRoots(const expression::Tree& tree, const TaskValues& task);

} // namespace core::inline check
