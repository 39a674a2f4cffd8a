// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace window {

// The window's icon: a glossy round emblem, blue above and yellow below,
// drawn in code at 128, 96, 72, 64, 48, 32, 24 and 16 pixels.
QIcon WindowIcon();

// The emblem itself, painted into a square of side `size` from the painter's
// origin; the window icon, the installed icons and the scalable icon all come
// from here.
void PaintEmblem(QPainter& painter, qreal size);

// The emblem as a square image with an alpha channel.
QImage EmblemImage(int size);

} // namespace window
