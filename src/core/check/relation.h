// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/value.h"
#include "core/expression/tree.h"

#include <cstddef>
#include <optional>

// Whether the relations of a chain hold: every "=" exactly, every "≠", "<",
// ">", "≤", "≥" exactly, and the number after "≈" is the value before it
// rounded to as many digits as were typed, however many (compared exactly,
// never through a binary approximation).
namespace core::inline check {

struct ChainJudgement {
    // The first relation that fails: its link's index in the chain (joining
    // operand `failing` − 1 to operand `failing`); nothing when all hold.
    std::optional<std::size_t> failing;
    // The failing relation is a rounding.
    bool rounding = false;
    // An operand had no value: why and where (the chain is not judged).
    Trouble trouble = Trouble::None;
    expression::Index at = expression::kNoNode;
    // The values of each operand, as far as they were worked out.
    std::vector<std::vector<Value>> values;

    bool Holds() const { return !failing && trouble == Trouble::None; }
};

ChainJudgement JudgeChain(const expression::Tree& tree, expression::Index chain,
                          const Lookup& lookup);

// Whether `typed`, a number as written (a Number, or a Negative, a Positive
// or a ± over one), is `value` rounded to its last digit: |value − typed|
// at most half a unit of that digit. A periodic decimal or a fraction has
// no last digit and must be equal.
bool RoundsTo(const Value& value, const expression::Tree& tree, expression::Index typed);

// Whether `typed`, a number as written (a Number, or a Negative or a
// Positive over one), is `value` as the working shows it: off by at most
// half a unit of its kShownDigits-th significant digit ("1.25" for
// 1.2500000000000001).
bool ShownAs(const Value& value, const expression::Tree& tree, expression::Index typed);

// The two value sets are the same set.
bool SameValues(const std::vector<Value>& left, const std::vector<Value>& right);

} // namespace core::inline check
