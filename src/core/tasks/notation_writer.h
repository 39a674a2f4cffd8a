// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The edge where a solution becomes text: the notation object knows the
// decimal symbol and the school notation's rules (core/numbers/notation.h), and
// writes from a solution the answers the window shows, the working's lines,
// the command line's output and the labels of the picture beside the working.
// Each shown number is rounded once here, for every place it appears.

#include "core/numbers/notation.h"
#include "core/numbers/operation.h"
#include "core/numbers/wide.h"
#include "core/tasks/solution.h"
#include "core/tasks/working.h"

#include <optional>
#include <string>

namespace core::inline tasks {

// The answer of the full form a·x² + b·x + c = 0: the first line always, the
// second line only when there are two roots.
struct QuadraticAnswer {
    std::string firstLine;
    std::optional<std::string> secondLine;
};

// The system's answer. `verdict` holds the verdict text of the two singular
// outcomes; `xLine` ("x = …") and `yLine` ("y = …") hold the one solution.
// The texts of the other outcomes are empty.
struct SystemAnswer {
    std::string verdict;
    std::string xLine;
    std::string yLine;
};

// A fraction as the integer sections show it: numerator over denominator.
struct Fraction {
    Wide numerator = 0;
    Wide denominator = 1;

    friend bool operator==(const Fraction&, const Fraction&) = default;
};

class Notation {
  public:
    explicit Notation(char32_t decimalSymbol) : decimalSymbol_(decimalSymbol) {}

    char32_t decimalSymbol() const { return decimalSymbol_; }

    // The quadratic's answer lines, and with `working` its working: D with
    // the numbers put in and its value, how many roots its sign gives, √D
    // and each root's formula with the numbers put in where, shown rounded,
    // they still give its value. A failed solution ends the working with the
    // step it stopped at and why, then throws core::Error with the failure,
    // its step written.
    QuadraticAnswer WriteQuadratic(const Solution& solution, Working* working) const;

    // The incomplete form's second answer line, and with `working` its
    // working: x(a·x + b) = 0 with the numbers put in, x₁ = 0 and
    // x₂ = −b : a; for b = 0, a·x² = 0 and its one root x₁ = x₂ = 0.
    std::string WriteIncomplete(const Solution& solution, Working* working) const;

    // The linear equation's answer, and with `working` its working: why it
    // has every number or none for a root, or x = c : a with the numbers put
    // in where, shown rounded, they still give x, and its value.
    std::string WriteLinear(const Solution& solution, Working* working) const;

    // The system's answer, and with `working` its working: Δ, Δ₁ and Δ₂
    // with the numbers put in, x = Δ₁ : Δ, y = Δ₂ : Δ and the point (x; y),
    // or for Δ = 0 why there are infinitely many solutions or none.
    SystemAnswer WriteSystem(const Solution& solution, Working* working) const;

    // The calculator's answer, and with `working` its one line: the
    // operation with its operands and its value, or why it stopped.
    std::string WriteCalculation(core::Operation operation, const Solution& solution,
                                 Working* working) const;

    // The greatest common divisor's working: the magnitudes, a line per
    // division of Euclid's algorithm, "НСД(a; b) = g". Returns НСД.
    Wide WriteGcd(const Solution& solution, Working* working) const;

    // The least common multiple's working: the greatest common divisor's,
    // then НСК(a; b) = a·b : НСД(a; b) with the numbers put in, or why it
    // fails. Returns НСК.
    Wide WriteLcm(const Solution& solution, Working* working) const;

    // A reduction's working: the sign moved to the numerator, НСД of the
    // numerator and the denominator and the division of both by it. Returns
    // the reduced fraction.
    Fraction WriteReduction(const Solution& solution, Working* working) const;

    // The working of an operation on two fractions, then its reduction.
    // Returns the reduced result.
    Fraction WriteFractions(FractionOperation operation, const Solution& solution,
                            Working* working) const;

    // A number as the working writes it, and whether it is shown rounded:
    // "−3", "0.25", "1E−5". The picture writes its axes, its lines and its
    // name with it.
    notation::Term WriteNumber(const Real& value) const;

    // A value of a solution standing alone, as a label of the picture writes
    // it: its shown text when that is the value itself, the short fraction
    // the working's chain gives ("−7/3"), else the shown text marked
    // rounded. With `held`, the value as the section holds it: rounded
    // when a format's range made it zero.
    notation::Term WriteValue(const Exact& value) const;
    notation::Term WriteValue(const Real& exact, const Real& held) const;

  private:
    char32_t decimalSymbol_;
};

} // namespace core::inline tasks
