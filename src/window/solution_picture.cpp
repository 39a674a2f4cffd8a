#include "window/solution_picture.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Between the picture and the edge of its area, and between its parts.
constexpr qreal kGap = 8;
constexpr qreal kDot = 4;
// The picture is drawn at least this wide, so its labels have room; the
// window's width and height decide the rest.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 220;

bool Dark(const QPalette& palette) {
    return palette.color(QPalette::Base).lightnessF() < 0.5;
}

// The colour of a curve, a fraction or a step: one hue each, light on a dark
// background and deep on a light one, so it reads on either.
QColor Hue(const QPalette& palette, int index) {
    static constexpr int kHues[] = {215, 25, 130, 285, 50, 0, 180, 330};
    const int hue = kHues[static_cast<std::size_t>(index) % std::size(kHues)];
    return Dark(palette) ? QColor::fromHsl(hue, 200, 170) : QColor::fromHsl(hue, 200, 90);
}

// `colour` laid over the background at `share`, as one opaque colour: an
// opaque fill takes the raster engine's plain path, a translucent one a
// blending pass over every pixel.
QColor Mix(const QPalette& palette, const QColor& colour, float share) {
    const QColor base = palette.color(QPalette::Base);
    const auto mix = [share](float over, float under) {
        return over * share + under * (1 - share);
    };
    return QColor::fromRgbF(mix(colour.redF(), base.redF()), mix(colour.greenF(), base.greenF()),
                            mix(colour.blueF(), base.blueF()));
}

// The same hue as a fill under text and lines.
QColor Fill(const QPalette& palette, int index) {
    return Mix(palette, Hue(palette, index), Dark(palette) ? 0.45f : 0.3f);
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Draws `text` with its top-left corner near `anchor`, kept inside `bounds`,
// on a patch of the background so that lines under it do not cross it.
void Label(QPainter& painter, QPointF anchor, const QString& text, const QRectF& bounds,
           const QPalette& palette, bool above, bool left) {
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
    QPointF corner(left ? anchor.x() - size.width() - 6 : anchor.x() + 6,
                   above ? anchor.y() - size.height() - 4 : anchor.y() + 4);
    corner.setX(std::clamp(corner.x(), bounds.left(),
                           std::max(bounds.left(), bounds.right() - size.width())));
    corner.setY(std::clamp(corner.y(), bounds.top(),
                           std::max(bounds.top(), bounds.bottom() - size.height())));
    const QRectF box(corner, size);
    QColor patch = palette.color(QPalette::Base);
    patch.setAlphaF(0.85f);
    painter.fillRect(box, patch);
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(box, Qt::AlignCenter, text);
}

// Thin lines along the axes (a grid, the parts of a bar): one cosmetic
// device pixel each, without antialiasing, so that even a hundred of them
// take the raster engine's fast path.
void GridLines(QPainter& painter, QColor colour, const QList<QLineF>& lines) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLines(lines);
    painter.restore();
}

// The note under a picture; returns the area left above it.
QRectF Note(QPainter& painter, const QRectF& area, const std::string& note,
            const QPalette& palette) {
    if (note.empty()) {
        return area;
    }
    const QString text = Text(note);
    const QFontMetricsF metrics(painter.font());
    const QRectF needed =
        metrics.boundingRect(QRectF(0, 0, area.width(), 1000), Qt::TextWordWrap, text);
    const QRectF box(area.left(), area.bottom() - needed.height(), area.width(), needed.height());
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(box, Qt::TextWordWrap | Qt::AlignLeft, text);
    return QRectF(area.left(), area.top(), area.width(), area.height() - box.height() - kGap);
}

// ---- Graph -----------------------------------------------------------------

