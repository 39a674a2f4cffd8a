// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The check of a working's lines against the school notation, and the exact
// reading of its formulas and equations, built on core's parser of that
// notation (core/expression/parser.h) and the check's exact values
// (core/check/value.h).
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

// The exact value of a formula of numbers ("1/4 + 1/6", "√(9/4)", "1E−5"),
// or nothing when the text has letters, is no formula, has no value or no
// rational one ("√2").
std::optional<mpq_class> ExactValue(std::string_view formula);

// The equations of a task line, "2x² − 0.6x − 0.2 = 0" or "2x + y = 5; x − y
// = 1": for each equation, the coefficient of each of its monomials ("x²",
// "x", "y", and "" for the free term) in left side minus right side, zero
// terms left out; nothing when the line is not such a task.
using Coefficients = std::map<std::string, mpq_class>;
std::optional<std::vector<Coefficients>> Equations(std::string_view line);

} // namespace school_notation
