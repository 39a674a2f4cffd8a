#pragma once

#include <string>
#include <vector>

// The check of a working's lines against the school notation, built on core's
// reader of that notation (core/expression/school_reader.h).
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

} // namespace school_notation
