// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `chyslovyr --variants [options] -o FILE.pdf`: a teacher's variants of a
// test with their answer key, as a PDF or (--text) as plain UTF-8 text.

#include <span>

namespace app {

// Runs `--variants` with the words after it and returns the exit status: 0
// when the sheet is written, 1 when it cannot be made or written, 2 for a
// wrong call (with the usage on standard error).
int RunVariants(std::span<char* const> words);

} // namespace app
