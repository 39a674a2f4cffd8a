// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/glyph_button.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>
#include <cmath>

namespace widgets {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kLightGreen(0, 176, 0);
const QColor kRed(200, 0, 0);

QPen GlyphPen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawCheck(QPainter& p, QPointF offset, const QColor& colour) {
    QPainterPath path;
    path.moveTo(offset + QPointF(3, 9));
    path.lineTo(offset + QPointF(7, 13));
    path.lineTo(offset + QPointF(15, 4));
    p.setPen(GlyphPen(colour, 2.6));
    p.drawPath(path);
}

void DrawCross(QPainter& p) {
    p.setPen(GlyphPen(kRed, 2.8));
    p.drawLine(QPointF(4, 4), QPointF(14, 14));
    p.drawLine(QPointF(14, 4), QPointF(4, 14));
}

// One arrow along a circle, from startAngle sweeping spanAngle, with its head
// at the end of the sweep.
void DrawCircularArrow(QPainter& p, qreal startAngle, qreal spanAngle) {
    const QRectF circle(3.5, 3.5, 11, 11);
    p.setPen(GlyphPen(kGreen, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.arcMoveTo(circle, startAngle);
    arc.arcTo(circle, startAngle, spanAngle);
    p.drawPath(arc);

    // The head: a small triangle at the end of the arc, pointing along it.
    const qreal end = qDegreesToRadians(startAngle + spanAngle);
    const QPointF centre = circle.center();
    const qreal r = circle.width() / 2;
    const QPointF tip(centre.x() + r * std::cos(end), centre.y() - r * std::sin(end));
    const qreal direction = spanAngle > 0 ? 1 : -1;
    // Tangent of the circle at the tip, in screen coordinates.
    const QPointF tangent(-std::sin(end) * direction, -std::cos(end) * direction);
    const QPointF normal(std::cos(end), -std::sin(end));
    QPolygonF head;
    head << tip + tangent * 3.2 << tip + normal * 3.2 - tangent * 0.5
         << tip - normal * 3.2 - tangent * 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(head);
}

void DrawWalker(QPainter& p) {
    p.setBrush(kGreen);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(10, 3), 2, 2); // head
    p.setPen(GlyphPen(kGreen, 2.2));
    p.drawLine(QPointF(9.5, 6), QPointF(8, 11));   // body
    p.drawLine(QPointF(9, 7), QPointF(12.5, 9.5)); // front arm
    p.drawLine(QPointF(9, 7), QPointF(5.5, 9));    // back arm
    p.drawLine(QPointF(8, 11), QPointF(11.5, 16)); // front leg
    p.drawLine(QPointF(8, 11), QPointF(5, 16));    // back leg
}

void Paint(QPainter& p, ButtonKind kind) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case ButtonKind::Default:
        DrawCheck(p, {0, 1}, kGreen);
        break;
    case ButtonKind::Cancel:
        DrawCross(p);
        break;
    case ButtonKind::Retry:
        DrawCircularArrow(p, 100, 160);
        DrawCircularArrow(p, 280, 160);
        break;
    case ButtonKind::Ignore:
        DrawWalker(p);
        break;
    case ButtonKind::All:
        DrawCheck(p, {-2, 0}, kGreen);
        DrawCheck(p, {2, 4}, kLightGreen);
        break;
    case ButtonKind::Plain:
        break;
    }
}

// Draws a kind's glyph when a button first paints it, at the size and pixel
// ratio asked for: the buttons of hidden panels draw nothing at start-up.
class GlyphEngine : public QIconEngine {
  public:
    explicit GlyphEngine(ButtonKind kind) : kind_(kind) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const QSize size = GlyphSize(kind_);
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(qreal(rect.width()) / size.width(), qreal(rect.height()) / size.height());
        Paint(*painter, kind_);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon asks for `size` in device pixels already (the button's icon size
    // times `scale`): the glyph is drawn at that many pixels, not scaled again.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        const QSize pixels = actualSize(size, mode, state);
        QPixmap pixmap(pixels);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(), pixels), mode, state);
        }
        pixmap.setDevicePixelRatio(scale);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return GlyphSize(kind_).scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {GlyphSize(kind_)}; }

    QIconEngine* clone() const override { return new GlyphEngine(kind_); }
    QString key() const override { return QStringLiteral("chyslovyr-glyph"); }

  private:
    ButtonKind kind_;
};

} // namespace

QSize GlyphSize(ButtonKind kind) {
    return kind == ButtonKind::All ? QSize(18, 19) : QSize(18, 18);
}

QIcon Glyph(ButtonKind kind) {
    if (kind == ButtonKind::Plain) {
        return {};
    }
    return QIcon(new GlyphEngine(kind));
}

GlyphButton::GlyphButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

void GlyphButton::setKind(ButtonKind kind) {
    kind_ = kind;
    setIcon(Glyph(kind));
    setIconSize(GlyphSize(kind));
}

} // namespace widgets
