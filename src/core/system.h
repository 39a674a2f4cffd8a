#pragma once

#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view kInfinitelyManyVerdict = "Система має  безліч   розв'язків  ";
inline constexpr std::string_view kNoSolutionVerdict = "Система розв'язків не має  ";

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

// Solves the system. It is singular when a1·b2 = b1·a2 (extended products,
// exact comparison). A singular system whose four coefficients are all zero
// has infinitely many solutions when c1 and c2 are both zero and none
// otherwise; any other singular system has infinitely many exactly when
// b1·c2 = b2·c1 and a1·c2 = a2·c1, and none otherwise. A regular system is
// solved by Cramer's rule: the determinant, the two numerators and x and y
// are each computed in extended precision and stored as doubles. Throws
// core::Error "Floating point overflow" when one of them does not fit a
// double, and "Floating point division by zero" or "Invalid floating point
// operation" when the determinant is stored as zero. Nothing is produced
// before the computation has finished.
SystemAnswer SolveSystem(double a1, double b1, double c1, double a2, double b2, double c2,
                         char32_t decimalSymbol);

} // namespace core
