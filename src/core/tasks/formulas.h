// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each step's formula, defined once as a school expression over named
// operands: the letters a, b, c, a₁ … c₂, q, r and the named quantities D,
// Δ, Δ₁, Δ₂, НСД. From that one tree come the formula in letters (what a
// step's `formula` says), the line with the solution's numbers put in, the
// value those numbers give at face value (does the line still hold when
// they are shown rounded?), and the common mistakes that vary it, as trees
// over the same operands.

#include "core/expression/tree.h"
#include "core/numbers/real.h"
#include "core/numbers/real_showing.h"
#include "core/tasks/mistake.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace core::inline tasks {

// Which formula a step is worked by. A step kind has one, but for the
// calculator's operations, the two additional factors and the numerator of
// a sum, a difference or a product. The operands follow the step kind's
// order (core/tasks/solution.h).
enum class Formula : std::uint8_t {
    Discriminant,        // D = b² − 4ac; b, a, c
    DiscriminantRoot,    // √D; D
    OneRoot,             // x = −b : (2a); −b, a
    FirstRoot,           // x₁ = (−b − √D) : (2a); −b, D, a
    SecondRoot,          // x₂ = (−b + √D) : (2a); −b, D, a
    QuotientRoot,        // x₂ = −b : a; −b, a
    LinearRoot,          // x = c : a; c, a
    Determinant,         // Δ = a₁b₂ − a₂b₁; a₁, b₂, a₂, b₁
    FirstDeterminant,    // Δ₁ = c₁b₂ − c₂b₁; c₁, b₂, c₂, b₁
    SecondDeterminant,   // Δ₂ = a₁c₂ − a₂c₁; a₁, c₂, a₂, c₁
    UnknownX,            // x = Δ₁ : Δ; Δ₁, Δ
    UnknownY,            // y = Δ₂ : Δ; Δ₂, Δ
    Sum,                 // a + b; a, b (the calculator's first and second number)
    Difference,          // a − b; a, b
    Product,             // a·b; a, b
    Quotient,            // a : b; a, b
    SquareRoot,          // √a; a
    Division,            // a = q·b + r; a, b, q, and the value r
    GreatestDivisor,     // НСД(a; b); a, b
    LeastMultiple,       // НСК(a; b) = |a·b| : НСД(a; b); a, b, НСД(a; b)
    CommonDenominator,   // НСК(b; d); b, d
    FirstFactor,         // НСК(b; d) : b; НСК(b; d), b
    SecondFactor,        // НСК(b; d) : d; НСК(b; d), d
    SumNumerator,        // a + c; a, c (the numerators on the common denominator)
    DifferenceNumerator, // a − c; a, c
    ProductNumerator,    // a·c; a, c
    ProductDenominator,  // b·d; b, d
    ReducingDivisor,     // НСД(a; b); a, b
    FactorDivision,      // a : b; a, b (a number divided by its least prime factor)
};

inline constexpr std::size_t kFormulaCount = static_cast<std::size_t>(Formula::FactorDivision) + 1;

// A formula as a tree: the chain `name` = `body`, or a body alone, with
// the node each operand stands at, in the order of the step's operands.
struct FormulaTree {
    expression::Tree tree;
    // What the formula names: D, x₁, Δ₂, a of a = q·b + r; kNoNode for √D,
    // a + c and the like.
    expression::Index name = expression::kNoNode;
    expression::Index body = expression::kNoNode;
    std::array<expression::Index, 4> operands{expression::kNoNode, expression::kNoNode,
                                              expression::kNoNode, expression::kNoNode};
    std::uint8_t operandCount = 0;
    // The node that stands for the step's own value inside the body: r of
    // a = q·b + r; kNoNode elsewhere.
    expression::Index value = expression::kNoNode;
};

const FormulaTree& TreeOf(Formula formula);

// The formula in letters as the working writes it: "D = b² − 4ac",
// "x₁ = (−b − √D) : (2a)", "НСД(a; b)". Printed once from the tree.
std::string_view LettersOf(Formula formula);

// What the formula names, in letters: "D" of "D = b² − 4ac", "x₂"; the
// whole formula when it names nothing ("√D").
std::string_view NameOf(Formula formula);

// The node whose child `node` is (the root √D over D); kNoNode for the
// root.
expression::Index ParentOf(const FormulaTree& formula, expression::Index node);

// A number put in for a node of a formula (an operand, or a larger part
// such as √D when its value is rational), as the working shows it. The node
// is the formula's own (FormulaTree::operands, a node of its tree): each
// operand is one node, shared wherever the formula uses it. With no
// number, the node written as its first part alone (|a·b| as a·b, q·b + r
// as q·b).
struct Put {
    expression::Index node = expression::kNoNode;
    const Shown* shown = nullptr;
};

// A part of a formula with the numbers put in, each in brackets where the
// notation needs them ("(−5)² − 4·1·6"), and whether one of them is shown
// rounded.
struct WithNumbers {
    expression::Tree tree;
    bool rounded = false;

    std::string Text(char32_t decimalSymbol) const;
    // The value the numbers give as shown; nothing for a form this does not
    // work out (a root of a sum of roots) or a division by zero.
    std::optional<Surd> Value() const;
    // The face-value rule: whether the line may say that the numbers give
    // `exact` (with "≈" when rounded): always when no number is rounded,
    // else when their value as shown is within the result's own rounding
    // of it (notation::Holds).
    bool Gives(const Real& exact) const;
    // The same for a root's formula, measured against the root as shown.
    bool GivesShown(const Real& shown) const;
};

// The body of `formula` (or its subtree at `from`) with the numbers put in
// at the nodes `puts` names; every other node is copied as it is. A number
// is read from its shown text in `decimalSymbol`.
WithNumbers PutNumbers(Formula formula, std::span<const Put> puts, char32_t decimalSymbol,
                       expression::Index from = expression::kNoNode);

// A number alone, as a part to stand over or under another: "5" of
// "(1 + 3)/5".
WithNumbers NumberAlone(const Shown& shown, char32_t decimalSymbol);

// One part over the other as a fraction, each in brackets where the notation
// needs them: "(2·3)/(3·4)", "(1 + 3)/5".
WithNumbers Over(const WithNumbers& numerator, const WithNumbers& denominator);

// The value of a tree's subtree over numbers, in the form (o + s·√r) : d
// of a root; nothing for another form or a division by zero.
std::optional<Surd> ValueAt(const expression::Tree& tree, expression::Index node);

// The face-value rule of WithNumbers::GivesShown for the numbers of `tree`
// where their value in extended precision, as an interval, tells it at
// once: true or false, or nothing where only the exact value tells.
std::optional<bool> QuickGivesShown(const expression::Tree& tree, const Real& shown);

// A common mistake the check names (core/tasks/mistake.h) as a rule: it
// varies one formula, and is written over the same operands as the formula
// itself.
struct MistakeRule {
    Mistake mistake;
    // The varied formula: its operands stand where the formula's do, in the
    // same order, so the step's operands can be put in or evaluated.
    FormulaTree tree;
};

// The mistakes declared beside `formula`, in the order the check should try
// them; empty for a formula with none.
std::span<const MistakeRule> MistakesOf(Formula formula);

// The value of a formula's (or a mistake's) body for exact operands, in the
// order of its operands; nothing for a division by zero or a form that is
// not (o + s·√r) : d.
std::optional<Surd> Evaluate(const FormulaTree& formula, std::span<const Real> operands);

} // namespace core::inline tasks
