/*
 * Keeps the given pixmap and asks for a repaint, at which paintEvent draws it from (0, 0).
 */
#include "widgets/image.h"

#include <QPainter>

namespace widgets {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace widgets
