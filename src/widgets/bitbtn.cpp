/*
 * Draws each kind's glyph with antialiased strokes in coordinates about 18 units square and sets
 * it as the button's icon. setKind asks Glyph for the icon, Glyph has Render make one pixmap for
 * each pixel ratio, and Paint picks the strokes. GlyphSize gives both the pixmap and the icon
 * size, so the two agree. The pictures are drawn anew at each setKind, not when the button is
 * painted.
 */
#include "widgets/bitbtn.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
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

// Relies on the painter having no brush: with one, drawPath would also fill the triangle between
// the two strokes.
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
    // The previous arrow leaves a green brush for its head; without this reset the second arc
    // would be filled as well.
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.arcMoveTo(circle, startAngle);
    arc.arcTo(circle, startAngle, spanAngle);
    p.drawPath(arc);

    // The head: a small triangle at the end of the arc, pointing along it.
    const qreal end = qDegreesToRadians(startAngle + spanAngle);
    const QPointF centre = circle.center();
    const qreal r = circle.width() / 2;
    // Angles run counter-clockwise while y grows downwards, so the sine is subtracted: 100 + 160 =
    // 260 degrees puts the tip near (8.0, 14.4), at the bottom.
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

void Paint(QPainter& p, TBitBtnKind kind) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case bkYes:
        DrawCheck(p, {0, 1}, kGreen);
        break;
    case bkCancel:
        DrawCross(p);
        break;
    case bkRetry:
        // The arcs cover 100 to 260 and 280 to 440 degrees, leaving gaps of 20 degrees at the
        // bottom and top.
        DrawCircularArrow(p, 100, 160);
        DrawCircularArrow(p, 280, 160);
        break;
    case bkIgnore:
        DrawWalker(p);
        break;
    case bkAll:
        DrawCheck(p, {-2, 0}, kGreen);
        DrawCheck(p, {2, 4}, kLightGreen);
        break;
    case bkCustom:
        break;
    }
}

QPixmap Render(TBitBtnKind kind, qreal ratio) {
    const QSize size = GlyphSize(kind);
    QPixmap pixmap(size * ratio);
    // Set before the painter opens, so that the same coordinates fill 36 × 36 pixels at ratio 2.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Paint(painter, kind);
    return pixmap;
}

} // namespace

QSize GlyphSize(TBitBtnKind kind) {
    // The lower tick of bkAll reaches y = 13 + 4 = 17, and half its pen takes it to 18.3: 18 rows
    // would cut it.
    return kind == bkAll ? QSize(18, 19) : QSize(18, 18);
}

QIcon Glyph(TBitBtnKind kind) {
    // A null icon also clears the glyph of an earlier kind.
    if (kind == bkCustom) {
        return {};
    }
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(Render(kind, ratio));
    }
    return icon;
}

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

void TBitBtn::setKind(TBitBtnKind kind) {
    kind_ = kind;
    setIcon(Glyph(kind));
    setIconSize(GlyphSize(kind));
}

} // namespace widgets
