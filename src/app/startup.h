// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program does around creating its application object: work moved
// to the second core while the display opens, and one clear line instead of
// the platform's messages when the window cannot be shown.

#include <thread>

namespace startup {

// Reads the font configuration on another core. The window's first caption
// would otherwise wait for it. Join the thread before the window is built.
std::thread ReadFontConfiguration();

// Loads the image format plugins on another core while the window builds its
// sections. Join the thread before the window makes its menu.
std::thread LoadImageFormats();

// Joins a thread started here, if one could be started.
void Finish(std::thread& thread);

// From here until LeaveDisplaySetUp, a failure to show any window ends the
// program with status 1 and one line on stderr that says why in Qt's own
// words: no display, a display that refuses the connection, a platform
// plugin that is missing or cannot be loaded.
void EnterDisplaySetUp();
void LeaveDisplaySetUp();

} // namespace startup
