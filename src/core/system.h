#pragma once

#include "core/real.h"
#include "core/working.h"

#include <string>
#include <string_view>

namespace core {

enum class SystemOutcome { InfinitelyMany, NoSolution, OneSolution };

// The answer of a1·x + b1·y = c1, a2·x + b2·y = c2. `verdict` holds the
// verdict text of the two singular outcomes; `xLine` ("x = …") and `yLine`
// ("y = …") hold the one solution. The texts of the other outcomes are empty.
struct SystemAnswer {
    SystemOutcome outcome;
    std::string verdict;
    std::string xLine;
    std::string yLine;
};

// Solves the system exactly. It is singular when a1·b2 = b1·a2. A singular
// system whose four coefficients are all zero has infinitely many solutions
// when c1 and c2 are both zero and none otherwise; any other singular system
// has infinitely many exactly when b1·c2 = b2·c1 and a1·c2 = a2·c1, and none
// otherwise. A regular system is solved by Cramer's rule: the determinant and
// the two numerators must lie within the double range, and so must x and y,
// which show as 0 when nonzero but below it. Throws core::Error "Floating
// point overflow" when one of them does not. Nothing is produced before the
// computation has finished. With `working`, writes Δ = a₁b₂ − a₂b₁ with the
// numbers put in, then Δ₁, Δ₂, x = Δ₁ : Δ, y = Δ₂ : Δ and the point (x; y), or
// for Δ = 0 Δ₁ and Δ₂ and why they give infinitely many solutions or none.
SystemAnswer SolveSystem(const Real& a1, const Real& b1, const Real& c1, const Real& a2,
                         const Real& b2, const Real& c2, char32_t decimalSymbol,
                         Working* working = nullptr);

} // namespace core
