// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace widgets {

// A QLabel that sizes itself to its text, lies beneath its siblings and can be
// a result display. It keeps its top-left corner. A hidden label takes its size
// when it is next shown, so that the captions of hidden panels cost nothing at
// start-up. Like a caption painted on its parent, it stays beneath the parent's
// other controls (the layout lowers it) and has no background of its own.
class AutoLabel : public QLabel {
    Q_OBJECT
  public:
    explicit AutoLabel(QWidget* parent = nullptr);

    // Hides QLabel::setText so that every caption change resizes the label.
    void setText(const QString& text);

    // Makes the label a result display: the text can be selected and copied
    // with the mouse and the keyboard. A click gives it the focus; Tab never
    // does. A screen reader reads its text as its name (give it no
    // accessible name) and what it holds as its description.
    void setResultDisplay();
    bool isResultDisplay() const { return result_; }

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Sizes the label now if it is visible, else when it is next shown.
    void refit();
    void fitToText();

    bool fitted_ = false;
    bool result_ = false;
};

} // namespace widgets
