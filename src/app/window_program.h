// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starting the window program (window_main.cpp), which alone loads Qt and
// the window's code, from `chyslovyr` with its own arguments.

namespace app {

// Where the window program lies, said from the folder of this program: as
// installed, and in the build tree, which keeps the same layout.
//   Linux:   CHYSLOVYR_WINDOW_PROGRAM (../libexec/chyslovyr/chyslovyr)
//   Windows: chyslovyr.exe beside this program, chyslovyr.com
// On Linux this program becomes the window program (the same process, with
// the same arguments) and returns only when it cannot: with status 1 and one
// line on stderr saying why, as when no display is set. On Windows the
// window program is started as a process of its own, with no console, and
// this program ends with status 0 (1 with a line on stderr when it could not
// be started).
int StartWindowProgram(int argc, char** argv);

} // namespace app
