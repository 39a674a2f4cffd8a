// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace widgets {

// Runs `work` once, on the event loop's pass after `window` is first drawn:
// for what the window's first look need not wait for. The drawing comes when
// the window is first exposed on the screen after it is shown. A window that
// is shown but not drawn within half a second (one started minimized) runs
// `work` then. Nothing runs if the window is never shown.
void AfterFirstDrawing(QWidget& window, std::function<void()> work);

} // namespace widgets
