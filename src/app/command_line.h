#pragma once

// The program without its window: `chyslovyr --solve SECTION NUMBERS…`
// prints a section's answer and its working, `--help` and `--version` what
// they say. No display is needed and no application object is made.

#include <optional>

namespace app {

// Runs the command line when the first argument asks for it (--solve, --help,
// -h, --version) and returns the exit status: 0 for an answer, 1 when the
// computation fails, 2 for a wrong call. Returns nothing for any other
// arguments, which belong to the window.
std::optional<int> RunCommandLine(int argc, char** argv);

} // namespace app
