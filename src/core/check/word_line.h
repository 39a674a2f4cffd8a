// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/established.h"
#include "core/check/found.h"
#include "core/check/task_context.h"
#include "core/expression/tree.h"

#include <optional>
#include <string_view>

// A line that starts with words about what follows: «спільний знаменник
// 12», «додаткові множники: 3 і 2», «дріб нескоротний», «рівність
// неправильна», «x — будь-яке число». `item` judges a part of the line as
// any other line's.
namespace core::inline check {

// A common denominator larger than the least, which the working may go on
// with (24 for 1/4 + 1/6): right, with the remark that the least is smaller.
// Nothing for any other value.
std::optional<Found> LargerCommonDenominator(const TaskContext& task, const Value& said);

Found JudgeWord(const TaskContext& task, Established& established, const expression::Tree& tree,
                expression::Index node, std::string_view text, const ItemJudge& item);

} // namespace core::inline check
