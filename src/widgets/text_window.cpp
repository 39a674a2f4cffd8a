// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/text_window.h"

#include "widgets/accessible.h"
#include "widgets/font.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace widgets {

namespace {

// Wide enough for a line of working with two 15-digit numbers; a longer
// line wraps.
constexpr int kWidth = 500;
constexpr int kMargin = 4;
// Between the text and the view's edge.
constexpr int kTextMargin = 8;

} // namespace

TextWindow::TextWindow(QWidget* owner, const QString& caption, int pixels)
    : QWidget(owner, Qt::Window), owner_(owner), view_(nullptr) {
    // A window to screen readers, which expose a plain widget as a filler:
    // set before anything asks for it (SetAccessibleRole).
    SetAccessibleRole(this, QAccessible::Window);
    view_ = new QPlainTextEdit(this);
    setWindowTitle(caption);
    setAccessibleName(caption);
    // Shown beside the owner, it leaves the keyboard where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    view_->setObjectName("view");
    view_->setReadOnly(true);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setFont(MakeFont(Regular(pixels)));
    view_->setAccessibleName(caption);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->document()->setDocumentMargin(kTextMargin);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(view_);
    // It belongs to the owner: when the owner closes, it closes too (see
    // eventFilter).
    owner_->installEventFilter(this);
}

void TextWindow::setLines(const QStringList& lines) {
    if (lines == lines_) {
        return;
    }
    lines_ = lines;
    view_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TextWindow::showBeside() {
    if (isVisible()) {
        enter();
        return;
    }
    const bool ownerActive = owner_->isActiveWindow();
    placeBesideOwner();
    show();
    // Some platforms activate every window they show; the owner keeps the
    // keyboard all the same.
    if (ownerActive) {
        owner_->activateWindow();
    }
}

void TextWindow::enter() {
    if (!isVisible()) {
        placeBesideOwner();
        show();
    }
    raise();
    activateWindow();
    view_->setFocus(Qt::OtherFocusReason);
}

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

void TextWindow::placeBesideOwner() {
    const QRect owner = owner_->frameGeometry();
    const QRect screen = owner_->screen()->availableGeometry();
    // This window's frame adds what the owner's adds to its client area.
    const QMargins frame(
        owner_->geometry().left() - owner.left(), owner_->geometry().top() - owner.top(),
        owner.right() - owner_->geometry().right(), owner.bottom() - owner_->geometry().bottom());
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    // What shows of that part: the owner, made smaller, may cut it.
    const QRect clear =
        keepClear_ ? QRect(keepClear_->mapToGlobal(QPoint()), keepClear_->size()) & owner : owner;
    const Placement place =
        PlaceBeside(screen, owner, clear, QSize(kWidth, owner_->height()) + extra,
                    minimumSizeHint().width() + extra.width());
    if (!place.ownerMove.isNull()) {
        ownerWas_ = owner_->pos();
        owner_->move(owner_->pos() + place.ownerMove);
        ownerMovedTo_ = owner_->pos();
    }
    setGeometry(place.frame - frame);
}

void TextWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F6 && modifiers == Qt::NoModifier) {
        owner_->raise();
        owner_->activateWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TextWindow::closeEvent(QCloseEvent* event) {
    if (isActiveWindow() && owner_->isVisible()) {
        owner_->activateWindow();
    }
    // The owner goes back where it was before it moved aside for this
    // window, unless the user has moved it since.
    if (ownerMovedTo_ && owner_->isVisible() && owner_->pos() == *ownerMovedTo_) {
        owner_->move(ownerWas_);
    }
    ownerMovedTo_.reset();
    QWidget::closeEvent(event);
}

bool TextWindow::eventFilter(QObject* watched, QEvent* event) {
    // The owner hidden by the program (closed, or hidden before it closes),
    // not minimized, which the desktop reports as a spontaneous hide.
    if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous()) {
        close();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace widgets
