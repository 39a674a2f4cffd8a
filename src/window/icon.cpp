// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/icon.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace window {

void PaintEmblem(QPainter& p, qreal s) {
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF disc(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    QPainterPath circle;
    circle.addEllipse(disc);

    // A soft shadow under the disc.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(disc.translated(0, s * 0.02));

    // Blue upper half, yellow lower half, the gloss over the upper part: each
    // shape is cut to the disc itself rather than clipped while painting, so
    // the scalable icon comes out the same as the pixel ones.
    const auto paintInDisc = [&](const QPainterPath& shape, const QBrush& brush) {
        p.setBrush(brush);
        p.drawPath(shape.intersected(circle));
    };
    QPainterPath upper;
    upper.addRect(QRectF(disc.left(), disc.top(), disc.width(), disc.height() / 2));
    QPainterPath lower;
    lower.addRect(QRectF(disc.left(), disc.center().y(), disc.width(), disc.height() / 2));
    QLinearGradient blue(disc.topLeft(), QPointF(disc.left(), disc.center().y()));
    blue.setColorAt(0, QColor(40, 120, 230));
    blue.setColorAt(1, QColor(0, 70, 180));
    paintInDisc(upper, blue);
    QLinearGradient yellow(QPointF(disc.left(), disc.center().y()), disc.bottomLeft());
    yellow.setColorAt(0, QColor(255, 215, 0));
    yellow.setColorAt(1, QColor(230, 160, 0));
    paintInDisc(lower, yellow);

    const QRectF glossBounds(disc.left() + s * 0.12, disc.top() + s * 0.04, disc.width() - s * 0.24,
                             disc.height() * 0.46);
    QPainterPath gloss;
    gloss.addEllipse(glossBounds);
    QLinearGradient shine(glossBounds.topLeft(), glossBounds.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 200));
    shine.setColorAt(1, QColor(255, 255, 255, 20));
    paintInDisc(gloss, shine);

    // A thin dark rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 40, 110), std::max(1.0, s / 48)));
    p.drawEllipse(disc);
}

QImage EmblemImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintEmblem(painter, size);
    painter.end();
    return image;
}

QIcon WindowIcon() {
    QIcon icon;
    // The sizes the desktop's icons are drawn in, named by the build.
    for (const int size : {CHYSLOVYR_ICON_SIZES}) {
        icon.addPixmap(QPixmap::fromImage(EmblemImage(size)));
    }
    return icon;
}

} // namespace window
