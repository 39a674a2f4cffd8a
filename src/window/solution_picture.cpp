// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/solution_picture.h"

#include "core/picture/picture_layout.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace window {

namespace {

// Between the picture and the edge of its area, and between its parts.
constexpr qreal kGap = 8;
// Radius of a marked point. The plot's layout is given the same value, and PaintPlot measures its
// tie lines from it, so a change here reaches the painting and the layout together.
constexpr qreal kDot = 4;
// The picture is drawn at least this wide, so its labels have room; the
// window's width and height decide the rest.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 220;

// Judged by the background colour itself, so a palette handed in for saving is treated like the
// window's own. A lightness of exactly 0.5 counts as light.
bool Dark(const QPalette& palette) {
    return palette.color(QPalette::Base).lightnessF() < 0.5;
}

// The colour of a curve, a fraction or a step: one hue each, light on a dark
// background and deep on a light one, so it reads on either.
QColor Hue(const QPalette& palette, int index) {
    static constexpr int kHues[] = {215, 25, 130, 285, 50, 0, 180, 330};
    // The index wraps round the eight hues: 8 gives 215 again, as 0 does. The cast to an unsigned
    // type comes before the remainder, so even a negative index stays inside the table.
    const int hue = kHues[static_cast<std::size_t>(index) % std::size(kHues)];
    return Dark(palette) ? QColor::fromHsl(hue, 200, 170) : QColor::fromHsl(hue, 200, 90);
}

// `colour` laid over the background at `share`, as one opaque colour: an
// opaque fill takes the raster engine's plain path, a translucent one a
// blending pass over every pixel.
QColor Mix(const QPalette& palette, const QColor& colour, float share) {
    // Each channel is weighed on its own. Black text over a white base at a share of 0.15 gives 0
    // × 0.15 + 1 × 0.85 = 0.85, a light grey. The share has to lie between 0 and 1.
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

using core::picture::Box;

QRectF Rect(const Box& box) {
    return {box.left, box.top, box.width, box.height};
}

// The painter's font as the layout measures text: in the painter's device
// units, a bold face for the texts drawn bold.
core::picture::Measure Measuring(const QPainter& painter) {
    // Both metrics are captured by value, so the function returned keeps measuring with the font
    // the painter had here, whatever is set on it later. They are made for the painter's device,
    // so a text measured for a page of another resolution gets the size it has there.
    QFont bold = painter.font();
    bold.setBold(true);
    const QFontMetricsF regular(painter.font(), painter.device());
    const QFontMetricsF heavy(bold, painter.device());
    return [regular, heavy](std::string_view line, bool isBold) {
        const QFontMetricsF& metrics = isBold ? heavy : regular;
        // A little over the advance: antialiased glyphs reach a pixel past it.
        return core::picture::Size{metrics.horizontalAdvance(QString::fromUtf8(
                                       line.data(), static_cast<int>(line.size()))) +
                                       2,
                                   metrics.height()};
    };
}

// A text where the layout put it, line under line; with `patch`, on the
// background so that lines under it do not cross it.
void Draw(QPainter& painter, const core::picture::Text& text, const QPalette& palette,
          bool patch = false) {
    // Besides saving work, this keeps the division by the number of lines below from dividing by
    // zero.
    if (text.lines.empty()) {
        return;
    }
    if (patch) {
        painter.fillRect(Rect(text.box), palette.color(QPalette::Base));
    }
    // The bold font and the pen last for this text alone. Regular texts never set a font of their
    // own, so a bold one left behind would carry over to all that follow.
    painter.save();
    if (text.bold) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
    }
    painter.setPen(palette.color(QPalette::Text));
    // The box is shared out evenly among the lines: a height of 48 with three lines gives rows of
    // 16, starting 0, 16 and 32 below the top.
    const qreal line = text.box.height / static_cast<qreal>(text.lines.size());
    const Qt::Alignment align = text.align == core::picture::Text::Align::Left ? Qt::AlignLeft
                                : text.align == core::picture::Text::Align::Right
                                    ? Qt::AlignRight
                                    : Qt::AlignHCenter;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        painter.drawText(QRectF(text.box.left, text.box.top + static_cast<qreal>(i) * line,
                                text.box.width, line),
                         align | Qt::AlignVCenter | Qt::TextDontClip, Text(text.lines[i]));
    }
    painter.restore();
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

// The box of the note under a picture, at the bottom of `area`.
QRectF NoteBox(const QPainter& painter, const QRectF& area, const std::string& note) {
    // An empty note still gets a box, of no height and at the bottom edge, so LayOut can take its
    // top as the lower limit of the picture without a case of its own.
    if (note.empty()) {
        return {area.left(), area.bottom(), area.width(), 0};
    }
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Wraps the note at the width of the area to learn its height; 1000 is only the height offered
    // for measuring. The box then stands on the bottom edge: with the bottom at 392 and 34 of
    // text, it starts at 358.
    const QRectF needed =
        metrics.boundingRect(QRectF(0, 0, area.width(), 1000), Qt::TextWordWrap, Text(note));
    return {area.left(), area.bottom() - needed.height(), area.width(), needed.height()};
}

core::picture::Box BoxOf(const QRectF& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

// ---- Graph -----------------------------------------------------------------

void PaintPlot(QPainter& painter, const core::picture::PlotLayout& layout,
               const core::picture::Plot& plot, const QPalette& palette) {
    const QRectF graph = Rect(layout.graph);
    // Without room for the graph nothing at all is painted, neither labels nor legend.
    if (graph.width() <= 0 || graph.height() <= 0) {
        return;
    }
    const QColor text = palette.color(QPalette::Text);
    const QColor grid = Mix(palette, text, 0.15f);
    // The grid at the round numbers of the axes, each labelled.
    QList<QLineF> gridLines;
    // The grid positions are already painter coordinates, not values on the axes, so they are used
    // as they are.
    for (const double x : layout.xGrid) {
        gridLines.append(QLineF(x, graph.top(), x, graph.bottom()));
    }
    for (const double y : layout.yGrid) {
        gridLines.append(QLineF(graph.left(), y, graph.right(), y));
    }
    GridLines(painter, grid, gridLines);
    for (const auto& label : layout.xLabels) {
        Draw(painter, label, palette);
    }
    for (const auto& label : layout.yLabels) {
        Draw(painter, label, palette);
    }
    // The axes where they cross the graph, with arrows and names.
    painter.setPen(QPen(text, 1.5));
    painter.setBrush(Qt::NoBrush);
    // An axis that does not cross the graph is left out together with its arrow and its name. The
    // arrowhead runs 6 back from the end and 3 to either side.
    if (layout.hasXAxis) {
        const qreal y = layout.xAxis;
        painter.drawLine(QPointF(graph.left(), y), QPointF(graph.right(), y));
        painter.drawLine(QPointF(graph.right(), y), QPointF(graph.right() - 6, y - 3));
        painter.drawLine(QPointF(graph.right(), y), QPointF(graph.right() - 6, y + 3));
        Draw(painter, layout.xName, palette);
    }
    if (layout.hasYAxis) {
        const qreal x = layout.yAxis;
        painter.setPen(QPen(text, 1.5));
        painter.drawLine(QPointF(x, graph.top()), QPointF(x, graph.bottom()));
        painter.drawLine(QPointF(x, graph.top()), QPointF(x - 3, graph.top() + 6));
        painter.drawLine(QPointF(x, graph.top()), QPointF(x + 3, graph.top() + 6));
        Draw(painter, layout.yName, palette);
    }
    // The curves and their samples in the legend share this pen, so colour and dashes always agree
    // between them.
    const auto pen = [&](const core::picture::Curve& curve) {
        QPen pen(Hue(palette, curve.role), curve.dashed ? 2 : 2.5);
        if (curve.dashed) {
            pen.setStyle(Qt::DashLine);
        }
        pen.setCapStyle(Qt::RoundCap);
        return pen;
    };
    painter.save();
    // Points of a curve may lie outside the graph; the clip cuts the line at its edge. It is
    // lifted before the dots and labels, which may reach over that edge.
    painter.setClipRect(graph);
    for (const auto& curve : plot.curves) {
        QPolygonF line;
        for (const auto& point : curve.points) {
            // Points are given as fractions of the graph, with v counted upwards while the
            // painter's y grows downwards, hence the subtraction from the bottom. In a graph 400 ×
            // 200 with its left at 50 and its bottom at 220, u = 0.25 and v = 0.5 land at (150,
            // 120).
            line << QPointF(graph.left() + point.u * graph.width(),
                            graph.bottom() - point.v * graph.height());
        }
        painter.setPen(pen(curve));
        painter.drawPolyline(line);
    }
    painter.restore();
    // The ring in the background colour sets the dot apart from the curves running through it. The
    // pen is left changed, so whatever is drawn next has to set its own.
    const auto dot = [&](QPointF point) {
        painter.setPen(QPen(palette.color(QPalette::Base), 1.5));
        painter.setBrush(text);
        painter.drawEllipse(point, kDot, kDot);
        painter.setBrush(Qt::NoBrush);
    };
    // The legend: each curve's colour and equation, then the labels that
    // found no room beside their points.
    for (const auto& row : layout.legend) {
        const QRectF key = Rect(row.key);
        // A row with a negative curve index stands for a marked point, and its key is a dot
        // instead of a line.
        if (row.curve >= 0) {
            painter.setPen(pen(plot.curves[static_cast<std::size_t>(row.curve)]));
            painter.drawLine(QPointF(key.left(), key.center().y()),
                             QPointF(key.right(), key.center().y()));
        } else {
            dot(key.center());
        }
        Draw(painter, row.text, palette);
    }
    // A label that had to stand off from its point is tied to it by a thin
    // line, drawn under the labels.
    for (std::size_t i = 0; i < layout.dots.size() && i < layout.markTexts.size(); ++i) {
        const QPointF point(layout.dots[i].x, layout.dots[i].y);
        const QRectF box = Rect(layout.markTexts[i].box);
        if (layout.markTexts[i].lines.empty()) {
            continue;
        }
        // Clamping each coordinate to the box gives the point of the box nearest to the dot. For a
        // box from 100 to 140 across and 50 to 66 down, a dot at (80, 60) gives (100, 60). The
        // distance of 20 is over kDot + 6 = 10, so the line is drawn; a label 8 away would get
        // none.
        const QPointF nearest(std::clamp(point.x(), box.left(), box.right()),
                              std::clamp(point.y(), box.top(), box.bottom()));
        if (QLineF(point, nearest).length() > kDot + 6) {
            painter.setPen(QPen(Mix(palette, text, 0.5f), 1));
            painter.drawLine(point, nearest);
        }
    }
    // A second pass, after all the tie lines: drawn in one pass, the tie of a later mark could run
    // across a dot or label already painted.
    for (std::size_t i = 0; i < layout.dots.size(); ++i) {
        dot(QPointF(layout.dots[i].x, layout.dots[i].y));
        if (i < layout.markTexts.size()) {
            Draw(painter, layout.markTexts[i], palette, true);
        }
    }
}

// ---- Euclid's rectangle ----------------------------------------------------

void PaintEuclid(QPainter& painter, const core::picture::EuclidLayout& layout,
                 const core::picture::Euclid& e, const QPalette& palette) {
    // A scale of zero or less means the layout found no room, and the texts are left out with the
    // rectangle.
    if (layout.scale <= 0) {
        return;
    }
    const QColor text = palette.color(QPalette::Text);
    const QRectF rectangle = Rect(layout.rectangle);
    const qreal scale = layout.scale;
    for (const auto& square : e.squares) {
        // Squares are placed in the units of the numbers, from the upper left corner of the
        // rectangle. At a scale of 20, a square of side 3 at x = 5, y = 0 starts 100 to the right
        // and is 60 wide. The step picks the hue, so squares cut in the same step look alike.
        const QRectF box(rectangle.left() + square.x * scale, rectangle.top() + square.y * scale,
                         square.side * scale, square.side * scale);
        painter.fillRect(box, Fill(palette, square.step));
        painter.setPen(QPen(Hue(palette, square.step), 1));
        painter.drawRect(box);
    }
    for (const auto& side : layout.sideTexts) {
        Draw(painter, side, palette);
    }
    // The outline comes after the squares, or their fills and thin edges would cover its inner
    // half.
    painter.setPen(QPen(text, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rectangle);
    Draw(painter, layout.widthText, palette);
    Draw(painter, layout.heightText, palette);
    Draw(painter, layout.result, palette);
}

// ---- The common factors -----------------------------------------------------

void PaintFactors(QPainter& painter, const core::picture::FactorsLayout& layout,
                  const QPalette& palette) {
    if (layout.first.width <= 0) {
        return;
    }
    QPainterPath first;
    first.addEllipse(Rect(layout.first));
    QPainterPath second;
    second.addEllipse(Rect(layout.second));
    painter.setPen(Qt::NoPen);
    painter.fillPath(first, Fill(palette, 0));
    // The fills are opaque, so this one hides the first circle where the two overlap. The overlap
    // therefore needs a fill of its own, painted last.
    painter.fillPath(second, Fill(palette, 1));
    // The factors the two numbers share, where the circles overlap.
    painter.fillPath(first.intersected(second), Fill(palette, 2));
    // Both outlines wait until every fill is done, so each circle can be followed all the way
    // round, through the overlap too.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Hue(palette, 0), 2));
    painter.drawPath(first);
    painter.setPen(QPen(Hue(palette, 1), 2));
    painter.drawPath(second);
    for (const core::picture::Text* text : layout.texts()) {
        Draw(painter, *text, palette);
    }
}

// ---- Fraction bars ---------------------------------------------------------

void PaintBar(QPainter& painter, const QRectF& box, const core::picture::Bar& bar, int wholes,
              const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    // The width of one whole. `wholes` and the denominator must both be above zero, since the
    // lengths below are divided by them.
    const qreal whole = box.width() / wholes;
    // The sign is dropped because only the length matters here; the hatching shows it. In a bar
    // 300 wide with 3 wholes, -7/4 gives 1.75 × 100 = 175. A value beyond the bar is cut to its
    // full length: 9/2 fills 300, not 450.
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
    // With a whole 100 wide, quarters are 25 wide and get their lines, while fortieths at 2.5 get
    // none. The limit also bounds the loop, to about a third of the bar's width in lines.
    if (bar.showParts && part >= 3) {
        const QColor line = Mix(palette, text, 0.35f);
        QList<QLineF> lines;
        const long long parts = static_cast<long long>(bar.denominator) * wholes;
        // Starts at 1 and stops before the last, since the outline draws both ends: quarters over
        // 3 wholes make 12 parts and 11 lines.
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
        // The divisor's length is given in wholes. Steps under 3 are skipped, because each mark is
        // drawn 1 short at either end and would shrink to almost nothing.
        const qreal step = bar.divisorLength * whole;
        if (step >= 3) {
            painter.setPen(QPen(Hue(palette, 1), 2));
            const qreal y = box.bottom() + 4;
            qreal x = box.left();
            // The 0.5 forgives the rounding that adds up in x, so a divisor that fits exactly
            // keeps its last mark. With 150 filled and a step of 50, marks start at 0, 50 and 100;
            // the next would end at 200 and is not drawn. A remainder stays unmarked, and 200
            // marks are the most drawn.
            for (int i = 0; i < 200 && x + step <= box.left() + filled + 0.5; ++i, x += step) {
                painter.drawLine(QPointF(x + 1, y), QPointF(x + step - 1, y));
                painter.drawLine(QPointF(x + 1, y - 3), QPointF(x + 1, y + 3));
                painter.drawLine(QPointF(x + step - 1, y - 3), QPointF(x + step - 1, y + 3));
            }
        }
    }
}

void PaintArea(QPainter& painter, const QRectF& square, const core::picture::Area& model,
               const QPalette& palette) {
    // The width serves for both directions, so the area has to be square; columns and rows must
    // not be zero. For 2 of 3 columns and 4 of 5 rows in a side of 150, the cells are 50 × 30 and
    // the shared part is 100 × 120, which is 8 cells of 15.
    const qreal side = square.width();
    const qreal column = side / static_cast<qreal>(model.columns);
    const qreal row = side / static_cast<qreal>(model.rows);
    painter.fillRect(
        QRectF(square.left(), square.top(), column * static_cast<qreal>(model.shadedColumns), side),
        Fill(palette, 0));
    // Rows are shaded from the bottom up, so the shared part lies in the lower left corner. This
    // opaque band covers the columns there until the product is filled over both.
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
    // Outlined after the cell lines, which would otherwise cut through the thick edge of the
    // product.
    painter.setPen(QPen(Hue(palette, 2), 3));
    painter.drawRect(both);
    painter.setPen(QPen(palette.color(QPalette::Text), 1.5));
    painter.drawRect(square);
}

void PaintBars(QPainter& painter, const core::picture::BarsLayout& layout,
               const core::picture::Bars& bars, const QPalette& palette) {
    // The area is drawn in addition to the bars, not in their place.
    if (layout.hasArea) {
        PaintArea(painter, Rect(layout.areaSquare), bars.area, palette);
        Draw(painter, layout.areaText, palette);
    }
    // Boxes, labels and bars are matched by index, so there must be a label and a bar for every
    // box. All bars share one number of wholes, which lets their lengths be compared by eye.
    for (std::size_t i = 0; i < layout.bars.size(); ++i) {
        Draw(painter, layout.labels[i], palette);
        PaintBar(painter, Rect(layout.bars[i]), bars.bars[i], bars.wholes, palette);
    }
}

} // namespace

SolutionPicture::SolutionPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("picture");
    // Tab reaches it, so that a screen reader reads what it shows.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Hidden explicitly, so that showing the parent does not show an empty view; setPicture brings
    // it up.
    hide();
}

void SolutionPicture::setPicture(core::Picture picture) {
    // The argument is moved from here on, so everything below reads picture_.
    picture_ = std::move(picture);
    const QString description = Text(picture_.description);
    // Name, description and tooltip are replaced every time, also by empty ones, so a screen
    // reader never reads out the previous picture.
    setAccessibleName(description.isEmpty() ? QString() : QStringLiteral("Малюнок"));
    setAccessibleDescription(description);
    setToolTip(description);
    setVisible(picture_.kind != core::Picture::Kind::None);
    // Needed when one picture follows another: the view is visible already, and setVisible alone
    // would not repaint it.
    update();
}

QSize SolutionPicture::sizeHint() const {
    return {480, 320};
}

QSize SolutionPicture::minimumSizeHint() const {
    return {kMinimumWidth, kMinimumHeight};
}

// The note goes first, because its height decides what is left for the picture. Only the layout of
// the picture's own kind is filled in; the others keep their defaults. The painter must already
// have the font that the texts will be drawn in.
SolutionPicture::Layout SolutionPicture::LayOut(const QPainter& painter, const QRectF& area,
                                                const core::Picture& picture) {
    Layout layout;
    const QRectF inside = area.adjusted(kGap, kGap, -kGap, -kGap);
    layout.note = NoteBox(painter, inside, picture.note);
    // In an area 500 × 400, the inside runs from 8 to 392. A note 34 high starts at 358, which
    // leaves 358 - 8 - 8 = 342 for the picture; without a note it gets all 384.
    const QRectF above(inside.left(), inside.top(), inside.width(),
                       layout.note.top() - inside.top() - (picture.note.empty() ? 0 : kGap));
    const core::picture::Measure measure = Measuring(painter);
    switch (picture.kind) {
    case core::Picture::Kind::Plot:
        layout.plot = core::picture::LayOut(picture.plot, BoxOf(above), measure, kDot);
        break;
    case core::Picture::Kind::Euclid:
        layout.euclid = core::picture::LayOut(picture.euclid, BoxOf(above), measure);
        break;
    case core::Picture::Kind::Bars:
        layout.bars = core::picture::LayOut(picture.bars, BoxOf(above), measure);
        break;
    case core::Picture::Kind::Factors:
        layout.factors = core::picture::LayOut(picture.factors, BoxOf(above), measure);
        break;
    case core::Picture::Kind::None:
        break;
    }
    return layout;
}

void SolutionPicture::Paint(QPainter& painter, const QRectF& area, const core::Picture& picture,
                            const QPalette& palette, const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before LayOut, which measures with the painter's font; otherwise the boxes would not fit
    // the texts drawn in them.
    painter.setFont(font);
    painter.fillRect(area, palette.color(QPalette::Base));
    // Worked out afresh on each painting and kept nowhere, so a new size, font or device needs no
    // invalidating.
    const Layout layout = LayOut(painter, area, picture);
    if (!picture.note.empty()) {
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(layout.note, Qt::TextWordWrap | Qt::AlignLeft, Text(picture.note));
    }
    // A new kind needs a case here and one in LayOut, or it would be painted from an empty layout
    // or not at all.
    switch (picture.kind) {
    case core::Picture::Kind::Plot:
        PaintPlot(painter, layout.plot, picture.plot, palette);
        break;
    case core::Picture::Kind::Euclid:
        PaintEuclid(painter, layout.euclid, picture.euclid, palette);
        break;
    case core::Picture::Kind::Bars:
        PaintBars(painter, layout.bars, picture.bars, palette);
        break;
    case core::Picture::Kind::Factors:
        PaintFactors(painter, layout.factors, palette);
        break;
    case core::Picture::Kind::None:
        break;
    }
    painter.restore();
}

void SolutionPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Paint(painter, rect(), picture_, palette(), font());
    // The focus frame is drawn after Paint, which fills the whole area, and outside it, so other
    // callers of Paint get no frame. Moved in by 1, the pen of width 2 lies wholly inside the
    // widget.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace window
