// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/expression/tree.h"
#include "core/expression/typed_number.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reading a line of school working into its tree (core/expression/tree.h).
//
//   line      = [statement] ["."]
//   statement = list [":" statement]                     Label
//   list      = item {(";" | ",") item}                  List
//   item      = word-before [":" | ","] [statement]      Word (Place::Before)
//             | word-before-one [":" | ","] either       Word (Place::BeforeOne)
//             | word-around either closing               Word (Place::Around)
//             | either
//   either    = both {"або" both}                        Or
//   both      = clause {"і" clause}                      And
//   clause    = phrase                                   Phrase
//             | chain [word-after] ["|" ("·" | ":") signed]   Word, Scaled
//   chain     = ["≈"] sum {relation sum}                 Chain
//   sum       = term {("+" | "−" | "±") term}            Sum
//   term      = ("−" | "+" | "±") term | product         Negative, Positive, PlusMinus
//   product   = fraction {("·" | ":") signed | fraction} Product (the last: juxtaposed)
//   signed    = ("−" | "+" | "±") signed | fraction
//   fraction  = power {"/" signed-power}                 Fraction
//   power     = atom {superscript | "^" ["−"] atom}      Power
//   atom      = number | whole " " whole "/" whole       Number, Mixed
//             | letter [index] | name [index]            Letter, Unknown, Name
//             | "(" sum ")" | "(" sum (";" | ",") sum ")"   Point
//             | "|" sum "|" | ("√" | "sqrt") (signed atom)  Abs, Root
//             | ("НСД" | "НСК") "(" sum {(";" | ",") sum} ")"  Gcd, Lcm
//   number    = digits [("." | ",") [digits] ["(" digits ")"]] [("E" | "e") [sign] digits]
//
// with blanks anywhere between. A comma is a decimal comma only directly
// between digits (or before a period), and not between the numbers of НСД
// and НСК, nor in the indices "1,2" of x₁,₂ (of an unknown alone). An index
// written as a digit, and a number with decimals or an exponent, is not
// followed by a decimal comma or point and digits: "Δ2,5" is read neither as
// Δ₂ and 5 nor as Δ·2,5, "0,3,3" neither as 0,3 and 3 nor as 0 and 3,3. A colon after a statement
// is a label's when words of the vocabulary follow it, or when it stands straight after a
// relation's operand before a name and a relation ("D = 0: x = 2"); else it divides. "|" closes an
// open |…|, or brings a multiplier when "·" or ":" follows it. Reading takes time and memory linear
// in the line's length.
namespace core::expression {

enum class Stop : std::uint8_t {
    // The whole line was read.
    Read,
    // What stands at the position is not school notation.
    Unreadable,
    // Brackets, roots, signs or words nested past kDeepest.
    TooDeep,
    // A number's exponent or a power's past kLargestExponent, or a line past
    // four gigabytes.
    TooLarge,
};

inline constexpr int kDeepest = 100;

struct Parsed {
    // The line's tree when it was read whole (empty for a blank line); else
    // what was built before reading stopped, not to be used.
    Tree tree;
    Stop stop = Stop::Read;
    // Where reading stopped, in bytes from the start of the line: the line's
    // size when it was read whole.
    std::size_t at = 0;
};

// Never throws.
Parsed Parse(std::string_view line);

} // namespace core::expression
