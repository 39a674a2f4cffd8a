// SPDX-License-Identifier: GPL-3.0-or-later
// Any text checked as a pupil's working of any task, line by line, comes back
// without a crash or a hang, with one mark for each line that is not empty;
// and a line marked right stays right when every number in it is written
// with the other decimal symbol.
#include "core/check/pupil_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// School numbers for the boxes, chosen by the input's first byte: each task
// takes as many as it has boxes.
const std::vector<std::string> kNumbers[] = {
    {"2", "-3", "1", "1", "-1", "1"},
    {"12", "18", "4", "6", "1", "1"},
    {"1", "-5", "6", "0", "2", "3"},
};

bool isDigit(std::string_view text, std::size_t k) {
    return k < text.size() && text[k] >= '0' && text[k] <= '9';
}

// "x1,2" and "y1,2": both indices of an unknown, not a decimal comma.
bool bothIndices(std::string_view line, std::size_t comma) {
    return comma >= 2 && line.substr(comma - 1, 3) == "1,2" &&
           (line[comma - 2] == 'x' || line[comma - 2] == 'y') && !isDigit(line, comma + 2);
}

// The line with each decimal point between two digits written as a comma,
// and each such comma as a point.
std::string otherDecimalSymbol(std::string_view line) {
    std::string swapped(line);
    for (std::size_t k = 1; k + 1 < swapped.size(); ++k) {
        if ((swapped[k] == '.' || swapped[k] == ',') && isDigit(line, k - 1) &&
            isDigit(line, k + 1) && !bothIndices(line, k)) {
            swapped[k] = swapped[k] == '.' ? ',' : '.';
        }
    }
    return swapped;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t k = 0; k <= text.size(); ++k) {
        if (k == text.size() || text[k] == '\n') {
            lines.emplace_back(text.substr(from, k - from));
            from = k + 1;
        }
    }
    return lines;
}

std::size_t nonEmpty(const std::vector<std::string>& lines) {
    std::size_t count = 0;
    for (const std::string& line : lines) {
        if (line.find_first_not_of(" \t\r\n") != std::string::npos) {
            ++count;
        }
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const auto tasks = core::Tasks();
    const core::Task task = tasks[data[0] % tasks.size()].task;
    const std::vector<std::string>& numbers = kNumbers[data[1] % std::size(kNumbers)];
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::vector<std::string> lines = linesOf(text);
    core::Failure failure;
    const auto checked = core::CheckTask(task, numbers, U',', lines, failure);
    if (!checked) {
        return 0;
    }
    if (checked->lines.size() != nonEmpty(lines)) {
        std::abort();
    }
    std::vector<std::string> swapped;
    for (const std::string& line : lines) {
        swapped.push_back(otherDecimalSymbol(line));
    }
    const auto other = core::CheckTask(task, numbers, U',', swapped, failure);
    if (!other || other->lines.size() != checked->lines.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < checked->lines.size(); ++i) {
        const core::CheckedLine& line = checked->lines[i];
        if (line.stoppedAt > line.text.size()) {
            std::abort();
        }
        if (line.mark == core::LineMark::Right && other->lines[i].mark != core::LineMark::Right) {
            std::abort();
        }
    }
    return 0;
}
