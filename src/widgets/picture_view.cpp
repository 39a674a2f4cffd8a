// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picture_view.h"

#include <QPainter>

namespace widgets {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::setPicture(QSize size, Painter paint) {
    size_ = size;
    paint_ = std::move(paint);
    // Drops the cached drawing; the next paintEvent finds it null and runs the new painter.
    shown_ = QPixmap();
    update();
}

QPixmap PictureView::picture(qreal devicePixelRatio) const {
    if (size_.isEmpty() || !paint_) {
        return {};
    }
    // A 100 × 50 picture at ratio 1.5 gets 150 × 75 device pixels. With the ratio set before the
    // painter opens, paint_ still draws in 100 × 50 coordinates.
    QPixmap picture((QSizeF(size_) * devicePixelRatio).toSize());
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint_(painter);
    return picture;
}

void PictureView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // The ratio changes when the window moves to a screen of another scale.
    if (shown_.isNull() || shown_.devicePixelRatio() != ratio) {
        shown_ = picture(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown_);
}

} // namespace widgets
