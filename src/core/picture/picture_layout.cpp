// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/picture/picture_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace core::picture {

// Widths take the maximum over the lines and heights add up, so the box encloses the whole stack.
// The alignment is only stored: it never shifts the box, so a caller that wants centred or
// right-aligned text works out `left` from the measured width first.
Text Place(std::vector<std::string> lines, double left, double top, const Measure& measure,
           Text::Align align, bool bold) {
    Text text;
    text.lines = std::move(lines);
    text.align = align;
    text.bold = bold;
    text.box.left = left;
    text.box.top = top;
    for (const std::string& line : text.lines) {
        const Size size = measure(line, bold);
        text.box.width = std::max(text.box.width, size.width);
        text.box.height += size.height;
    }
    return text;
}

namespace {

// How many characters a UTF-8 text has.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // A UTF-8 continuation byte has the form 10xxxxxx, so masking with 0xC0 gives 0x80 for it
        // alone; every other byte starts a character. "≈" is the three bytes E2 89 88 and counts
        // once.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

// The height of a plain "0" is the unit for gaps, tick spacing and bar heights below, so the
// layouts grow with the font instead of using fixed sizes.
double LineHeight(const Measure& measure) {
    return measure("0", false).height;
}

// Goes through Place so that the size tested against the free room is exactly the size of the box
// placed later.
Size SizeOf(const std::vector<std::string>& lines, const Measure& measure, bool bold = false) {
    const Box box = Place(lines, 0, 0, measure, Text::Align::Left, bold).box;
    return {box.width, box.height};
}

// The part of `box` inside `clip`, or an empty box.
Box Intersection(const Box& box, const Box& clip) {
    const double left = std::max(box.left, clip.left);
    const double top = std::max(box.top, clip.top);
    const double right = std::min(box.right(), clip.right());
    const double bottom = std::min(box.bottom(), clip.bottom());
    // Boxes that only share an edge count as having no common part. Callers recognise the empty
    // result by its zero width.
    if (right <= left || bottom <= top) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

// Whether the segment p–q passes through `box` (Liang–Barsky).
bool Crosses(Pixel p, Pixel q, const Box& box) {
    // t0 to t1 is the part of the segment, as fractions of the way from p to q, still inside the
    // edges tested so far. For p = (0, 5), q = (10, 5) and a box from x = 4 to 6 around y = 5, the
    // left edge raises t0 to 0.4 and the right lowers t1 to 0.6, so it crosses.
    double t0 = 0, t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const std::array<double, 4> edges = {-dx, dx, -dy, dy};
    const std::array<double, 4> room = {p.x - box.left, box.right() - p.x, p.y - box.top,
                                        box.bottom() - p.y};
    for (std::size_t i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so dividing would be by zero; it is either
        // wholly outside the edge or not limited by it. When p equals q all four edges come here,
        // and the test becomes whether the point lies in the box.
        if (edges[i] == 0) {
            if (room[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = room[i] / edges[i];
        if (edges[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        // Only a strict excess rejects, so a segment that just touches an edge or a corner still
        // counts as crossing.
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

// The finest scale that `fits`; the coarsest when none does.
std::size_t Finest(const std::vector<Scale>& scales,
                   const std::function<bool(const Scale&)>& fits) {
    // Relies on the scales being ordered from finest to coarsest. An empty list also gives 0, so
    // callers check for emptiness before using the index.
    for (std::size_t i = 0; i < scales.size(); ++i) {
        if (fits(scales[i])) {
            return i;
        }
    }
    return scales.empty() ? 0 : scales.size() - 1;
}

// Ticks without a label are skipped, so a scale with no labels at all gives 0, and the y axis then
// reserves no column for them.
double WidestLabel(const Scale& scale, const Measure& measure) {
    double widest = 0;
    for (const Tick& tick : scale.ticks) {
        if (!tick.label.empty()) {
            widest = std::max(widest, measure(tick.label, false).width);
        }
    }
    return widest;
}

// A label's possible places around a point at distance `d`: above right,
// above left, below right, below left, above, below, right, left.
Box Around(Pixel at, Size size, double d, int place) {
    // Pixel y grows downwards, so "above" subtracts the distance and the height. The numbering is
    // also an order of preference: the cost of a mark's label rises by 0.1 with each place.
    switch (place) {
    case 0:
        return {at.x + d, at.y - d - size.height, size.width, size.height};
    case 1:
        return {at.x - d - size.width, at.y - d - size.height, size.width, size.height};
    case 2:
        return {at.x + d, at.y + d, size.width, size.height};
    case 3:
        return {at.x - d - size.width, at.y + d, size.width, size.height};
    case 4:
        return {at.x - size.width / 2, at.y - d - size.height, size.width, size.height};
    case 5:
        return {at.x - size.width / 2, at.y + d, size.width, size.height};
    case 6:
        return {at.x + d, at.y - size.height / 2, size.width, size.height};
    default:
        return {at.x - d - size.width, at.y - size.height / 2, size.width, size.height};
    }
}

// Makes one trial layout for a fixed choice of which mark labels go to the legend. Steps run from
// the outside in: the legend fixes the top, the scales fix the graph, and then names and labels
// are placed around what is already there. A mark label that finds no room is left with no lines,
// which is how LayOut learns that it must move.
PlotLayout Attempt(const Plot& plot, const Box& area, const Measure& measure, double dot,
                   const std::vector<bool>& inLegend) {
    PlotLayout layout;
    const double line = LineHeight(measure);
    const double gap = std::max(4.0, line / 2);
    constexpr double kKey = 24;
    constexpr double kKeyGap = 6;
    // The legend on top: each curve's equation, then the labels that found no
    // room beside their points.
    double top = area.top;
    for (std::size_t i = 0; i < plot.curves.size(); ++i) {
        const Curve& curve = plot.curves[i];
        if (curve.label.empty()) {
            continue;
        }
        const std::string text = curve.label + (curve.dashed ? " (лежить на першій)" : "");
        LegendRow row;
        row.curve = static_cast<int>(i);
        row.key = {area.left, top, kKey, line};
        row.text = Place(Wrap(text, area.width - kKey - kKeyGap, measure),
                         area.left + kKey + kKeyGap, top, measure);
        top = row.text.box.bottom();
        layout.legend.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < plot.marks.size(); ++i) {
        if (!inLegend[i]) {
            continue;
        }
        LegendRow row;
        // The key of a mark is its dot, centred in the same column that holds the curves' line
        // samples, so both kinds of row have their texts start at one x.
        row.key = {area.left + kKey / 2 - dot, top + line / 2 - dot, 2 * dot, 2 * dot};
        row.text = Place(Wrap(plot.marks[i].label, area.width - kKey - kKeyGap, measure),
                         area.left + kKey + kKeyGap, top, measure);
        top = row.text.box.bottom();
        layout.legend.push_back(std::move(row));
    }
    // The graph: under the legend with room for half a tick label above it,
    // the x tick labels under it, the y tick labels left of it.
    const double graphTop = top + (layout.legend.empty() ? 0 : gap / 2) + line / 2 + 1;
    // The x labels start line / 2 + 1 under the graph and are one line high. With a line of 16 the
    // graph ends 26 above the bottom of the area and the labels end 25 below the graph, which
    // leaves 1 to spare.
    double graphBottom = area.bottom() - line - line / 2 - 2;
    double height = graphBottom - graphTop;
    // Too little room for a graph: only the legend is returned. `markTexts` is still empty here,
    // so LayOut finds no label to move and stops instead of trying again.
    if (height < 2 * line || area.width < 8 * line) {
        return layout;
    }
    const double space = measure("  ", false).width;
    std::size_t yScale = 0, xScale = 0;
    double left = area.left, width = 0;
    // The sizes depend on each other: the height picks the y scale, its labels set the left
    // column, the column limits the width, and with equal units the width can limit the height
    // again. Hence the rounds; a plot with axes scaled apart needs just one.
    for (int round = 0; round < 3; ++round) {
        // Tick labels half a line apart.
        yScale = Finest(plot.yScales,
                        [&](const Scale& scale) { return scale.step * height >= 1.5 * line; });
        const double yLabels =
            plot.yScales.empty() ? 0 : WidestLabel(plot.yScales[yScale], measure);
        const double column = area.left + (yLabels > 0 ? yLabels + gap : 0);
        const auto span = [&](const Scale& scale) {
            // A label is centred on its tick, so one at either end of the axis sticks out by half
            // its width. Both ends of the span are pulled in by at least that much to keep it
            // inside the area.
            const double half = WidestLabel(scale, measure) / 2;
            const double from = std::max(column, area.left + half);
            const double to = area.right() - std::max(gap, half);
            return std::pair{from, to - from};
        };
        // Tick labels two spaces apart in the width they leave the graph.
        xScale = Finest(plot.xScales, [&](const Scale& scale) {
            return scale.step * span(scale).second >= WidestLabel(scale, measure) + space;
        });
        std::tie(left, width) = plot.xScales.empty()
                                    ? std::pair{column, area.right() - gap - column}
                                    : span(plot.xScales[xScale]);
        if (plot.aspect <= 0) {
            break;
        }
        // The height is the limit, so the graph is narrowed and centred in the spare width: for a
        // width of 300, a height of 200 and an aspect of 1, it moves right by 50 and becomes 200
        // wide.
        if (width >= height * plot.aspect) {
            left += (width - height * plot.aspect) / 2;
            width = height * plot.aspect;
            // The narrower graph may need a coarser scale.
            xScale = Finest(plot.xScales, [&](const Scale& scale) {
                const double half = WidestLabel(scale, measure) / 2;
                return scale.step * width >= 2 * half + space && left - half >= area.left &&
                       left + width + half <= area.right();
            });
            break;
        }
        // Here the width is the limit and the height shrinks to match. The next round chooses the
        // y scale again for the lower graph; after the last round the proportion still holds,
        // because this line has just set it.
        height = width / plot.aspect;
    }
    graphBottom = graphTop + height;
    if (width <= 0) {
        return layout;
    }
    layout.graph = {left, graphTop, width, height};
    const Box& graph = layout.graph;
    // Turns fractions into pixels and flips the vertical direction, as v grows upwards. In a graph
    // with its top at 20 and a height of 100, v = 0.25 lands at y = 95.
    const auto at = [&](const Point& p) {
        return Pixel{graph.left + p.u * graph.width, graph.bottom() - p.v * graph.height};
    };
    if (!plot.xScales.empty()) {
        for (const Tick& tick : plot.xScales[xScale].ticks) {
            const double x = graph.left + tick.at * graph.width;
            // Every tick gets a grid line, but only a labelled one gets a text, so positions in
            // `xGrid` and `xLabels` need not correspond. The same holds for the y axis.
            layout.xGrid.push_back(x);
            if (!tick.label.empty()) {
                const double w = measure(tick.label, false).width;
                layout.xLabels.push_back(Place({tick.label}, x - w / 2,
                                               graph.bottom() + line / 2 + 1, measure,
                                               Text::Align::Centre));
            }
        }
    }
    if (!plot.yScales.empty()) {
        for (const Tick& tick : plot.yScales[yScale].ticks) {
            const double y = graph.bottom() - tick.at * graph.height;
            layout.yGrid.push_back(y);
            if (!tick.label.empty()) {
                const double w = measure(tick.label, false).width;
                layout.yLabels.push_back(Place({tick.label}, graph.left - gap - w, y - line / 2,
                                               measure, Text::Align::Right));
            }
        }
    }
    // Only tick labels and legend texts exist at this point; axis names, dots and mark labels are
    // added as they are placed. The boxes are copied, so later growth of the layout's lists does
    // not affect them.
    std::vector<Box> obstacles;
    for (const Text* text : layout.texts()) {
        obstacles.push_back(text->box);
    }
    for (const LegendRow& row : layout.legend) {
        obstacles.push_back(row.key);
    }
    // The curves as drawn, clipped to the graph, for a label to keep off.
    std::vector<std::vector<Pixel>> curves;
    for (const Curve& curve : plot.curves) {
        std::vector<Pixel> points;
        for (const Point& point : curve.points) {
            points.push_back(at(point));
        }
        curves.push_back(std::move(points));
    }
    const auto crossesCurve = [&](const Box& box) {
        // The box is cut to the graph first because curves are drawn only there: a box wholly
        // outside it crosses nothing.
        const Box inside = Intersection(box, graph);
        return inside.width > 0 &&
               std::any_of(curves.begin(), curves.end(), [&](const std::vector<Pixel>& points) {
                   for (std::size_t i = 1; i < points.size(); ++i) {
                       if (Crosses(points[i - 1], points[i], inside)) {
                           return true;
                       }
                   }
                   return false;
               });
    };
    // An axis's name at its arrow, on the side of it that no curve crosses
    // where there is one, and clear of the other axis's name: where the axes
    // meet in a corner of the graph, the second name takes a place further
    // along its axis (`further`) when its own are taken.
    std::vector<Box> names;
    // The entries of `places` and `further` carry just a corner, and `sized` gives them the
    // letter's size. Their order matters: the first is the preferred place and also the fallback
    // when nothing else is free.
    const auto name = [&](const char* letter, const std::vector<Box>& places,
                          const std::vector<Box>& further) {
        const Size size = measure(letter, false);
        const auto sized = [&](const Box& place) {
            return Box{place.left, place.top, size.width, size.height};
        };
        const auto free = [&](const Box& box) {
            return box.within(graph) && std::none_of(names.begin(), names.end(),
                                                     [&](const Box& n) { return box.overlaps(n); });
        };
        Box chosen = sized(places.front());
        const auto first = [&](const std::vector<Box>& candidates, bool offCurves) {
            for (const Box& place : candidates) {
                const Box box = sized(place);
                if (free(box) && (!offCurves || !crossesCurve(box))) {
                    chosen = box;
                    return true;
                }
            }
            return false;
        };
        // If no free place avoids the curves, the preferred one is kept as long as it is free,
        // even with a curve through it. Only when it is taken or outside the graph are all places
        // tried with curves ignored.
        if (!first(places, true) && !free(chosen)) {
            std::vector<Box> all = places;
            all.insert(all.end(), further.begin(), further.end());
            first(all, false);
        }
        names.push_back(chosen);
        return Place({letter}, chosen.left, chosen.top, measure);
    };
    if (plot.xAxisAt >= 0 && plot.xAxisAt <= 1) {
        layout.hasXAxis = true;
        layout.xAxis = graph.bottom() - plot.xAxisAt * graph.height;
        const double left = graph.right() - measure("x", false).width - 2;
        const Box above{left, layout.xAxis - 3 - line, 0, 0};
        const Box below{left, layout.xAxis + 3, 0, 0};
        // When the axis runs close to the top of the graph, a name above it would stick out, so
        // the place below becomes the preferred one. The y axis does the same with its sides near
        // the right edge.
        layout.xName = name("x",
                            layout.xAxis - 3 - line < graph.top ? std::vector{below, above}
                                                                : std::vector{above, below},
                            {});
        obstacles.push_back(layout.xName.box);
    }
    if (plot.yAxisAt >= 0 && plot.yAxisAt <= 1) {
        layout.hasYAxis = true;
        layout.yAxis = graph.left + plot.yAxisAt * graph.width;
        const double w = measure("y", false).width;
        const Box right{layout.yAxis + 5, graph.top, 0, 0};
        const Box left{layout.yAxis - 5 - w, graph.top, 0, 0};
        // Below the x axis's name, when the two meet in a corner.
        const double lower = layout.hasXAxis ? layout.xName.box.bottom() + 1 : graph.top + line + 2;
        const Box lowerRight{right.left, lower, 0, 0};
        const Box lowerLeft{left.left, lower, 0, 0};
        layout.yName = name("y",
                            layout.yAxis + 5 + w <= graph.right() ? std::vector{right, left}
                                                                  : std::vector{left, right},
                            {lowerRight, lowerLeft});
        obstacles.push_back(layout.yName.box);
    }
    // Every mark gets a dot, also one whose label is in the legend, so `dots` and `marks` share
    // their indexes. All dots become obstacles before the first label is placed; otherwise an
    // early label could cover a later point.
    for (const Mark& mark : plot.marks) {
        layout.dots.push_back(at(mark.at));
        const Pixel p = layout.dots.back();
        obstacles.push_back({p.x - dot - 1, p.y - dot - 1, 2 * dot + 2, 2 * dot + 2});
    }
    // The price of what a label would lie on: 10 for each curve, counted once however many of its
    // segments cross, and 3 for each axis. The box is widened by 1 on every side so that a near
    // touch costs as much as a crossing.
    const auto cost = [&](const Box& box) {
        const Box inside =
            Intersection({box.left - 1, box.top - 1, box.width + 2, box.height + 2}, graph);
        double total = 0;
        if (inside.width > 0) {
            for (const auto& points : curves) {
                for (std::size_t i = 1; i < points.size(); ++i) {
                    if (Crosses(points[i - 1], points[i], inside)) {
                        total += 10;
                        break;
                    }
                }
            }
            if (layout.hasXAxis && layout.xAxis >= inside.top && layout.xAxis <= inside.bottom()) {
                total += 3;
            }
            if (layout.hasYAxis && layout.yAxis >= inside.left && layout.yAxis <= inside.right()) {
                total += 3;
            }
        }
        return total;
    };
    // Keeps `markTexts` in step with the marks by index. An entry stays without lines when its
    // label is in the legend or finds no place.
    layout.markTexts.resize(plot.marks.size());
    for (std::size_t i = 0; i < plot.marks.size(); ++i) {
        if (inLegend[i]) {
            continue;
        }
        const Pixel p = layout.dots[i];
        std::vector<std::vector<std::string>> forms = {{plot.marks[i].label}};
        std::vector<std::string> wrapped = Wrap(plot.marks[i].label, area.width * 0.45, measure);
        if (wrapped.size() > 1) {
            forms.push_back(std::move(wrapped));
        }
        double best = std::numeric_limits<double>::infinity();
        for (std::size_t form = 0; form < forms.size(); ++form) {
            const Size size = SizeOf(forms[form], measure);
            // Each tier moves the label three quarters of a line further out. With a dot of 3 and
            // a line of 16 the distances are 6, 18, 30 and 42.
            for (int tier = 0; tier < 4; ++tier) {
                const double d = dot + 3 + tier * line * 0.75;
                for (int place = 0; place < 8; ++place) {
                    const Box box = Around(p, size, d, place);
                    // These are hard limits, while the cost below only ranks what passes them. The
                    // bound is the whole area and not the graph, so a label may stand in a margin
                    // that no other text occupies.
                    if (!box.within(area) ||
                        std::any_of(obstacles.begin(), obstacles.end(),
                                    [&](const Box& other) { return box.overlaps(other); })) {
                        continue;
                    }
                    // Distance, place and wrapping together add at most 3 + 0.7 + 2 = 5.7, so a
                    // spot clear of curves and axes beats any spot on a curve. On equal totals the
                    // earlier candidate stays.
                    const double total = cost(box) + tier + 0.1 * place + 2.0 * form;
                    if (total < best) {
                        best = total;
                        layout.markTexts[i] = Place(forms[form], box.left, box.top, measure);
                    }
                }
            }
        }
        // Labels are settled one by one in the order of the marks: a placed label blocks the later
        // ones and is not moved for them.
        if (!layout.markTexts[i].lines.empty()) {
            obstacles.push_back(layout.markTexts[i].box);
        }
    }
    return layout;
}

} // namespace

// Measures without a font, taking each character as a fixed part of the line height: ten
// characters at a height of 20 are 120 wide, or 130 in bold. The height is captured by value, so
// the returned function can outlive the call.
Measure Estimate(double lineHeight) {
    return [lineHeight](std::string_view line, bool bold) {
        return Size{static_cast<double>(Characters(line)) * lineHeight * (bold ? 0.65 : 0.6),
                    lineHeight};
    };
}

// The comparisons are strict, so boxes that share an edge do not overlap and texts may stand
// directly against each other.
bool Box::overlaps(const Box& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() &&
           other.top < bottom();
}

bool Box::within(const Box& other) const {
    // Absorbs rounding in sums such as left + width, which could otherwise reject a box that ends
    // exactly on the border.
    constexpr double kSlack = 1e-6;
    return left >= other.left - kSlack && top >= other.top - kSlack &&
           right() <= other.right() + kSlack && bottom() <= other.bottom() + kSlack;
}

// Splits at the permitted spaces, joins the pieces again while they fit, then breaks lines still
// too wide at a "/". "x = 1; y = 2" gives the pieces "x", "= 1;", "y" and "= 2". There is always
// at least one line, an empty one for an empty text, and a line with no suitable break stays wider
// than asked.
std::vector<std::string> Wrap(const std::string& text, double width, const Measure& measure,
                              bool bold) {
    // The pieces between the spaces where a line may break.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') {
            continue;
        }
        const std::string_view after = std::string_view(text).substr(i + 1);
        const bool beforeSign = after.starts_with("= ") || after.starts_with("≈ ") ||
                                after.starts_with("+ ") || after.starts_with("− ");
        const bool afterSeparator = i > 0 && text[i - 1] == ';';
        // The space at a break is dropped, and joining puts it back. The check against `start`
        // prevents an empty piece when a space stands right at the start of one.
        if ((beforeSign || afterSeparator) && i > start) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(text.substr(start));
    std::vector<std::string> lines;
    for (std::string& piece : pieces) {
        if (!lines.empty()) {
            const std::string joined = lines.back() + " " + piece;
            if (measure(joined, bold).width <= width) {
                lines.back() = joined;
                continue;
            }
        }
        lines.push_back(std::move(piece));
    }
    // A line still too wide (a fraction of two 19-digit numbers in a narrow
    // picture) breaks after a fraction bar where the part before it fits.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (measure(lines[i], bold).width <= width) {
            continue;
        }
        // Searches from the last bar backwards, so the longest part that fits stays on the line,
        // with its bar at the end. Stopping at position 0 matters: `at - 1` would wrap round and
        // start the search from the end again.
        for (std::size_t at = lines[i].rfind('/'); at != std::string::npos && at > 0;
             at = lines[i].rfind('/', at - 1)) {
            if (measure(std::string_view(lines[i]).substr(0, at + 1), bold).width <= width) {
                std::string rest = lines[i].substr(at + 1);
                lines[i].resize(at + 1);
                // The remainder becomes the next line, which the outer loop then visits, so it is
                // broken again if it is still too wide.
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(rest));
                break;
            }
        }
    }
    return lines;
}

// The pointers lead into this layout, so they hold only while it exists and its lists are
// unchanged. Mark labels and axis names without lines are left out.
std::vector<const Text*> PlotLayout::texts() const {
    std::vector<const Text*> all;
    for (const auto* list : {&xLabels, &yLabels, &markTexts}) {
        for (const Text& text : *list) {
            if (!text.lines.empty()) {
                all.push_back(&text);
            }
        }
    }
    for (const LegendRow& row : legend) {
        all.push_back(&row.text);
    }
    for (const Text* name : {&xName, &yName}) {
        if (!name->lines.empty()) {
            all.push_back(name);
        }
    }
    return all;
}

PlotLayout LayOut(const Plot& plot, const Box& area, const Measure& measure, double dot) {
    // A label with no room beside its point goes into the legend, which
    // leaves the graph a little less room: lay out again until every label
    // has its place.
    std::vector<bool> inLegend(plot.marks.size(), false);
    for (;;) {
        PlotLayout layout = Attempt(plot, area, measure, dot, inLegend);
        bool moved = false;
        // A flag only ever goes from false to true, and another round needs at least one such
        // change, so there are at most as many attempts as marks plus one. All labels that failed
        // in a round move together.
        for (std::size_t i = 0; i < plot.marks.size() && i < layout.markTexts.size(); ++i) {
            if (!inLegend[i] && layout.markTexts[i].lines.empty()) {
                inLegend[i] = true;
                moved = true;
            }
        }
        if (!moved) {
            return layout;
        }
    }
}

EuclidLayout LayOut(const Euclid& e, const Box& area, const Measure& measure) {
    EuclidLayout layout;
    const double line = LineHeight(measure);
    const double gap = std::max(4.0, line / 2);
    const double heightWidth = measure(e.heightLabel, false).width;
    const double side = heightWidth + gap;
    const std::vector<std::string> result = Wrap(e.result, area.width, measure, true);
    const double resultHeight = SizeOf(result, measure, true).height;
    const Box room{area.left + side, area.top, area.width - side,
                   area.height - line - 2 - resultHeight - gap / 2};
    if (room.width <= 0 || room.height <= 0) {
        return layout;
    }
    // One scale for both directions keeps the squares square. A room of 300 × 200 and a rectangle
    // of 1 × 0.5 give min(300, 400) = 300, drawn as 300 × 150. Both sides must be above zero.
    layout.scale = std::min(room.width / e.width, room.height / e.height);
    layout.rectangle = {room.left, room.top, e.width * layout.scale, e.height * layout.scale};
    const Box& r = layout.rectangle;
    const double widthWidth = measure(e.widthLabel, false).width;
    // The label is centred under the rectangle but held inside the area. The inner maximum keeps
    // the upper limit from falling below the lower one when the label is wider than the area, as
    // std::clamp requires.
    const double widthLeft = std::clamp(r.left + (r.width - widthWidth) / 2, area.left,
                                        std::max(area.left, area.right() - widthWidth));
    layout.widthText =
        Place({e.widthLabel}, widthLeft, r.bottom() + 2, measure, Text::Align::Centre);
    const double heightTop =
        std::clamp(r.top + (r.height - line) / 2, area.top, std::max(area.top, r.bottom() - line));
    layout.heightText = Place({e.heightLabel}, area.left, heightTop, measure, Text::Align::Right);
    const double resultWidth = SizeOf(result, measure, true).width;
    // The result lines up with the rectangle when it fits from there; otherwise it starts at the
    // edge of the area, whose full width it was wrapped to.
    const double resultLeft = resultWidth <= area.right() - r.left ? r.left : area.left;
    layout.result = Place(result, resultLeft, layout.widthText.box.bottom() + gap / 2, measure,
                          Text::Align::Left, true);
    int labelled = -1;
    for (const Square& square : e.squares) {
        // Only the first square of a run with the same step is considered, which relies on the
        // squares being listed step by step. Steps without a text in `sides` are passed over.
        if (square.step == labelled || static_cast<std::size_t>(square.step) >= e.sides.size()) {
            continue;
        }
        labelled = square.step;
        const std::string& text = e.sides[static_cast<std::size_t>(square.step)];
        const Box box{r.left + square.x * layout.scale, r.top + square.y * layout.scale,
                      square.side * layout.scale, square.side * layout.scale};
        const Size size = measure(text, false);
        // A side that does not fit inside its square is left out. `sideSteps` grows together with
        // `sideTexts`, so each text that remains can be matched to its step.
        if (size.width + 4 < box.width && size.height < box.height) {
            layout.sideTexts.push_back(Place({text}, box.left + (box.width - size.width) / 2,
                                             box.top + (box.height - size.height) / 2, measure,
                                             Text::Align::Centre));
            layout.sideSteps.push_back(square.step);
        }
    }
    return layout;
}

std::vector<const Text*> EuclidLayout::texts() const {
    // These three are listed even when there was no room for the rectangle, so their lines may be
    // empty.
    std::vector<const Text*> all = {&widthText, &heightText, &result};
    for (const Text& text : sideTexts) {
        all.push_back(&text);
    }
    return all;
}

BarsLayout LayOut(const Bars& bars, const Box& area, const Measure& measure) {
    BarsLayout layout;
    const double line = LineHeight(measure);
    const double gap = std::max(4.0, line / 2);
    Box rest = area;
    if (bars.hasArea) {
        // The square takes at most half the width, and its label then reduces its side. In an area
        // of 400 × 150 with one label line of 16, `width` is 150, the side is 132 and the bars
        // start 166 from the left.
        const double width = std::min(area.width / 2, area.height);
        const std::vector<std::string> label = Wrap(bars.area.label, width, measure);
        const double labelHeight = SizeOf(label, measure).height;
        const double side = std::min(width, area.height - labelHeight - 2);
        if (side > 0) {
            layout.hasArea = true;
            layout.areaSquare = {area.left, area.top, side, side};
            layout.areaText = Place(label, area.left, area.top + side + 2, measure);
        }
        rest.left += width + 2 * gap;
        rest.width -= width + 2 * gap;
    }
    const std::size_t count = bars.bars.size();
    if (count == 0 || rest.width <= 0) {
        return layout;
    }
    double widest = 0;
    for (const Bar& bar : bars.bars) {
        widest = std::max(widest, measure(bar.label, false).width);
    }
    // Room under a bar for the divisor laid along it.
    constexpr double kUnder = 7;
    const auto rows = static_cast<double>(count);
    if (widest + gap <= rest.width / 2) {
        // The labels in a column left of the bars.
        const double column = widest + gap;
        // Rows are capped at three lines and bars at two, so a few bars in a tall area stay at the
        // top instead of stretching. With a line of 16 and ample height a row is 48 and its bar
        // 32.
        const double rowHeight = std::min(rest.height / rows, 3 * line);
        const double barHeight = std::min(rowHeight - gap - kUnder, 2 * line);
        for (std::size_t i = 0; i < count; ++i) {
            const double top = rest.top + static_cast<double>(i) * rowHeight;
            const double w = measure(bars.bars[i].label, false).width;
            layout.labels.push_back(Place({bars.bars[i].label}, rest.left + column - gap - w,
                                          top + (barHeight - line) / 2, measure,
                                          Text::Align::Right));
            layout.bars.push_back({rest.left + column, top, rest.width - column - 2, barHeight});
        }
        return layout;
    }
    // Labels too wide for a column: each above its bar, broken into lines
    // where it is wider than the picture.
    std::vector<std::vector<std::string>> labels;
    double labelsHeight = 0;
    for (const Bar& bar : bars.bars) {
        labels.push_back(Wrap(bar.label, rest.width, measure));
        labelsHeight += SizeOf(labels.back(), measure).height;
    }
    // Each row needs its label, 2 above the bar, and the divisor's room and a gap below; one gap
    // is given back because nothing follows the last row. Two one-line labels of 16 in a height of
    // 100 leave (100 − 32 − 34 + 8) / 2 = 21 for each bar.
    const double barHeight = std::clamp(
        (rest.height - labelsHeight - rows * (2 + kUnder + gap) + gap) / rows, 4.0, 2 * line);
    double top = rest.top;
    for (std::size_t i = 0; i < count; ++i) {
        layout.labels.push_back(Place(labels[i], rest.left, top, measure));
        top = layout.labels.back().box.bottom() + 2;
        layout.bars.push_back({rest.left, top, rest.width - 2, barHeight});
        top += barHeight + kUnder + gap;
    }
    return layout;
}

// The area's text is listed only when its square was laid out; the bars' labels follow in the
// order of the bars.
std::vector<const Text*> BarsLayout::texts() const {
    std::vector<const Text*> all;
    if (hasArea) {
        all.push_back(&areaText);
    }
    for (const Text& text : labels) {
        all.push_back(&text);
    }
    return all;
}

} // namespace core::picture
