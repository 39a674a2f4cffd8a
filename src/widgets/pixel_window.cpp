// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pixel_window.h"

#include "widgets/announcer.h"
#include "widgets/application.h"
#include "widgets/glyph_button.h"
#include "widgets/panel.h"
#include "widgets/radio_group.h"
#include "widgets/tab_strip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <algorithm>
#include <functional>

namespace widgets {

namespace {

constexpr const char* kTabOrderProperty = "chyslovyrTabOrder";

QList<QWidget*> ChildWidgets(const QWidget* parent) {
    return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// Appends the Tab stops under the container in the order Tab visits them. Orders compare only
// among siblings: a panel of order 2 has its whole content visited after its sibling of order 1
// and before that of order 3.
void CollectTabStops(const QWidget* container, QList<QWidget*>& stops) {
    QList<QWidget*> children;
    for (QWidget* child : ChildWidgets(container)) {
        // A child without an order is left out together with everything inside it.
        if (TabOrderOf(child) >= 0) {
            children.append(child);
        }
    }
    // Stable, so that siblings with equal orders keep the order findChildren gave them.
    std::stable_sort(children.begin(), children.end(),
                     [](QWidget* a, QWidget* b) { return TabOrderOf(a) < TabOrderOf(b); });
    for (QWidget* child : children) {
        if (child->isHidden() || !child->isEnabled()) {
            continue;
        }
        // A group is one stop however many items it has, so its items are not searched. A group
        // without a focusItem is no stop, which focusNextPrevChild relies on.
        if (auto* group = qobject_cast<RadioGroup*>(child)) {
            if (group->focusItem()) {
                stops.append(group);
            }
            continue;
        }
        // A panel is never a stop itself, but the call below still collects its content.
        if (!qobject_cast<Panel*>(child) && (child->focusPolicy() & Qt::TabFocus)) {
            stops.append(child);
        }
        CollectTabStops(child, stops);
    }
}

// Depth first, each parent's children in creation order.
QAbstractButton* FindButton(const QWidget* root, const QWidget* parent,
                            const std::function<bool(const GlyphButton&)>& wanted) {
    for (QWidget* child : ChildWidgets(parent)) {
        if (child->isHidden()) {
            continue;
        }
        if (auto* button = qobject_cast<GlyphButton*>(child)) {
            // A match that is disabled does not end the search; a later button of the same kind
            // can still be found.
            if (wanted(*button) && button->isEnabled() && button->isVisibleTo(root)) {
                return button;
            }
        }
        if (QAbstractButton* found = FindButton(root, child, wanted)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void SetTabOrder(QWidget* control, int order) {
    control->setProperty(kTabOrderProperty, order);
}

int TabOrderOf(const QWidget* control) {
    const QVariant order = control->property(kTabOrderProperty);
    // An unset property would convert to 0, which is a valid place, so it has to be told apart
    // here.
    return order.isValid() ? order.toInt() : -1;
}

PixelWindow::PixelWindow(QWidget* parent)
    : QMainWindow(parent), scroll_(new QScrollArea(this)), client_(new QWidget),
      announcer_(new Announcer(this)) {
    scroll_->setObjectName("scrollArea");
    scroll_->setFrameShape(QFrame::NoFrame);
    // The client keeps the size fitClientToContent gives it, and the area scrolls when the window
    // is smaller.
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->viewport()->setBackgroundRole(QPalette::Window);
    client_->setObjectName("client");
    // The scroll area takes ownership of the client, which was created without a parent.
    scroll_->setWidget(client_);
    setCentralWidget(scroll_);
}

void PixelWindow::announce(const QString& news) {
    announcer_->say(news);
}

char32_t PixelWindow::decimalSymbol() const {
    return DecimalSymbol();
}

void PixelWindow::fitClientToContent() {
    QRect extent;
    for (const QWidget* child : ChildWidgets(client_)) {
        extent |= child->geometry();
    }
    // QRect::right() is left + width - 1: a child at 10 that is 100 wide gives 109, so the client
    // becomes 110 wide. Without children the null rectangle gives -1, hence 0. Hidden children
    // count too, so showing one later needs no resize.
    client_->resize(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));
}

QList<QWidget*> PixelWindow::tabStops() const {
    QList<QWidget*> stops;
    CollectTabStops(client_, stops);
    return stops;
}

QAbstractButton* PixelWindow::defaultButton() const {
    return FindButton(client_, client_, [](const GlyphButton& b) { return b.isDefaultButton(); });
}

QAbstractButton* PixelWindow::cancelButton() const {
    return FindButton(client_, client_, [](const GlyphButton& b) { return b.isCancelButton(); });
}

// Tab and Shift+Tab reach focusNextPrevChild from whichever control has the
// focus: Qt passes the move up the parents to the window. Every other key a
// control leaves alone (edit boxes, buttons and the tab strip leave Esc,
// Enter, Ctrl+Tab and Ctrl+Page Up/Down alone) comes up the parents to here.
void PixelWindow::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(QApplication::focusWidget(), event)) {
        QMainWindow::keyPressEvent(event);
    }
}

bool PixelWindow::handleKey(QWidget* focused, QKeyEvent* event) {
    // The keypad's Enter carries KeypadModifier; without masking it out, the tests for no modifier
    // would fail.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        if (modifiers == Qt::NoModifier) {
            if (QAbstractButton* cancel = cancelButton()) {
                cancel->click();
                return true;
            }
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers == Qt::NoModifier) {
            // A focused push button takes Enter ahead of the default button. Radio buttons and
            // edit boxes are no QPushButton, so Enter there clicks the default one.
            auto* button = qobject_cast<QPushButton*>(focused);
            if (button && button->isEnabled()) {
                button->click();
                return true;
            }
            if (QAbstractButton* button = defaultButton()) {
                button->click();
                return true;
            }
        }
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab and Shift+Tab alone never come here (see above).
        if ((modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier) {
            // Shift with Tab may arrive as Key_Backtab or as Key_Tab with the Shift modifier; both
            // mean backwards.
            const bool back =
                event->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier) != 0;
            return switchTab(!back);
        }
        return false;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (modifiers == Qt::ControlModifier) {
            return switchTab(event->key() == Qt::Key_PageDown);
        }
        return false;
    default:
        return false;
    }
}

TabStrip* PixelWindow::tabStrip() const {
    // Only a strip lying directly on the client counts; one inside a panel does not react to these
    // keys.
    return client_->findChild<TabStrip*>(QString(), Qt::FindDirectChildrenOnly);
}

bool PixelWindow::switchTab(bool forward) {
    TabStrip* strip = tabStrip();
    if (!strip || !strip->isEnabled() || strip->isHidden()) {
        return false;
    }
    strip->selectNextAsUser(forward);
    return true;
}

bool PixelWindow::focusNextPrevChild(bool next) {
    const QList<QWidget*> stops = tabStops();
    if (stops.isEmpty()) {
        return false;
    }
    QWidget* current = QApplication::focusWidget();
    // The focus sits on a radio button, but the stops list its group. Without this step the lookup
    // below would miss and Tab would start over from the first stop.
    if (current && qobject_cast<QRadioButton*>(current) &&
        qobject_cast<RadioGroup*>(current->parentWidget())) {
        current = current->parentWidget();
    }
    const qsizetype count = stops.size();
    const qsizetype at = stops.indexOf(current);
    // Going back adds count - 1 so that the remainder never turns negative: of 5 stops, back from
    // 0 gives 4 % 5 = 4, forward from 4 gives 5 % 5 = 0. When the focus is on no stop, Tab enters
    // at the first and Shift+Tab at the last.
    const qsizetype target =
        at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    QWidget* widget = stops[target];
    if (auto* group = qobject_cast<RadioGroup*>(widget)) {
        widget = group->focusItem();
    }
    // The reason matters: a QLineEdit selects its text when the focus comes by Tab or Backtab.
    widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    scroll_->ensureWidgetVisible(widget, 0, 0);
    return true;
}

} // namespace widgets
