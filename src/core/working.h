#pragma once

#include "core/picture.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

// The working behind one answer, as a school notebook writes it: lines of
// UTF-8 text with the numbers shown as the section shows them. Its first line
// states the task (core/task_line.h), also when the computation fails. A
// computation given a Working appends its lines as it computes, from the same
// exact values as its answer. When it fails, `failed` is set and the last line says in
// plain words why the computation stopped. `picture` holds the exact numbers
// the picture beside the working is drawn from; the section sets it once its
// computation has succeeded.
struct Working {
    std::vector<std::string> lines;
    bool failed = false;
    PictureSource picture;
};

// Why a computation stops, as the last line of a failed working says it, in
// the working's notation (core/notation.h).
namespace reason {
inline constexpr std::string_view kNotANumber = "це не число";
inline constexpr std::string_view kNotAnInteger = "це не ціле число";
inline constexpr std::string_view kEmpty = "число не введено";
inline constexpr std::string_view kTooLarge = "число завелике";
inline constexpr std::string_view kIntegerRange = "число поза межами від −2147483648 до 2147483647";
inline constexpr std::string_view kDivisionByZero = "ділення на нуль неможливе";
inline constexpr std::string_view kNotQuadratic = "рівняння не є квадратним";
inline constexpr std::string_view kNegativeRoot = "квадратного кореня з від’ємного числа не існує";
} // namespace reason

// Appends `line` when a working is kept.
inline void AddLine(Working* working, std::string line) {
    if (working != nullptr) {
        working->lines.push_back(std::move(line));
    }
}

// Ends a kept working with "`subject`: `why`" and marks it failed, then throws
// core::Error with `message`, the text of the error box.
[[noreturn]] void Fail(Working* working, std::string_view subject, std::string_view why,
                       const std::string& message);

} // namespace core
