#pragma once

#include <gmpxx.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace school_notation {

// What a mathematics teacher would mark in one line of a working, as short
// descriptions; empty when the line reads as a textbook prints it:
// - a hyphen used as a minus sign ("-3"), or an index as a plain digit ("a1");
// - "," between the numbers of НСД(…), НСК(…) or a point;
// - a negative number without brackets after an operation sign or as the
//   base of a power ("2·−3", "−3²");
// - an "=" after a "≈": a rounded number ends its chain;
// - the typewriter apostrophe "'" in a word;
// - a link of a chain that does not hold: every "=" between formulas of
//   numbers holds exactly, every "≈" holds to the 15 digits shown.
// Text in «…» is what the user typed and is left as it is.
std::vector<std::string> Faults(const std::string& line);

// The exact value of a formula of numbers as the working writes one ("1/4 +
// 1/6", "(1/2) : (0/4)" has none, "НСД(12; 18)", "2 + (−3)", "√0.25"), or
// nothing when it has none or is no such formula (a root that is not a
// fraction has no exact value here either).
std::optional<mpq_class> ExactValue(const std::string& formula);

// The equations of a task as its working states them, "2x² − 0.6x − 0.2 = 0"
// or "2x + y = 5; x − y = 1": for each equation, the coefficient of each of
// its monomials ("x²", "x", "y", and "" for the free term) in left side minus
// right side, zero terms left out; nothing when the line is not such a task.
using Coefficients = std::map<std::string, mpq_class>;
std::optional<std::vector<Coefficients>> Equations(const std::string& line);

} // namespace school_notation
