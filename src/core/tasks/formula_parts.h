// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parts the formulas of core/tasks/formulas.h are made of, shared by the
// files that define them: the builder of a formula's tree, the definitions
// by task, the mistakes declared beside them, and the letters printed from
// a tree.

#include "core/expression/tree.h"
#include "core/expression/words.h"
#include "core/tasks/formulas.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace core::inline tasks {
namespace building {

namespace ex = core::expression;
using ex::Index;
using ex::Kind;
using ex::kNoNode;
using ex::Link;
using ex::Tree;

// Builds one formula's tree: the letters, the names and the operations of
// school notation, each node appended to the formula's arena.
class Builder {
  public:
    explicit Builder(FormulaTree& formula) : formula_(formula), tree_(formula.tree) {}

    Index letter(char letter, std::uint8_t index = ex::kNoIndex) {
        return tree_.AddLeaf(Kind::Letter, static_cast<Index>(letter), index);
    }
    Index unknown(char letter, std::uint8_t index = ex::kNoIndex) {
        return tree_.AddLeaf(Kind::Unknown, static_cast<Index>(letter), index);
    }
    Index name(ex::Quantity quantity, std::uint8_t index = ex::kNoIndex) {
        const std::span<const ex::NameEntry> names = ex::Names();
        Index entry = 0;
        while (names[entry].quantity != quantity) {
            ++entry;
        }
        return tree_.AddLeaf(Kind::Name, entry, index);
    }
    Index number(std::string_view digits) { return tree_.AddNumber(digits); }

    Index unary(Kind kind, Index child) {
        const Index children[] = {child};
        return tree_.Add(kind, children);
    }
    Index negative(Index child) { return unary(Kind::Negative, child); }
    Index root(Index child) { return unary(Kind::Root, child); }
    Index abs(Index child) { return unary(Kind::Abs, child); }

    Index binary(Kind kind, Index left, Link link, Index right) {
        const Index children[] = {left, right};
        const Link links[] = {Link::None, link};
        return tree_.Add(kind, children, links);
    }
    Index plus(Index left, Index right) { return binary(Kind::Sum, left, Link::Plus, right); }
    Index minus(Index left, Index right) { return binary(Kind::Sum, left, Link::Minus, right); }
    Index times(Index left, Index right) { return binary(Kind::Product, left, Link::Times, right); }
    Index divide(Index left, Index right) {
        return binary(Kind::Product, left, Link::Divide, right);
    }
    Index power(Index base, std::string_view exponent) {
        return binary(Kind::Power, base, Link::None, number(exponent));
    }
    Index gcd(Index left, Index right) { return binary(Kind::Gcd, left, Link::None, right); }
    Index lcm(Index left, Index right) { return binary(Kind::Lcm, left, Link::None, right); }

    // Factors written side by side: "4ac", "a₁b₂", "2a".
    Index juxtaposed(std::initializer_list<Index> factors) {
        std::vector<Link> links(factors.size(), Link::Juxtapose);
        links.front() = Link::None;
        return tree_.Add(Kind::Product, std::span<const Index>(factors.begin(), factors.size()),
                         links);
    }

    // The formula's operands, in the step's order.
    void operands(std::initializer_list<Index> nodes) {
        std::size_t i = 0;
        for (const Index node : nodes) {
            formula_.operands[i++] = node;
        }
        formula_.operandCount = static_cast<std::uint8_t>(nodes.size());
    }

    // "name = body", or the body alone.
    void finish(Index body, Index name = kNoNode) {
        formula_.body = body;
        formula_.name = name;
        if (name == kNoNode) {
            tree_.root = body;
            return;
        }
        tree_.root = binary(Kind::Chain, name, Link::Equals, body);
    }

    void value(Index node) { formula_.value = node; }

  private:
    FormulaTree& formula_;
    Tree& tree_;
};

using Q = ex::Quantity;

// The formula's tree, defined by its task (core/tasks/formula_definitions.cpp).
FormulaTree Define(Formula formula);

// The common mistakes beside the formula they vary, each over the same
// operands in the same order (core/tasks/formula_mistakes.cpp).
std::vector<MistakeRule> DeclareMistakes(Formula formula);

// The formula in letters, as it reads back: no rounded number, no leading
// minus to move (core/tasks/formula_numbers.cpp).
std::string LettersText(const FormulaTree& formula);

} // namespace building
} // namespace core::inline tasks
