// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/expression/tree.h"

#include <string>

// Writing a tree (core/expression/tree.h) in the working's notation: one
// minus sign "−", " + ", " − ", "·", " : ", "/" for a fraction bar, indices
// as subscripts, integer exponents as superscripts ("²", "⁻¹"), "√", "|…|",
// "НСД(12; 18)", the point "(2; 1)", chains " = ", " ≈ ", and the words of
// the vocabulary as it spells them. Numbers keep the form they were typed or
// made in, with the decimal symbol put in. Brackets stand where they were
// typed, and where the tree needs them to read back the same: around a sum
// in a product, around a negative operand after an operation sign and a
// negative base of a power ("2 + (−3)", "(−3)²"), around a base written in
// scientific notation ("(1E200)²"). What a line reads back to, it prints
// as: Parse(Print(tree)) gives a tree Same as `tree`.
namespace core::expression {

struct PrintOptions {
    // The decimal symbol of the user's locale.
    char32_t decimalSymbol = U'.';
};

// The subtree of `node`, and the whole tree.
std::string PrintNode(const Tree& tree, Index node, const PrintOptions& options = {});
inline std::string Print(const Tree& tree, const PrintOptions& options = {}) {
    return tree.root == kNoNode ? std::string() : PrintNode(tree, tree.root, options);
}

} // namespace core::expression
