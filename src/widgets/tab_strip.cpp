// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tab_strip.h"

#include "widgets/accessible.h"
#include "widgets/tab_list.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTimer>
#include <utility>

namespace widgets {

namespace {
constexpr int kStripMargin = 2; // between the strip's edge and the tabs
constexpr int kTextPadding = 6; // each side of a tab's caption
constexpr int kTabPadding = 8;  // above and below a tab's caption
} // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect);
    InstallTabListAccessibility();
}

void TabStrip::setTabs(const QStringList& tabs) {
    tabs_ = tabs;
    if (index_ >= count()) {
        index_ = count() - 1;
    }
    if (index_ < 0 && !tabs_.isEmpty()) {
        index_ = 0;
    }
    invalidate();
    describeSelection();
}

void TabStrip::setTabDescriber(std::function<QString(int)> describe) {
    describe_ = std::move(describe);
}

QString TabStrip::tabDescription(int index) const {
    if (!describe_ || index < 0 || index >= count()) {
        return {};
    }
    return describe_(index);
}

void TabStrip::setTabIndex(int index) {
    if (index < 0 || index >= count() || index == index_) {
        return;
    }
    const int before = index_;
    index_ = index;
    invalidate();
    describeSelection();
    announceSelection(before);
}

void TabStrip::selectAsUser(int index) {
    if (index >= 0 && index == index_) {
        chooseAgain();
        return;
    }
    const int before = index_;
    setTabIndex(index);
    if (index_ != before) {
        emit change();
    }
}

void TabStrip::setOnChosenAgain(std::function<bool()> chosenAgain) {
    chosenAgain_ = std::move(chosenAgain);
}

bool TabStrip::chooseAgain() {
    return chosenAgain_ && chosenAgain_();
}

void TabStrip::selectNextAsUser(bool forward) {
    if (count() > 0) {
        selectAsUser((index_ + (forward ? 1 : count() - 1)) % count());
    }
}

QRect TabStrip::tabRect(int index) const {
    layoutTabs();
    return index >= 0 && index < rects_.size() ? rects_[index] : QRect();
}

int TabStrip::tabsHeight() const {
    return kStripMargin + rowCount() * (fontMetrics().height() + kTabPadding);
}

// Fills rows from the left; a tab that does not fit starts a new row. With
// more than one row each row is stretched to the full width. Rows keep their
// cyclic order, turned so that the row of the selected tab is the lowest.
void TabStrip::invalidate() {
    valid_ = false;
    update();
}

// A screen reader names the strip by its accessible name and reads the
// selected tab's caption as its description.
void TabStrip::describeSelection() {
    setAccessibleDescription(index_ >= 0 ? tabs_[index_] : QString());
}

// The tabs are the strip's first accessible children: child `index` is tab
// `index`. A screen reader hears the tab left and the one now selected; while
// the strip has the focus, the focus moves with the selection.
void TabStrip::announceSelection(int before) {
    if (hasFocus()) {
        announceFocus();
    }
    for (const int tab : {before, index_}) {
        if (tab >= 0) {
            QAccessibleEvent selection(this, QAccessible::Selection);
            selection.setChild(tab);
            Announce(selection);
        }
    }
}

void TabStrip::announceFocus() {
    if (index_ >= 0) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(index_);
        Announce(focus);
    }
}

int TabStrip::rowCount() const {
    layoutTabs();
    return rows_;
}

void TabStrip::layoutTabs() const {
    if (valid_ && laidOutWidth_ == width()) {
        return;
    }
    valid_ = true;
    laidOutWidth_ = width();
    const QFontMetrics metrics(font());
    const int available = std::max(1, width() - 2 * kStripMargin);
    const int tabHeight = metrics.height() + kTabPadding;

    QList<QList<int>> rows;
    QList<int> widths(count());
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        widths[i] = metrics.horizontalAdvance(tabs_[i]) + 2 * kTextPadding;
        if (rows.isEmpty() || (used + widths[i] > available && !rows.back().isEmpty())) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.back().append(i);
        used += widths[i];
    }
    rows_ = static_cast<int>(rows.size());
    rects_ = QList<QRect>(count());
    rowOf_ = QList<int>(count());

    int selectedRow = 0;
    for (int r = 0; r < rows_; ++r) {
        if (rows[r].contains(index_)) {
            selectedRow = r;
        }
    }
    for (int r = 0; r < rows_; ++r) {
        const QList<int>& row = rows[r];
        int natural = 0;
        for (const int i : row) {
            natural += widths[i];
        }
        const int extra = rows_ > 1 ? std::max(0, available - natural) : 0;
        const int shown = (r - selectedRow - 1 + 2 * rows_) % rows_;
        const int y = kStripMargin + shown * tabHeight;
        int x = kStripMargin;
        for (int k = 0; k < row.size(); ++k) {
            const int i = row[k];
            // Spread the extra width evenly, the remainder to the first tabs.
            const int share = extra / row.size() + (k < extra % row.size() ? 1 : 0);
            rects_[i] = QRect(x, y, widths[i] + share, tabHeight);
            rowOf_[i] = r;
            x += widths[i] + share;
        }
    }
}

int TabStrip::tabAt(QPoint position) const {
    layoutTabs();
    // The selected tab is drawn over its neighbours: look at it first.
    if (tabRect(index_).contains(position)) {
        return index_;
    }
    for (int i = 0; i < rects_.size(); ++i) {
        if (rects_[i].contains(position)) {
            return i;
        }
    }
    return -1;
}

void TabStrip::paintEvent(QPaintEvent*) {
    layoutTabs();
    QPainter painter(this);

    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.rect = rect().adjusted(0, tabsHeight(), 0, 0);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);

    // A style may draw the selected tab reaching into the body; only the part
    // that joins it to the body's edge shows.
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    painter.setClipRect(QRect(0, 0, width(), tabsHeight() + std::max(overlap, 1)));

    // Back rows first, the selected tab last so that it lies on top.
    QList<int> order;
    for (int i = 0; i < count(); ++i) {
        if (i != index_) {
            order.append(i);
        }
    }
    if (index_ >= 0) {
        order.append(index_);
    }
    for (const int i : order) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.shape = QTabBar::RoundedNorth;
        tab.rect = rects_[i];
        tab.text = tabs_[i];
        const bool first = i == 0 || rowOf_[i - 1] != rowOf_[i];
        const bool last = i == count() - 1 || rowOf_[i + 1] != rowOf_[i];
        tab.position = first && last ? QStyleOptionTab::OnlyOneTab
                       : first       ? QStyleOptionTab::Beginning
                       : last        ? QStyleOptionTab::End
                                     : QStyleOptionTab::Middle;
        tab.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (i == index_) {
            tab.state |= QStyle::State_Selected;
        }
        style()->drawControl(QStyle::CE_TabBarTab, &tab, &painter, this);
        if (i == index_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rects_[i].adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selectAsUser(tabAt(event->position().toPoint()));
    }
    QWidget::mousePressEvent(event);
}

void TabStrip::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Left) {
            selectAsUser(index_ - 1);
            return;
        }
        if (event->key() == Qt::Key_Right) {
            selectAsUser(index_ + 1);
            return;
        }
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((enter || event->key() == Qt::Key_Space) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && index_ >= 0 &&
        chooseAgain()) {
        return;
    }
    QWidget::keyPressEvent(event);
}

// The focus lies on the selected tab. Qt tells a screen reader that the strip
// took the focus once this event is done; the tab is announced after that.
void TabStrip::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) {
            announceFocus();
        }
    });
}

void TabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    invalidate();
}

void TabStrip::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        invalidate();
    }
}

} // namespace widgets
