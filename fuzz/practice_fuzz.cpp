// SPDX-License-Identifier: GPL-3.0-or-later
// Any task, method, level and number makes a practice task without a crash
// or a hang: as many boxes as the task reads, solved without a failure, the
// same task again from the same number; and any lines after it, each added
// to the attempt and followed by a hint, give a hint that is a line or says
// all is written.
#include "core/practice/practice.h"
#include "core/tasks/method.h"
#include "core/tasks/sections.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Three bytes choose the task, the method (Default or any, the task's own
    // or not) and the level, eight the number; the rest are the lines.
    if (size < 11) {
        return 0;
    }
    const std::span<const core::TaskDescriptor> tasks = core::Tasks();
    const std::span<const core::MethodNames> methods = core::Methods();
    const core::Task task = tasks[data[0] % tasks.size()].task;
    const core::Method method = data[1] % (methods.size() + 1) == 0
                                    ? core::Method::Default
                                    : methods[data[1] % (methods.size() + 1) - 1].method;
    const auto level = static_cast<core::Level>(data[2] % 4);
    std::uint64_t number = 0;
    std::memcpy(&number, data + 3, sizeof number);
    const char32_t decimalSymbol = (data[2] & 0x80U) != 0 ? U',' : U'.';

    const core::PracticeTask made = core::MakeTask(task, method, level, number, decimalSymbol);
    if (made.boxes.size() != core::Describe(task).boxes.size() || made.statement.empty()) {
        std::abort();
    }
    const core::Outcome solved =
        core::Solve(made.task, made.boxes, decimalSymbol, true, made.method);
    if (solved.failure) {
        std::abort();
    }
    const core::PracticeTask again = core::MakeTask(task, method, level, number, decimalSymbol);
    if (again.boxes != made.boxes || core::TaskKey(again) != core::TaskKey(made)) {
        std::abort();
    }

    core::PracticeAttempt attempt(made, decimalSymbol);
    const std::string_view text(reinterpret_cast<const char*>(data + 11), size - 11);
    std::size_t from = 0;
    for (int lines = 0; from <= text.size() && lines < 16; ++lines) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        attempt.Add(text.substr(from, end - from));
        const core::Hint hint = attempt.NextHint();
        if (hint.line.empty()) {
            std::abort();
        }
        from = end + 1;
    }
    return 0;
}
