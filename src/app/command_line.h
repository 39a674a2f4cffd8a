// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program without its window: `chyslovyr --solve SECTION NUMBERS…`
// prints a section's answer and its working, `--help` and `--version` what
// they say. No display is needed and no application object is made.

#include <optional>

namespace app {

// Runs the command line when the first argument asks for it (--solve, --help,
// -h, --version) and returns the exit status: 0 for an answer, 1 when the
// computation fails or standard output cannot be written, 2 for a wrong call.
// Returns nothing when there are no arguments or only Qt's own options for
// the window (-platform, -style, -display, …, see kQtOptionsWithValue), which
// the application object reads; any other argument is a wrong call, with the
// usage on standard error, before any display is opened.
std::optional<int> RunCommandLine(int argc, char** argv);

} // namespace app
