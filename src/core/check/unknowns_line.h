// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/established.h"
#include "core/check/found.h"
#include "core/check/task_context.h"
#include "core/expression/tree.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A line about the unknowns: an equation, a chain that gives a root, roots
// joined by «або». It is right when it follows from the task and the lines
// before (an equation made by allowed steps, the roots of each branch, a
// system's combination when it has no solution or infinitely many); else the
// step that went wrong is named: a root lost, a term moved with its sign, an
// equation that follows from a wrong one, a root's common mistake.
namespace core::inline check {

class UnknownsLine {
  public:
    UnknownsLine(const TaskContext& task, Established& established, const expression::Tree& tree,
                 expression::Index node, std::string_view text);

    Found Judge();

  private:
    const TaskContext& task_;
    Established& established_;
    const expression::Tree& tree_;
    expression::Index node_;
    std::string_view text_;
    Lookup constants_;
    std::optional<Equation> equation_;
    std::span<const expression::Index> operands_;

    // An inequality between a number and an expression in x ("D > 0,5x"):
    // not something a school line means.
    std::optional<Found> Unread() const;
    // The equation as it stands holds where the task's does not:
    // x² − 5x + 6 = x + 1.
    std::optional<Found> NotFromTask() const;
    // The line follows from the task and what was established: it is kept.
    bool Follows();
    // It follows from a wrong equation, root or point of the lines before.
    std::optional<Found> FromWrong() const;
    // A wrong equation, kept for the lines that follow from it.
    Found WrongEquation(Mistake mistake, std::string remark);
    // The mistake of the step that made it from the established equations
    // from `from` to `to`, the latest first.
    std::optional<Found> FromEquations(std::size_t from, std::size_t to);
    std::optional<Found> FromTaskEquations();
    // A root worked out exactly and then rounded wrong, or written with "=".
    std::optional<Found> ExactThenWrong() const;
    // x₁ + x₂ = p: Vieta's sum with the sign of p, its product with the
    // sign of q, or either of ax² + bx + c not divided by a.
    std::optional<Found> VietaSign() const;
    // x = 2 after x² = 4: the root of the other sign left out.
    bool NegativeRootForgotten() const;
    // x = ±2 after x² = −4: a root of a negative number.
    std::optional<Found> NegativeUnderRoot() const;
    // x = −2 або x = −4 after (x − 2)(x − 4) = 0.
    std::optional<Found> FactorRootSign();
    // An unknown expressed from an equation of the system and substituted
    // back into it: 2x + (5 − 2x) = 5, which holds at every x.
    std::optional<Found> SubstitutedIntoSame() const;
    // Two equations of the system added where their difference leaves one
    // unknown out, or subtracted where their sum does: the unknown dropped
    // all the same.
    std::optional<Found> AddedNotSubtracted();
    // A root given its value: the common mistakes of the value.
    std::optional<Found> RootValue();
    bool RootChain() const;
};

} // namespace core::inline check
