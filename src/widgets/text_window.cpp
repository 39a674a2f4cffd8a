// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/text_window.h"

#include "widgets/accessible.h"
#include "widgets/font.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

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

void TextWindow::placeBesideOwner() {
    beside_.place(*this, *owner_, keepClear_, kWidth, minimumSizeHint().width());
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
    beside_.putBack(*owner_);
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
