#pragma once

#include "core/real.h"
#include "core/working.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// The answer of the full form a·x² + b·x + c = 0: the first line always, the
// second line only when there are two roots.
struct QuadraticAnswer {
    std::string firstLine;
    std::optional<std::string> secondLine;
};

// Solves a·x² + b·x + c = 0 exactly. The discriminant D = b·b − 4·a·c is
// exact, so its sign gives the verdict of the equation as typed; it must lie
// within the double range. Each root is shown correctly rounded:
//   D < 0  "розвязків немає"
//   D = 0  "1 розвязок" directly followed by −b / (2·a)
//   D > 0  "1 розвязок x1=" with (−b − √D) / (2·a), and on the second line
//          "2 розвязок x2=" with (−b + √D) / (2·a)
// There is no test for a = 0: the division fails. Throws core::Error:
// "Floating point overflow" when D is past the double range, "Floating point
// division by zero" or "Invalid floating point operation" from the division.
// With `working`, first checks a: for a = 0 the working says the equation is
// not quadratic and stops, failing with the same error. Otherwise it writes D
// with the numbers put in and its value, how many roots its sign gives, and
// each root's formula with the numbers put in (√D exact when D is a square),
// or why the computation stopped.
// The answer is written by the notation at the edge (core/notation_writer.h)
// from the typed solution (SolveQuadraticExactly, core/solution.h).
QuadraticAnswer SolveQuadratic(const Real& a, const Real& b, const Real& c, char32_t decimalSymbol,
                               Working* working = nullptr);

// The second line of the incomplete form a·x² + b·x = 0 (its first line, "x1=0",
// is fixed and shows before anything is computed): "x2=" followed by the exact
// (−b) / a.
// There is no test for a = 0: the division throws core::Error "Floating point
// division by zero" (b not zero) or "Invalid floating point operation" (b
// zero). With `working`, writes x(a·x + b) = 0 with the numbers put in
// ("x(2x − 4) = 0"), x₁ = 0 and x₂ = −b : a; for b = 0, a·x² = 0 and its one
// root x₁ = x₂ = 0; for a = 0, that the equation is not quadratic.
std::string SolveIncompleteQuadratic(const Real& a, const Real& b, char32_t decimalSymbol,
                                     Working* working = nullptr);

} // namespace core
