// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMainWindow>

class QAbstractButton;
class QScrollArea;

namespace widgets {

class Announcer;
class TabStrip;

// A QMainWindow whose controls are laid out in pixels, with the keyboard of
// such a window:
//  - Esc alone clicks the cancel button (a GlyphButton of kind
//    ButtonKind::Cancel) wherever the focus is; Esc with Shift, Ctrl or Alt
//    does nothing.
//  - Enter alone clicks the focused push button; with the focus elsewhere it
//    clicks the first default button (a GlyphButton of kind
//    ButtonKind::Default) that is enabled and visible together with all its
//    parents, searched depth first with
//    each parent's children in creation order. With none, Enter does nothing.
//  - Tab and Shift+Tab run through the controls that have a tab order (see
//    SetTabOrder) in that order, each container's own controls following the
//    container, skipping hidden and disabled ones and the content of hidden
//    panels; after the last comes the first again.
//  - Ctrl+Tab and Ctrl+Page Down select the next tab of the window's tab strip
//    (the first TabStrip on client()), Ctrl+Shift+Tab and Ctrl+Page Up the
//    previous one, after the last the first again, as the user's selection
//    does: the strip emits change. Wherever the focus is.
// The controls lie on client(), inside a scroll area: when the window is
// smaller than its content it scrolls, when larger the rest stays empty.
// announce() tells screen readers news away from the focus (an Announcer).
class PixelWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit PixelWindow(QWidget* parent = nullptr);

    // The client area: the parent of the window's top-level controls. In a
    // layout table its name is the window's object name.
    QWidget* client() const { return client_; }

    // Makes the scrolling extent the extent of the controls now on client().
    void fitClientToContent();

    // The decimal symbol of the user's locale (widgets::DecimalSymbol).
    char32_t decimalSymbol() const;

    // The Tab stops as they are now, in order.
    QList<QWidget*> tabStops() const;
    // The button Enter clicks when the focus is not on a push button, or null.
    QAbstractButton* defaultButton() const;
    // The button Esc clicks, or null.
    QAbstractButton* cancelButton() const;

    // Tells screen readers `news` at once, wherever the focus is.
    void announce(const QString& news);
    Announcer* announcer() const { return announcer_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    bool handleKey(QWidget* focused, QKeyEvent* event);
    TabStrip* tabStrip() const;
    bool switchTab(bool forward);

    QScrollArea* scroll_;
    QWidget* client_;
    Announcer* announcer_;
};

// A control's place in its parent's tab order; controls without one (-1)
// are no Tab stops.
void SetTabOrder(QWidget* control, int order);
int TabOrderOf(const QWidget* control);

} // namespace widgets
