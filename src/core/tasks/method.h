// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ways the school solves a task. A task's descriptor lists the methods
// it can be solved by, its default first (core/tasks/sections.h); the
// solution remembers the one it was solved by, and the notation writes the
// working of that method. Each method has its name on the command line
// (`--method substitution`) and its name in Ukrainian for the window's
// «Спосіб:» choice.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace core::inline tasks {

enum class Method : std::uint8_t {
    Default, // the task's first method, whichever it is
    // A system of two linear equations.
    Substitution, // express one unknown, substitute it into the other equation
    Addition,     // multiply the equations so that adding them leaves one unknown
    Graphical,    // the two lines and their crossing
    Determinants, // Δ, Δ₁, Δ₂ and Cramer's rule
    // НСД and НСК.
    Factorisation, // each number into its prime factors
    ThroughGcd,    // НСК = a·b : НСД
    Euclid,        // division with remainder until it comes out even
    // The quadratic equation and its incomplete form.
    Discriminant,     // D = b² − 4ac, x₁,₂ = (−b ± √D) : (2a)
    HalfDiscriminant, // D₁ = k² − ac for an even b = 2k, x₁,₂ = (−k ± √D₁) : a
    Vieta,      // x₁ + x₂ = −p, x₁·x₂ = q of the reduced equation, and the converse
    Factoring,  // a(x − x₁)(x − x₂) = 0 with rational roots
    Brackets,   // x(ax + b) = 0, x = 0 або ax + b = 0
    SquareRoot, // x² = −c : a, x = ±√(−c : a), for b = 0
    Factored,   // x(ax + b) = 0, x₁ = 0, x₂ = −b : a
    // The linear equation.
    Quotient,        // x = c : a
    Transformations, // x = c : a, then the quotient as it comes out
    // The operations on two fractions.
    LowestTerms, // the result in lowest terms
    WholePart,   // the same, then an improper result with its whole part: 17/12 = 1 5/12
    // Reducing a fraction, and the operations on two fractions.
    ByGcd,         // a fraction reduced at once by the НСД of its terms
    CommonFactors, // step by step by the common prime factors: 84/126 = 42/63 = 14/21 = 2/3
    MixedParts,    // mixed numbers added (subtracted) whole part and fractional part apart
    CancelFirst,   // a product cancelled across before multiplying: (1·1)/(3·2)
    // The other tasks' methods follow here.
};

// A method as the command line and the window name it.
struct MethodNames {
    Method method;
    std::string_view name; // on the command line: "substitution"
    std::string_view caption; // in the window's «Спосіб:» choice: "спосіб підстановки"
};

// Every method but Default, in the order of the enum.
std::span<const MethodNames> Methods();

// The names of `method`; Default's are empty.
const MethodNames& NamesOf(Method method);

// The method the command line calls `name`; none for an unknown name.
std::optional<Method> MethodNamed(std::string_view name);

} // namespace core::inline tasks
