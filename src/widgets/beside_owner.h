// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace widgets {

// Where a window goes beside its owner, all in global coordinates of frames
// (a window with its title bar and borders):
//  1. at its usual size beside the owner, on the right when the screen has
//     room there, else on the left; as high as the owner and level with it;
//  2. else narrower, down to `minimumWidth`, beside `keepClear` (the part of
//     the owner it must not cover; the owner's margins it may), on the right
//     when there is room for that, else on the left, moving the owner towards
//     the other edge of the screen as far as needed for the usual width
//     (never off the screen), and then from the owner's top down to the
//     screen's bottom, taller to make up for the width;
//  3. else (a screen narrower than the owner and the minimum together) at
//     the screen's right edge over the owner, as in 2.
// The window always lies whole on the screen.
struct Placement {
    QRect frame;      // the window's
    QPoint ownerMove; // how far the owner moves, usually not at all
};
Placement PlaceBeside(const QRect& screen, const QRect& owner, const QRect& keepClear,
                      const QSize& usual, int minimumWidth);

// Puts a window beside its owner before it opens, by PlaceBeside on the
// owner's screen, moving the owner aside when the rule says so; and the
// owner back when the window closes, unless the user has moved it since.
class BesideOwner {
  public:
    // `keepClear` is a child of the owner (the whole owner when null); the
    // widths are of the window's client area, without its frame.
    void place(QWidget& window, QWidget& owner, const QWidget* keepClear, int usualWidth,
               int minimumWidth);
    void putBack(QWidget& owner);

  private:
    // Where the owner was before it moved aside, and where it went, while
    // the window is open.
    QPoint ownerWas_;
    std::optional<QPoint> ownerMovedTo_;
};

} // namespace widgets
