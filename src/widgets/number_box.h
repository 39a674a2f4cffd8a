// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace widgets {

// A QLineEdit for numbers typed on any keyboard, whose written texts show
// from their start. It starts empty, takes any text without a length
// limit, selects its text when Tab brings the focus to it.
//  - The keypad's decimal key types the decimal symbol of the user's locale
//    (widgets::DecimalSymbol), so a number can be typed on the keypad
//    alone; the main keyboard's full stop and comma type themselves.
//  - A text the program writes shows from its first character: a long
//    result is cut at the right edge, not the left.
class NumberBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit NumberBox(QWidget* parent = nullptr);

    // Hides QLineEdit::setText so that every text the program writes shows
    // from its start.
    void setText(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace widgets