void PaintPlot(QPainter& painter, QRectF area, const core::picture::Plot& plot,
               const QPalette& palette) {
    const QFontMetricsF metrics(painter.font());
    qreal labelWidth = 0;
    for (const auto& tick : plot.yTicks) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Text(tick.label)));
    }
    // The legend on top, the tick labels left and under the graph.
    const qreal legend = metrics.height() * static_cast<qreal>(plot.curves.size());
    QRectF graph = area.adjusted(labelWidth + kGap, legend + kGap, -kGap, -metrics.height() - kGap);
    if (graph.width() <= 0 || graph.height() <= 0) {
        return;
    }
    if (plot.aspect > 0) {
        const qreal width = std::min(graph.width(), graph.height() * plot.aspect);
        const qreal height = width / plot.aspect;
        graph = QRectF(graph.left() + (graph.width() - width) / 2, graph.top(), width, height);
    }
    const auto at = [&](const core::picture::Point& p) {
        return QPointF(graph.left() + p.u * graph.width(), graph.bottom() - p.v * graph.height());
    };
    const QColor text = palette.color(QPalette::Text);
    const QColor grid = Mix(palette, text, 0.15f);
    painter.setPen(QPen(grid, 1));
    painter.setBrush(Qt::NoBrush);
    // A label that would touch the one before it is left out: a narrow
    // graph shows every other round number or fewer.
    QList<QLineF> gridLines;
    for (const auto& tick : plot.xTicks) {
        const qreal x = graph.left() + tick.at * graph.width();
        gridLines.append(QLineF(x, graph.top(), x, graph.bottom()));
    }
    for (const auto& tick : plot.yTicks) {
        const qreal y = graph.bottom() - tick.at * graph.height();
        gridLines.append(QLineF(graph.left(), y, graph.right(), y));
    }
    GridLines(painter, grid, gridLines);
    qreal labelsEnd = -1e9;
    for (const auto& tick : plot.xTicks) {
        const qreal x = graph.left() + tick.at * graph.width();
        const qreal width = metrics.horizontalAdvance(Text(tick.label));
        if (x - width / 2 < labelsEnd + metrics.horizontalAdvance(QStringLiteral("  "))) {
            continue;
        }
        labelsEnd = x + width / 2;
        painter.setPen(text);
        painter.drawText(QRectF(x - width / 2, graph.bottom() + 2, width, metrics.height()),
                         Qt::AlignCenter, Text(tick.label));
    }
    qreal labelsTop = 1e9;
    for (const auto& tick : plot.yTicks) {
        const qreal y = graph.bottom() - tick.at * graph.height();
        if (y + metrics.height() / 2 > labelsTop) {
            continue;
        }
        labelsTop = y - metrics.height() / 2;
        painter.setPen(text);
        painter.drawText(QRectF(graph.left() - kGap - labelWidth, y - metrics.height() / 2,
                                labelWidth, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, Text(tick.label));
    }
    // The axes where they cross the graph, with arrows and names.
    painter.setPen(QPen(text, 1.5));
    if (plot.xAxisAt >= 0 && plot.xAxisAt <= 1) {
        const qreal y = graph.bottom() - plot.xAxisAt * graph.height();
        painter.drawLine(QPointF(graph.left(), y), QPointF(graph.right(), y));
        painter.drawLine(QPointF(graph.right(), y), QPointF(graph.right() - 6, y - 3));
        painter.drawLine(QPointF(graph.right(), y), QPointF(graph.right() - 6, y + 3));
        painter.drawText(QPointF(graph.right() - metrics.horizontalAdvance("x") - 2, y - 5), "x");
    }
    if (plot.yAxisAt >= 0 && plot.yAxisAt <= 1) {
        const qreal x = graph.left() + plot.yAxisAt * graph.width();
        painter.drawLine(QPointF(x, graph.top()), QPointF(x, graph.bottom()));
        painter.drawLine(QPointF(x, graph.top()), QPointF(x - 3, graph.top() + 6));
        painter.drawLine(QPointF(x, graph.top()), QPointF(x + 3, graph.top() + 6));
        painter.drawText(QPointF(x + 5, graph.top() + metrics.ascent()), "y");
    }
    painter.save();
    painter.setClipRect(graph);
    for (const auto& curve : plot.curves) {
        QPolygonF line;
        for (const auto& point : curve.points) {
            line << at(point);
        }
        QPen pen(Hue(palette, curve.role), curve.dashed ? 2 : 2.5);
        if (curve.dashed) {
            pen.setStyle(Qt::DashLine);
        }
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawPolyline(line);
    }
    painter.restore();
    // The legend: each curve's colour and equation.
    qreal y = area.top();
    for (const auto& curve : plot.curves) {
        if (curve.label.empty()) {
            continue;
        }
        QPen pen(Hue(palette, curve.role), 2.5);
        if (curve.dashed) {
            pen.setStyle(Qt::DashLine);
        }
        painter.setPen(pen);
        const qreal middle = y + metrics.height() / 2;
        painter.drawLine(QPointF(graph.left(), middle), QPointF(graph.left() + 24, middle));
        painter.setPen(text);
        painter.drawText(
            QRectF(graph.left() + 30, y, area.right() - graph.left() - 30, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            Text(curve.label) + (curve.dashed ? QStringLiteral(" (лежить на першій)") : QString()));
        y += metrics.height();
    }
    for (const auto& mark : plot.marks) {
        const QPointF point = at(mark.at);
        painter.setPen(QPen(palette.color(QPalette::Base), 1.5));
        painter.setBrush(text);
        painter.drawEllipse(point, kDot, kDot);
        painter.setBrush(Qt::NoBrush);
        const bool onAxis = mark.at.v == plot.xAxisAt;
        Label(painter, point, Text(mark.label), graph, palette,
              !onAxis && mark.at.v<0.5, mark.at.u> 0.5);
    }
}

// ---- Euclid's rectangle ----------------------------------------------------

void PaintEuclid(QPainter& painter, QRectF area, const core::picture::Euclid& e,
                 const QPalette& palette) {
    const QFontMetricsF metrics(painter.font());
    const QColor text = palette.color(QPalette::Text);
    // The result under the rectangle, its sides' lengths beside it.
    const qreal side = metrics.horizontalAdvance(Text(e.heightLabel)) + kGap;
    const QRectF room = area.adjusted(side, 0, 0, -2 * metrics.height() - kGap);
    if (room.width() <= 0 || room.height() <= 0) {
        return;
    }
    const qreal scale = std::min(room.width() / e.width, room.height() / e.height);
    const QRectF rectangle(room.left(), room.top(), e.width * scale, e.height * scale);
    int labelled = -1;
    for (const auto& square : e.squares) {
        const QRectF box(rectangle.left() + square.x * scale, rectangle.top() + square.y * scale,
                         square.side * scale, square.side * scale);
        painter.fillRect(box, Fill(palette, square.step));
        painter.setPen(QPen(Hue(palette, square.step), 1));
        painter.drawRect(box);
        // The side of the step's first square, where it fits.
        if (square.step != labelled && static_cast<std::size_t>(square.step) < e.sides.size()) {
            labelled = square.step;
            const QString side = Text(e.sides[static_cast<std::size_t>(square.step)]);
            if (metrics.horizontalAdvance(side) + 4 < box.width() &&
                metrics.height() < box.height()) {
                painter.setPen(text);
                painter.drawText(box, Qt::AlignCenter, side);
            }
        }
    }
    painter.setPen(QPen(text, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rectangle);
    painter.drawText(
        QRectF(rectangle.left(), rectangle.bottom() + 2, rectangle.width(), metrics.height()),
        Qt::AlignCenter, Text(e.widthLabel));
    painter.drawText(QRectF(area.left(), rectangle.top(), side - 4, rectangle.height()),
                     Qt::AlignRight | Qt::AlignVCenter, Text(e.heightLabel));
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    painter.drawText(QRectF(rectangle.left(), rectangle.bottom() + metrics.height() + kGap / 2,
                            area.right() - rectangle.left(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, Text(e.result));
    painter.restore();
}

// ---- Fraction bars ---------------------------------------------------------

void PaintBar(QPainter& painter, const QRectF& box, const core::picture::Bar& bar, int wholes,
              const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const qreal whole = box.width() / wholes;
    const long double value =
        static_cast<long double>(bar.numerator < 0 ? -bar.numerator : bar.numerator) /
        static_cast<long double>(bar.denominator);
    const qreal filled = static_cast<qreal>(std::min<long double>(value, wholes)) * whole;
    QBrush brush(Fill(palette, bar.role));
    painter.fillRect(QRectF(box.left(), box.top(), filled, box.height()), brush);
    if (bar.numerator < 0) {
        // A negative fraction: the same length, hatched.
        painter.fillRect(QRectF(box.left(), box.top(), filled, box.height()),
                         QBrush(Hue(palette, bar.role), Qt::BDiagPattern));
    }
    // The parts, when each is wide enough to see and count.
    const qreal part = whole / static_cast<qreal>(bar.denominator);
    if (bar.showParts && part >= 3) {
        const QColor line = Mix(palette, text, 0.35f);
        QList<QLineF> lines;
        const long long parts = static_cast<long long>(bar.denominator) * wholes;
        for (long long i = 1; i < parts; ++i) {
            const qreal x = box.left() + static_cast<qreal>(i) * part;
            lines.append(QLineF(x, box.top(), x, box.bottom()));
        }
        GridLines(painter, line, lines);
    }
    painter.setPen(QPen(text, 1.5));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < wholes; ++i) {
        painter.drawRect(QRectF(box.left() + i * whole, box.top(), whole, box.height()));
    }
    // For a quotient, the divisor laid along the dividend as often as it fits.
    if (bar.divisorLength > 0) {
        const qreal step = bar.divisorLength * whole;
        if (step >= 3) {
            painter.setPen(QPen(Hue(palette, 1), 2));
            const qreal y = box.bottom() + 4;
            qreal x = box.left();
            for (int i = 0; i < 200 && x + step <= box.left() + filled + 0.5; ++i, x += step) {
                painter.drawLine(QPointF(x + 1, y), QPointF(x + step - 1, y));
                painter.drawLine(QPointF(x + 1, y - 3), QPointF(x + 1, y + 3));
                painter.drawLine(QPointF(x + step - 1, y - 3), QPointF(x + step - 1, y + 3));
            }
        }
    }
}

void PaintArea(QPainter& painter, QRectF area, const core::picture::Area& model,
               const QPalette& palette) {
    const QFontMetricsF metrics(painter.font());
    const qreal side = std::min(area.width(), area.height() - metrics.height() - kGap);
    if (side <= 0) {
        return;
    }
    const QRectF square(area.left(), area.top(), side, side);
    const qreal column = side / static_cast<qreal>(model.columns);
    const qreal row = side / static_cast<qreal>(model.rows);
    painter.fillRect(
        QRectF(square.left(), square.top(), column * static_cast<qreal>(model.shadedColumns), side),
        Fill(palette, 0));
    painter.fillRect(QRectF(square.left(),
                            square.bottom() - row * static_cast<qreal>(model.shadedRows), side,
                            row * static_cast<qreal>(model.shadedRows)),
                     Fill(palette, 1));
    // The product: the cells in both.
    const QRectF both(square.left(), square.bottom() - row * static_cast<qreal>(model.shadedRows),
                      column * static_cast<qreal>(model.shadedColumns),
                      row * static_cast<qreal>(model.shadedRows));
    painter.fillRect(both, Mix(palette, Hue(palette, 2), Dark(palette) ? 0.6f : 0.45f));
    const QColor line = Mix(palette, palette.color(QPalette::Text), 0.35f);
    QList<QLineF> lines;
    for (long long i = 1; i < static_cast<long long>(model.columns); ++i) {
        lines.append(QLineF(square.left() + i * column, square.top(), square.left() + i * column,
                            square.bottom()));
    }
    for (long long i = 1; i < static_cast<long long>(model.rows); ++i) {
        lines.append(
            QLineF(square.left(), square.top() + i * row, square.right(), square.top() + i * row));
    }
    GridLines(painter, line, lines);
    painter.setPen(QPen(Hue(palette, 2), 3));
    painter.drawRect(both);
    painter.setPen(QPen(palette.color(QPalette::Text), 1.5));
    painter.drawRect(square);
    painter.drawText(QRectF(area.left(), square.bottom() + 2, area.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, Text(model.label));
}

void PaintBars(QPainter& painter, QRectF area, const core::picture::Bars& bars,
               const QPalette& palette) {
    const QFontMetricsF metrics(painter.font());
    if (bars.hasArea) {
        const qreal width = std::min(area.width() / 2, area.height());
        PaintArea(painter, QRectF(area.left(), area.top(), width, area.height()), bars.area,
                  palette);
        area.setLeft(area.left() + width + 2 * kGap);
    }
    qreal labelWidth = 0;
    for (const auto& bar : bars.bars) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Text(bar.label)));
    }
    labelWidth = std::min(labelWidth + kGap, area.width() / 2);
    const int count = static_cast<int>(bars.bars.size());
    if (count == 0) {
        return;
    }
    const qreal rowHeight = std::min<qreal>(area.height() / count, 3 * metrics.height());
    const qreal barHeight = std::min<qreal>(rowHeight - kGap - 6, 2 * metrics.height());
    for (int i = 0; i < count; ++i) {
        const auto& bar = bars.bars[static_cast<std::size_t>(i)];
        const qreal top = area.top() + i * rowHeight;
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(QRectF(area.left(), top, labelWidth - kGap, barHeight),
                         Qt::AlignRight | Qt::AlignVCenter, Text(bar.label));
        PaintBar(painter,
                 QRectF(area.left() + labelWidth, top, area.width() - labelWidth - 2, barHeight),
                 bar, bars.wholes, palette);
    }
}

} // namespace

