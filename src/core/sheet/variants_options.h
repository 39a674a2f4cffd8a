// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words of `chyslovyr --variants …` read into a teacher's choice of
// variants, where the sheet goes and in which form. Every word is checked
// here, before anything is made, so that a wrong call is refused with one
// sentence saying which word is wrong.

#include "core/sheet/variants.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace core::inline sheet {

// The most that one call makes: far more than a class's test needs, and a
// bound on how long one call can take.
inline constexpr std::size_t kMostVariants = 100;
inline constexpr std::size_t kMostTasks = 40;
inline constexpr int kMostHalfPoints = 24;
inline constexpr std::size_t kLongestText = 200;

struct VariantsCall {
    VariantsChoice choice = DefaultVariantsChoice();
    bool text = false;                 // --text: plain UTF-8 instead of a PDF
    std::optional<std::string> output; // -o FILE; none: standard output (text only)
    std::optional<std::string> font;   // --font FILE; none: the program's own
};

// The call `words` make, or the sentence saying why they make none.
std::variant<VariantsCall, std::string> ReadVariantsCall(std::span<const std::string_view> words);

} // namespace core::inline sheet
