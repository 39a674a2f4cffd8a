// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/pupil_check.h"
#include "core/expression/tree.h"

#include <functional>
#include <string>

namespace core::inline check {

// What judging a line, or a part of it, found: its mark, the mistake named
// and the remark.
struct Found {
    LineMark mark = LineMark::Right;
    Mistake mistake = Mistake::None;
    std::string remark;
};

// Judges a part of a line as a line of its own would be.
using ItemJudge = std::function<Found(expression::Index)>;

} // namespace core::inline check
