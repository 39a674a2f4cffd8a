// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `chyslovyr --practice SECTION [OPERATION] [--method NAME] [--level LEVEL]
// [--number N]`: a task made for practice, the pupil's lines read from
// standard input and each checked as it comes, «?» for a hint.

#include <span>

namespace app {

// The practice with the words after `--practice`; its exit status: 0 when
// the task was solved, 1 when not or when standard output cannot be
// written, 2 for a wrong call (the reason and `usage` on standard error).
int Practise(std::span<char* const> words, const char* usage);

} // namespace app
