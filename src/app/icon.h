#pragma once

#include <QIcon>

namespace app {

// The window's icon: a glossy round emblem, blue above and yellow below,
// drawn in code at 128, 96, 72, 64, 48, 32, 24 and 16 pixels.
QIcon WindowIcon();

} // namespace app
