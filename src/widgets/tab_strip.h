// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace widgets {

// A QWidget that draws a tab strip whose tabs wrap onto further rows when
// they do not fit in one, drawn with the current style; the row of the
// selected tab lies next to the body. The strip only draws tabs: it does not show or hide its
// children, the program does that on `change`.
//
// `change` is emitted only when the user changes the selected tab: a click on
// another tab, or Left/Right while the strip has the focus. Setting the index
// from the program (setTabIndex) emits nothing, nor does a click on the tab
// that is already selected: that one, and Enter or Space while the strip has
// the focus, choose the selected tab again (setOnChosenAgain).
//
// Screen readers see a page-tab list named by the strip's accessible name,
// with one page tab per caption, in caption order, before the strip's child
// controls; each tab's action selects it as a click does (tab_list.h). A
// change of the selected tab is announced, as a focus change too while the
// strip has the keyboard focus.
class TabStrip : public QWidget {
    Q_OBJECT
  public:
    explicit TabStrip(QWidget* parent = nullptr);

    void setTabs(const QStringList& tabs);
    const QStringList& tabs() const { return tabs_; }
    int count() const { return static_cast<int>(tabs_.size()); }

    int tabIndex() const { return index_; }
    void setTabIndex(int index);

    // Selects tab `index` as the user's click does: emits change when the
    // selection moved. The selected tab is chosen again (setOnChosenAgain);
    // an index out of range does nothing.
    void selectAsUser(int index);
    // What choosing the selected tab again does (a click on it, Enter or
    // Space on the strip, a screen reader's action on it); it returns whether
    // it did anything. Enter and Space that did nothing go on to the window.
    void setOnChosenAgain(std::function<bool()> chosenAgain);
    // Selects the next tab (the previous one when not `forward`) as the user
    // does, after the last the first again.
    void selectNextAsUser(bool forward);

    // What a screen reader says of tab `index` after its caption: what the
    // page it selects asks the user to type, as `describe(index)` gives it
    // when asked; the page need not exist before. Empty unless set.
    void setTabDescriber(std::function<QString(int)> describe);
    QString tabDescription(int index) const;

    // Where tab `index` is drawn, in the strip's coordinates.
    QRect tabRect(int index) const;
    int rowCount() const;
    // The height of the tab rows above the body.
    int tabsHeight() const;

  signals:
    void change();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Lays the tabs out again when the width, font or selection changed.
    void layoutTabs() const;
    void invalidate();
    void describeSelection();
    void announceSelection(int before);
    void announceFocus();
    // Runs what choosing the selected tab again does; whether it did anything.
    bool chooseAgain();
    int tabAt(QPoint position) const;

    QStringList tabs_;
    std::function<QString(int)> describe_;
    std::function<bool()> chosenAgain_;
    int index_ = -1;
    mutable bool valid_ = false;
    mutable int laidOutWidth_ = -1;
    mutable int rows_ = 0;
    mutable QList<QRect> rects_;
    mutable QList<int> rowOf_;
};

} // namespace widgets
