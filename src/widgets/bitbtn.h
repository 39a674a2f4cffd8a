#pragma once

#include <QPushButton>

namespace widgets {

// The glyph kinds of a glyph button. bkYes makes a default button (Enter
// clicks it, see TForm), bkCancel the cancel button (Esc clicks it); the
// other kinds only give the glyph.
enum TBitBtnKind { bkCustom, bkYes, bkCancel, bkRetry, bkIgnore, bkAll };

// A push button with the glyph of its kind left of its caption.
class TBitBtn : public QPushButton {
    Q_OBJECT
  public:
    explicit TBitBtn(QWidget* parent = nullptr);

    TBitBtnKind kind() const { return kind_; }
    void setKind(TBitBtnKind kind);

    bool isDefaultButton() const { return kind_ == bkYes; }
    bool isCancelButton() const { return kind_ == bkCancel; }

  private:
    TBitBtnKind kind_ = bkCustom;
};

// The glyph of a kind, drawn in code: 18 × 18 pixels (bkAll 18 × 19), or a
// null icon for bkCustom.
QIcon Glyph(TBitBtnKind kind);
QSize GlyphSize(TBitBtnKind kind);

} // namespace widgets
