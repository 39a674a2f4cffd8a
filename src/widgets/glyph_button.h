// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace widgets {

// The glyph kinds of a glyph button. Default makes a default button (Enter
// clicks it, see PixelWindow), Cancel the cancel button (Esc clicks it); the
// other kinds only give the glyph.
enum class ButtonKind { Plain, Default, Cancel, Retry, Ignore, All };

// A QPushButton with the glyph of its kind left of its caption; the kind also
// makes it the window's default or cancel button.
class GlyphButton : public QPushButton {
    Q_OBJECT
  public:
    explicit GlyphButton(QWidget* parent = nullptr);

    ButtonKind kind() const { return kind_; }
    void setKind(ButtonKind kind);

    bool isDefaultButton() const { return kind_ == ButtonKind::Default; }
    bool isCancelButton() const { return kind_ == ButtonKind::Cancel; }

  private:
    ButtonKind kind_ = ButtonKind::Plain;
};

// The glyph of a kind, drawn in code: 18 × 18 pixels (ButtonKind::All 18 × 19), or a
// null icon for ButtonKind::Plain.
QIcon Glyph(ButtonKind kind);
QSize GlyphSize(ButtonKind kind);

} // namespace widgets
