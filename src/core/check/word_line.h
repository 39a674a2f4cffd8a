// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/established.h"
#include "core/check/found.h"
#include "core/check/task_context.h"
#include "core/expression/tree.h"

#include <string_view>

// A line that starts with words about what follows: «спільний знаменник
// 12», «додаткові множники: 3 і 2», «дріб нескоротний», «рівність
// неправильна», «x — будь-яке число». `item` judges a part of the line as
// any other line's.
namespace core::inline check {

Found JudgeWord(const TaskContext& task, Established& established, const expression::Tree& tree,
                expression::Index node, std::string_view text, const ItemJudge& item);

} // namespace core::inline check
