// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers of a made task as texts: in its boxes as the window fills
// them, in the task's statement as the pupil reads it, and read back exactly
// for comparing tasks.

#include "core/tasks/sections.h"

#include <gmpxx.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace core::inline practice {

// A number whose decimals end, as a box holds it: "-12", "0.25" (with
// `decimalSymbol` for the point).
std::string BoxText(const mpq_class& value, char32_t decimalSymbol);

// The exact value of a box's text written by BoxText with any decimal
// symbol; none for another text.
std::optional<mpq_class> ExactOf(std::string_view text);

// The task on `boxes` as a pupil reads it: «Розв'яжіть рівняння
// 2x² − 5x + 2 = 0», «Знайдіть НСД(12; 18)», «Обчисліть 1/4 + 1/6».
std::string Statement(Task task, std::span<const std::string> boxes, char32_t decimalSymbol);

} // namespace core::inline practice
