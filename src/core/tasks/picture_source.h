// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tasks/solution.h"

namespace core::inline tasks {

// What the picture beside a working is drawn from: the kind of picture and
// the task's solution, whose inputs, steps, verdict and results it shows,
// each value computed once. A section's compute handler sets it once the
// computation has succeeded, so a failed computation has none.
struct PictureSource {
    enum class Kind {
        None,
        Quadratic,  // the parabola of a·x² + b·x + c = 0 (c = 0 in the incomplete form)
        Linear,     // the line y = a·x and the level y = c of a·x = c
        System,     // the lines a₁x + b₁y = c₁ and a₂x + b₂y = c₂
        Gcd,        // Euclid's rectangle of НСД of the two numbers
        Lcm,        // … of НСК of the two numbers
        Reduction,  // the fraction bars of the reduction of numerator/denominator
        Sum,        // … of a/b + c/d
        Difference, // … of a/b − c/d
        Product,    // … of a/b · c/d
        Quotient,   // … of a/b : c/d
    };
    Kind kind = Kind::None;
    Solution solution;
};

} // namespace core::inline tasks
