// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file of pupils' attempts (tests/core/data/attempts.txt): each attempt
// with the task, the boxes, the decimal symbol, the lines and the marks a
// teacher gives them. The file's head describes its rows.

#include "core/check/pupil_check.h"
#include "core/tasks/sections.h"

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace attempts_file {

// One line of an attempt, with the mark and the kind of remark it should get.
struct ExpectedLine {
    std::size_t row = 0; // in the file, from 1
    std::string text;
    core::LineMark mark = core::LineMark::Right;
    core::Mistake mistake = core::Mistake::None;
};

struct Attempt {
    std::size_t row = 0;           // of its first row in the file, from 1
    std::string heading;           // the first row as written, without the decimal symbol
    std::string what;              // what the attempt is, after " — "
    std::vector<core::Task> tasks; // one, or several for boxes that serve several
    std::vector<std::string> boxes;
    char32_t decimalSymbol = U',';
    std::vector<ExpectedLine> lines;
    core::AnswerVerdict verdict = core::AnswerVerdict::NotGiven;
    // Why the block could not be read, when it could not; the fields above
    // then hold what was read before.
    std::string error;
};

// The attempts of the file at `path`, in order. A block that cannot be read
// is an attempt with its error; a file that cannot be opened is one such.
std::vector<Attempt> ReadAttempts(const std::string& path);
std::vector<Attempt> ReadAttempts(std::istream& in);

// As the file writes them: "✓", "[DiscriminantSign]", "правильна"; empty
// for a value the file has no name for.
std::string_view MarkName(core::LineMark mark);
std::string_view MistakeName(core::Mistake mistake);
std::string_view VerdictName(core::AnswerVerdict verdict);

} // namespace attempts_file
