// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The texts the program writes into its answers and error boxes, in one
// place. Some look like slips: "розвязок" without its apostrophe, the doubled
// blanks of the system's verdicts, the error messages in English. They are
// not: users, their teachers and their worksheets know them exactly as they
// stand, and screen readers speak them so. Keep them as users see them; do
// not correct them. (The working has its own, correct, texts in
// core/numbers/notation.h and core/tasks/working.h.)
namespace core::inline numbers {

// The answers of the sections, each followed by its number where it has one.
namespace answer {
// The quadratic equation: no roots; one root, the number directly after the
// text; two roots, one to a line.
inline constexpr std::string_view kNoRoots = "розвязків немає";
inline constexpr std::string_view kOneRoot = "1 розвязок";
inline constexpr std::string_view kFirstRoot = "1 розвязок x1=";
inline constexpr std::string_view kSecondRoot = "2 розвязок x2=";
// The incomplete quadratic equation: the first line is fixed.
inline constexpr std::string_view kIncompleteFirstRoot = "x1=0";
inline constexpr std::string_view kIncompleteSecondRoot = "x2=";
// The linear equation without one root.
inline constexpr std::string_view kEveryNumber = "безліч";
inline constexpr std::string_view kNoNumber = "немає";
// The system of two equations.
inline constexpr std::string_view kInfinitelyManySolutions = "Система має  безліч   розв'язків  ";
inline constexpr std::string_view kNoSolution = "Система розв'язків не має  ";
inline constexpr std::string_view kX = "x = ";
inline constexpr std::string_view kY = "y = ";
// The greatest common divisor and the least common multiple.
inline constexpr std::string_view kGcd = "НСД=";
inline constexpr std::string_view kLcm = "НСК=";
} // namespace answer

// The messages of the error box, before the full stop it adds.
namespace message {
inline constexpr const char* kOverflow = "Floating point overflow";
inline constexpr const char* kZeroDivide = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionByZero = "Division by zero";

// "'<text>'" and then `rest`. Appended piece by piece: GCC 12 at -O3 warns
// of an overlap that cannot happen in "'" + std::string(…).
inline std::string QuotedThen(std::string_view text, std::string_view rest) {
    std::string message = "'";
    message += text;
    message += rest;
    return message;
}

// "'<text>' is not a valid floating point value", the text exactly as typed.
inline std::string NotAReal(std::string_view text) {
    return QuotedThen(text, "' is not a valid floating point value");
}

// "'<text>' is not a valid integer value", the text exactly as typed.
inline std::string NotAnInteger(std::string_view text) {
    return QuotedThen(text, "' is not a valid integer value");
}
} // namespace message

} // namespace core::inline numbers