SolutionPicture::SolutionPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("picture");
    // Tab reaches it, so that a screen reader reads what it shows.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    hide();
}

void SolutionPicture::setPicture(core::Picture picture) {
    picture_ = std::move(picture);
    const QString description = Text(picture_.description);
    setAccessibleName(description.isEmpty() ? QString() : QStringLiteral("Малюнок"));
    setAccessibleDescription(description);
    setToolTip(description);
    setVisible(picture_.kind != core::Picture::Kind::None);
    update();
}

QSize SolutionPicture::sizeHint() const {
    return {480, 320};
}

QSize SolutionPicture::minimumSizeHint() const {
    return {kMinimumWidth, kMinimumHeight};
}

void SolutionPicture::Paint(QPainter& painter, const QRectF& area, const core::Picture& picture,
                            const QPalette& palette, const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.fillRect(area, palette.color(QPalette::Base));
    const QRectF inner =
        Note(painter, area.adjusted(kGap, kGap, -kGap, -kGap), picture.note, palette);
    switch (picture.kind) {
    case core::Picture::Kind::Plot:
        PaintPlot(painter, inner, picture.plot, palette);
        break;
    case core::Picture::Kind::Euclid:
        PaintEuclid(painter, inner, picture.euclid, palette);
        break;
    case core::Picture::Kind::Bars:
        PaintBars(painter, inner, picture.bars, palette);
        break;
    case core::Picture::Kind::None:
        break;
    }
    painter.restore();
}

void SolutionPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Paint(painter, rect(), picture_, palette(), font());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
