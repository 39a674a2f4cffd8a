// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/expression/tree.h"
#include "core/expression/words.h"
#include "core/tasks/mistake.h"
#include "core/tasks/solution.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The parts of a pupil's line that the check looks at in the tree as it was
// typed: the text of a node, numbers written out, fractions not in lowest
// terms, the quantity a line names, the terms of a sum.
namespace core::inline check {

// What a word of the line means.
expression::Meaning WordMeaning(const expression::Node& node);

// The node's text as typed, without the blanks around it.
std::string PupilText(const expression::Tree& tree, expression::Index node, std::string_view text);

// A number written out: 5, −4/6, 1 5/12, 0,(6).
bool WrittenOut(const expression::Tree& tree, expression::Index node);

// A fraction typed that is not in lowest terms: 6/9, −4/6.
bool NotInLowestTerms(const expression::Tree& tree, expression::Index node);

// The step of the solution a node names (D, √D, Δ₁, НСД(…), a remainder, …);
// `d1` tells D₁ from D.
std::optional<StepKind> QuantityOf(const expression::Tree& tree, expression::Index node, bool& d1);

// Whether a node is a two-term difference as typed: "3/12 − 2/12".
bool TwoTermDifference(const expression::Tree& tree, expression::Index node);

// The terms of a sum, each with whether it is subtracted, or the one term.
std::vector<std::pair<expression::Index, bool>> SignedTerms(const expression::Tree& tree,
                                                            expression::Index node);

// A power of a negative number: (−5)².
bool SquareOrNegatives(const expression::Tree& tree, expression::Index node);

// A named mistake's remark, or for one with none the failing equality in
// the pupil's own text: "√9 ≠ −3".
std::string NamedRemark(Mistake mistake, const expression::Tree& tree,
                        std::span<const expression::Index> operands, std::string_view text);

// "«…» не має значення", "«…» заокруглено неправильно", "незрозуміло,
// починаючи з «…»": the remarks made of what was typed.
std::string NoValueRemark(const expression::Tree& tree, expression::Index node,
                          std::string_view text);
std::string RoundingRemark(const expression::Tree& tree, expression::Index node,
                           std::string_view text);
std::string UnreadRemark(std::string_view rest);
// "3 ≠ 4": two operands of the line as typed.
std::string Unequal(const expression::Tree& tree, expression::Index left, expression::Index right,
                    std::string_view text);

} // namespace core::inline check
