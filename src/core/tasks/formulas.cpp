// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/formulas.h"

#include "core/expression/printer.h"
#include "core/tasks/formula_parts.h"

// The table of formulas: each defined once at first use, with its mistakes,
// its letters and its name.

namespace core::inline tasks {

namespace ex = core::expression;
using building::DeclareMistakes;
using building::Define;
using building::LettersText;
using ex::Index;
using ex::kNoNode;
using ex::Tree;

namespace {

// Builds, for each Formula value, its tree, its mistakes and its printed texts, and hands out
// references and views into that one table. The accessors go through definitions(), so the first
// call fills everything and later calls only index by enum value. The table is const after that,
// so the views stay valid until static destruction.
struct Definitions {
    std::array<FormulaTree, kFormulaCount> trees;
    std::array<std::vector<MistakeRule>, kFormulaCount> mistakes;
    std::array<std::string, kFormulaCount> letters;
    std::array<std::string, kFormulaCount> names;

    Definitions() {
        for (std::size_t i = 0; i < kFormulaCount; ++i) {
            trees[i] = Define(static_cast<Formula>(i));
            mistakes[i] = DeclareMistakes(static_cast<Formula>(i));
            letters[i] = LettersText(trees[i]);
            names[i] =
                trees[i].name == kNoNode ? letters[i] : ex::PrintNode(trees[i].tree, trees[i].name);
        }
    }
};

const Definitions& definitions() {
    // Define and DeclareMistakes run inside this initialization, so they must not call TreeOf or
    // its siblings: re-entering it is undefined behaviour.
    static const Definitions kDefinitions;
    return kDefinitions;
}

std::size_t at(Formula formula) {
    return static_cast<std::size_t>(formula);
}

} // namespace

const FormulaTree& TreeOf(Formula formula) {
    return definitions().trees[at(formula)];
}

std::string_view LettersOf(Formula formula) {
    return definitions().letters[at(formula)];
}

std::span<const MistakeRule> MistakesOf(Formula formula) {
    return definitions().mistakes[at(formula)];
}

std::string_view NameOf(Formula formula) {
    return definitions().names[at(formula)];
}

Index ParentOf(const FormulaTree& formula, Index node) {
    const Tree& tree = formula.tree;
    // Scans nodes in index order; a shared operand may have several parents, and the
    // lowest-indexed one wins.
    for (Index parent = 0; parent < tree.nodes.size(); ++parent) {
        for (const Index child : tree.Children(parent)) {
            if (child == node) {
                return parent;
            }
        }
    }
    return kNoNode;
}

} // namespace core::inline tasks
