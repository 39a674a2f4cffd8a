// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers/failure.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core::inline tasks {

// The working behind one answer, as a school notebook writes it: lines of
// UTF-8 text with the numbers shown as the section shows them. Its first line
// states the task (core/tasks/task_line.h), also when the computation fails. The
// notation (core/tasks/notation_writer.h) writes the other lines from the task's
// solution, the same exact values as its answer; a box that cannot be read
// ends it as it is read. When the computation fails, the last line says in
// plain words why it stopped. Whether it failed and the picture beside it
// travel with it in the section's outcome (core/tasks/sections.h).
struct Working {
    std::vector<std::string> lines;
};

// Appends `line` when a working is kept.
inline void AddLine(Working* working, std::string line) {
    if (working != nullptr) {
        working->lines.push_back(std::move(line));
    }
}

// Stops the computation at `step`: ends a kept working with "`step`: <why>"
// (the reason alone when the step is empty), then throws core::Error with the
// typed failure.
[[noreturn]] void Fail(Working* working, std::string step, Reason reason, Message message,
                       std::string typed = {});
// The same for a failure already typed, at `step`.
[[noreturn]] void Fail(Working* working, std::string step, const Failure& failure);
// The same for a least common multiple whose НСД, written `gcd`, is zero.
[[noreturn]] void FailGcdIsZero(Working* working, std::string step, std::string_view gcd);

} // namespace core::inline tasks
