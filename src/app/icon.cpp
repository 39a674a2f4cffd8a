/*
 * Paints a round emblem in layers, each over the last: shadow, two coloured halves, gloss, rim.
 * All measures are fractions of the side, so one routine serves every size collected into the
 * icon.
 */
#include "app/icon.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

namespace app {

namespace {

QPixmap Emblem(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal s = size;
    // At 100 pixels the disc spans 4 to 96; the shadow, 2 lower, ends at 98, still inside the
    // image.
    const QRectF disc(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    QPainterPath circle;
    circle.addEllipse(disc);

    // A soft shadow under the disc.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(disc.translated(0, s * 0.02));

    // Blue upper half, yellow lower half.
    p.save();
    // The halves are filled as rectangles; the clip cuts them to the disc until restore() lifts
    // it, so the rim's outer half is not cut off.
    p.setClipPath(circle);
    QLinearGradient blue(disc.topLeft(), QPointF(disc.left(), disc.center().y()));
    blue.setColorAt(0, QColor(40, 120, 230));
    blue.setColorAt(1, QColor(0, 70, 180));
    p.fillRect(QRectF(disc.left(), disc.top(), disc.width(), disc.height() / 2), blue);
    QLinearGradient yellow(QPointF(disc.left(), disc.center().y()), disc.bottomLeft());
    yellow.setColorAt(0, QColor(255, 215, 0));
    yellow.setColorAt(1, QColor(230, 160, 0));
    p.fillRect(QRectF(disc.left(), disc.center().y(), disc.width(), disc.height() / 2), yellow);

    // The gloss: a light ellipse over the upper part.
    const QRectF gloss(disc.left() + s * 0.12, disc.top() + s * 0.04, disc.width() - s * 0.24,
                       disc.height() * 0.46);
    // At 100 pixels the gloss runs from 8 down to about 50.3, just past the middle, fading as it
    // goes.
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 200));
    shine.setColorAt(1, QColor(255, 255, 255, 20));
    p.setBrush(shine);
    p.drawEllipse(gloss);
    p.restore();

    // A thin dark rim.
    p.setBrush(Qt::NoBrush);
    // The rim is about 2.7 pixels wide at 128 and stays at 1 from 48 down, so small icons keep it.
    p.setPen(QPen(QColor(0, 40, 110), std::max(1.0, s / 48)));
    p.drawEllipse(disc);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {128, 96, 72, 64, 48, 32, 24, 16}) {
        icon.addPixmap(Emblem(size));
    }
    return icon;
}

} // namespace app
