// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace window {

// Runs an event handler. A core::Error (or any other exception) that escapes
// it ends the handler there and is shown in the error box over `owner`; no
// exception reaches Qt's event loop.
void RunGuarded(QWidget* owner, const std::function<void()>& handler);

} // namespace window
