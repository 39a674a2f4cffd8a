// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QPainter;

namespace widgets {

// A QWidget that shows a picture painted in code, sharp on any screen. It is
// shown unscaled from the control's top-left corner; what does not fit in the
// control is cut off. It is drawn at the pixel density of the screen, so on a
// scaled screen it stays sharp, and only when first shown.
class PictureView : public QWidget {
    Q_OBJECT
  public:
    using Painter = std::function<void(QPainter&)>;

    explicit PictureView(QWidget* parent = nullptr);

    // The picture: its size in pixels and the code that paints it there.
    void setPicture(QSize size, Painter paint);
    QSize pictureSize() const { return size_; }
    // The picture drawn at a device pixel ratio (1: one pixel per pixel).
    QPixmap picture(qreal devicePixelRatio = 1.0) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSize size_;
    Painter paint_;
    QPixmap shown_; // at the ratio last painted
};

} // namespace widgets
