#pragma once

#include <cstddef>
#include <gmpxx.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading school notation back into exact numbers: formulas of numbers as the
// working writes them ("1/4 + 1/6", "2·(−3)", "(−2)²", "√0.25", "|−3|",
// "НСД(12; 18)", "1E−5"), chains of "=" and "≈", and the equations of a task
// ("2x² − 0.6x − 0.2 = 0", "2x + y = 5; x − y = 1"). A number is read with a
// decimal point or a decimal comma, whichever it has. Every reading says where
// it stopped, so that a text that is not notation can be pointed at.
namespace core::reader {

// What a formula comes to: exact, or close to it when a square root that is
// not a fraction took part or a number was marked rounded ("≈0.33").
struct Value {
    mpq_class number;
    bool approximate = false;

    bool operator==(const Value&) const = default;
};

// How reading a formula ended.
enum class Stop {
    // The whole text is a formula of numbers with a value.
    Read,
    // What stands at the position is not school notation (a hyphen "-3", a
    // letter, an unclosed bracket, "НСД(10, 24)", a text left over).
    Unreadable,
    // The formula has no value: a division by zero, the square root of a
    // negative number, НСК(0; 0), НСД of numbers that are not whole. The
    // position is that of the operation.
    NoValue,
    // A number too large to work out (a square of a square … of a large
    // number, an exponent past ten thousand, brackets nested past a hundred).
    TooLarge,
};

struct Reading {
    Stop stop = Stop::Read;
    // Where reading stopped, in bytes from the start of the text: the text's
    // size when it was read whole.
    std::size_t at = 0;
    // The value, when stop is Stop::Read.
    Value value;
};

// Reads the whole text as a formula of numbers:
//   sum      = product {("+" | "−") product}
//   product  = signed {("·" | ":") signed}
//   signed   = "−" signed | fraction
//   fraction = power {"/" power}
//   power    = atom ["²"]
//   atom     = number | "(" sum ")" | "|" sum "|" | "√" atom
//            | ("НСД" | "НСК") "(" sum ";" sum ")"
//   number   = digits [("." | ",") digits] ["E" ["−"] digits]
// with blanks anywhere between. A square root that is not a fraction is
// worked out to 300 bits and marks the value approximate.
Reading ReadFormula(std::string_view text);

// The exact value of a formula of numbers, or nothing when the text has
// letters, is no formula, has no value or is not exact ("√2").
std::optional<mpq_class> ExactValue(std::string_view formula);

// Whether a text has letters in it (a name, a formula in letters, a word, a
// quoted «…» text, a typed hexadecimal number "$FF") rather than numbers
// alone; НСД(…), НСК(…) and the "E" of a number's exponent are not letters.
bool HasLetters(std::string_view text);

// The sign before a link of a chain.
enum class Relation { First, Equals, Approximately };

// One link of a chain "D = b² − 4ac = 25 − 24 = 1 ≈ …".
struct Link {
    Relation before = Relation::First;
    // The link's text without its surrounding blanks, and where it begins in
    // the chain.
    std::string_view text;
    std::size_t at = 0;
    // Words rather than numbers: empty, with letters, or a point "(2; 1)";
    // such a link has no reading.
    bool words = false;
    // The formula's reading, positions counted from the start of the chain.
    // A link that begins with "≈" ("≈226.88 + 1") is a rounded number: its
    // value is approximate.
    Reading reading;
};

// Splits a chain at each " = " and " ≈ " and reads every link that is a
// formula of numbers.
std::vector<Link> ReadChain(std::string_view chain);

// The equations of a task line, "2x² − 0.6x − 0.2 = 0" or "2x + y = 5; x − y
// = 1": for each equation, the coefficient of each of its monomials ("x²",
// "x", "y", and "" for the free term) in left side minus right side, zero
// terms left out; nothing when the line is not such a task.
using Coefficients = std::map<std::string, mpq_class>;
std::optional<std::vector<Coefficients>> Equations(std::string_view line);

} // namespace core::reader
