// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/beside_owner.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace widgets {

Placement PlaceBeside(const QRect& screen, const QRect& owner, const QRect& keepClear,
                      const QSize& usual, int minimumWidth) {
    // Level with the owner, whole on the screen.
    auto level = [&screen](int x, int top, int width, int height) {
        height = std::min(height, screen.height());
        top = std::clamp(top, screen.top(), screen.bottom() + 1 - height);
        return QRect(x, top, width, height);
    };
    if (owner.right() + usual.width() <= screen.right()) {
        return {level(owner.right() + 1, owner.top(), usual.width(), owner.height()), {}};
    }
    if (owner.left() - usual.width() >= screen.left()) {
        return {level(owner.left() - usual.width(), owner.top(), usual.width(), owner.height()),
                {}};
    }
    // Narrower and taller, beside the part kept clear; the owner moves aside
    // as far as the usual width needs and the screen allows.
    const int top = std::max(owner.top(), screen.top());
    const int height = screen.bottom() + 1 - top;
    const int right = screen.right() - keepClear.right();
    const int left = keepClear.left() - screen.left();
    const int towardsLeft = std::clamp(usual.width() - right, 0, owner.left() - screen.left());
    const int towardsRight = std::clamp(usual.width() - left, 0, screen.right() - owner.right());
    const int roomRight = right + towardsLeft;
    const int roomLeft = left + towardsRight;
    if (std::max(roomRight, roomLeft) >= minimumWidth) {
        // On the right when it fits there, as at its usual size.
        if (roomRight >= minimumWidth) {
            const int width = std::min(roomRight, usual.width());
            return {level(screen.right() + 1 - width, top, width, height), {-towardsLeft, 0}};
        }
        const int width = std::min(roomLeft, usual.width());
        return {level(screen.left(), top, width, height), {towardsRight, 0}};
    }
    const int width = std::min(minimumWidth, screen.width());
    return {level(screen.right() + 1 - width, top, width, height), {}};
}

void BesideOwner::place(QWidget& window, QWidget& owner, const QWidget* keepClear, int usualWidth,
                        int minimumWidth) {
    const QRect frame = owner.frameGeometry();
    const QRect screen = owner.screen()->availableGeometry();
    // The window's frame adds what the owner's adds to its client area.
    const QMargins margins(
        owner.geometry().left() - frame.left(), owner.geometry().top() - frame.top(),
        frame.right() - owner.geometry().right(), frame.bottom() - owner.geometry().bottom());
    const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
    // What shows of that part: the owner, made smaller, may cut it.
    const QRect clear =
        keepClear ? QRect(keepClear->mapToGlobal(QPoint()), keepClear->size()) & frame : frame;
    const Placement placement =
        PlaceBeside(screen, frame, clear, QSize(usualWidth, owner.height()) + extra,
                    minimumWidth + extra.width());
    if (!placement.ownerMove.isNull()) {
        ownerWas_ = owner.pos();
        owner.move(owner.pos() + placement.ownerMove);
        ownerMovedTo_ = owner.pos();
    }
    window.setGeometry(placement.frame - margins);
}

void BesideOwner::putBack(QWidget& owner) {
    if (ownerMovedTo_ && owner.isVisible() && owner.pos() == *ownerMovedTo_) {
        owner.move(ownerWas_);
    }
    ownerMovedTo_.reset();
}

} // namespace widgets
