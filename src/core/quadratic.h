#pragma once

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

// Solves a·x² + b·x + c = 0. The discriminant b·b − 4·a·c is computed in
// extended precision and stored as a double before it is compared with zero;
// the roots are computed in extended precision and shown as they are:
//   D < 0  "розвязків немає"
//   D = 0  "1 розвязок" directly followed by −b / (2·a)
//   D > 0  "1 розвязок x1=" with (−b − √D) / (2·a), and on the second line
//          "2 розвязок x2=" with (−b + √D) / (2·a)
// There is no test for a = 0: the division fails. Throws core::Error:
// "Floating point overflow" when D does not fit a double, "Floating point
// division by zero" or "Invalid floating point operation" from the division.
QuadraticAnswer SolveQuadratic(double a, double b, double c, char32_t decimalSymbol);

// The first line of the incomplete form a·x² + b·x = 0. Its root is always
// zero, so the line is fixed and is shown before anything is computed.
inline constexpr std::string_view kIncompleteFirstLine = "x1=0";

// The second line of the incomplete form: "x2=" followed by (−b) / a in
// extended precision. There is no test for a = 0: the division throws
// core::Error "Floating point division by zero" (b not zero) or "Invalid
// floating point operation" (b zero).
std::string SolveIncompleteQuadratic(double a, double b, char32_t decimalSymbol);

} // namespace core
