// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/equation.h"
#include "core/check/pupil_check.h"
#include "core/check/value.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

// The common mistakes, each a declared rule: a variant of a step that a
// pupil's wrong line matches, with the mistake it names, its remark and its
// priority when several match. A remark names the mistake, never the value
// that was wanted.
namespace core::inline check {

// A wrong step as the check found it.
struct WrongStep {
    Task task = Task::Quadratic;
    const Solution* solution = nullptr;
    std::span<const Real> reals; // the task's numbers
    // What the line gives a value to: a step of the solution (D, Δ₁, НСД,
    // …), or a root (x, x₁, x₂, y: `unknown`), or the task's own expression.
    std::optional<StepKind> quantity;
    char unknown = 0;
    bool d1 = false; // the quantity is D₁, not D
    // The value the line gives it, and the value of the part before the
    // failing "=".
    std::optional<Value> claimed;
    std::optional<Value> before;
    // The operand after the failing "=" is a difference of two terms.
    bool differenceAfter = false;
    // The failing "=" joins terms of which one changed only its sign, and
    // that term is a square or a product of negative numbers.
    bool termSignLost = false;
    // The pupil's own D, where it was wrong.
    std::optional<Value> pupilD;
    // The task's roots, where it has some.
    std::span<const Value> roots;
    // The method the lines follow so far, and whether they work with D₁.
    Method method = Method::Default;
    bool halfDiscriminant = false;
    // A mixed number ("2 1/3") stands before the failing "=".
    bool mixedBefore = false;
};

// The mistake the wrong step shows, by the rules' priority; Mistake::None
// when none matches.
Mistake MistakeOfValue(const WrongStep& step);

// An equation that does not follow: the mistake of the step that made it
// from `from`, an equation before it (a term moved across "=" with its sign
// kept, a part of it multiplied, the sign of the coefficient lost in
// dividing, the terms of a difference swapped). `follows` says whether an
// equation follows from the task and the lines before; `multiplier` is the
// one written after "|" on the line before.
Mistake MistakeOfEquation(const Equation& line, const Equation& from,
                          const std::optional<Value>& multiplier,
                          const std::function<bool(const Polynomial&)>& follows);

// The remark of a named mistake; empty for one whose remark is made of the
// line's own text.
std::string RemarkOf(Mistake mistake);
// The remark for a mistake MistakeOfValue named: a root worked out from a
// wrong D says which line to mend first.
std::string ValueRemarkOf(Mistake mistake);

} // namespace core::inline check
