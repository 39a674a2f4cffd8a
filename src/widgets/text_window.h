// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/beside_owner.h"

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace widgets {

// A window of read-only lines that accompanies an owner window, one line of
// text per line, for reading, selecting and copying:
//  - its caption is also the name screen readers give its one text view;
//  - showBeside() opens it beside the owner, whole on the owner's screen and
//    clear of the part of the owner that setKeepClear() names (see
//    PlaceBeside for the rule); it opens without taking the keyboard from the
//    owner. Asked again while it is open, it comes to the front and takes the
//    keyboard, so that a keyboard user can reach the text;
//  - setLines() never moves the keyboard focus, and leaves the text (and
//    what is selected in it) alone when the lines are the same;
//  - enter() opens it if need be and gives it the keyboard; F6 in it gives
//    the keyboard back to the owner, where it was;
//  - Esc closes it alone; closing it gives the keyboard back to the owner
//    (and puts the owner back where it was, if it moved aside for this
//    window and the user has not moved it since), and it closes when the
//    owner closes;
//  - screen readers see a window named by its caption.
// Its text is drawn in the window's sans face at `pixels` device-independent
// pixels, so it scales with the screen as the owner's controls do.
class TextWindow : public QWidget {
    Q_OBJECT
  public:
    TextWindow(QWidget* owner, const QString& caption, int pixels);

    void setLines(const QStringList& lines);
    QStringList lines() const { return lines_; }

    // The text view, for tests and screen readers.
    QPlainTextEdit* view() const { return view_; }

    void showBeside();
    void enter();

    // The part of the owner this window does not cover when it opens
    // (the whole owner unless set); a child of the owner.
    void setKeepClear(QWidget* area) { keepClear_ = area; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Sizes and places the window beside the owner before it opens.
    void placeBesideOwner();

    QWidget* owner_;
    QWidget* keepClear_ = nullptr;
    BesideOwner beside_;
    QPlainTextEdit* view_;
    QStringList lines_;
};

} // namespace widgets
