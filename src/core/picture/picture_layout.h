// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/picture/picture.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Where the parts of a picture and their labels go at one size, in the
// painter's units (pixels, x to the right, y down). The painter measures
// text with its font and draws what the layout gives; a test measures with
// an estimate and checks that no label covers another, a marked point or
// the picture's edge.
namespace core::picture {

struct Size {
    double width = 0;
    double height = 0;
};

// The size of one line of text; `bold` for the result under Euclid's
// rectangle.
using Measure = std::function<Size(std::string_view line, bool bold)>;

// A measure without a font: each character 0.6 of the line's height wide
// (bold 0.65), which is wider than the window's sans serif.
Measure Estimate(double lineHeight);

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    // Whether the two share more than an edge.
    bool overlaps(const Box& other) const;
    bool within(const Box& other) const;
};

// A text placed in the picture: one line or more, each in its own row of
// the box.
struct Text {
    enum class Align { Left, Centre, Right };
    Box box;
    std::vector<std::string> lines;
    Align align = Align::Left;
    bool bold = false;
};

struct Pixel {
    double x = 0;
    double y = 0;
};

// A legend row: a sample of a curve (or a marked point's dot) and its text.
struct LegendRow {
    Box key;
    int curve = -1; // the curve sampled; -1 for a dot
    Text text;
};

struct PlotLayout {
    Box graph; // where the curves are drawn, clipped
    // The grid lines of the chosen scales: x of each vertical one, y of each
    // horizontal one.
    std::vector<double> xGrid;
    std::vector<double> yGrid;
    std::vector<Text> xLabels;
    std::vector<Text> yLabels;
    // The axes where they cross the graph (y of the x axis, x of the y axis).
    bool hasXAxis = false;
    bool hasYAxis = false;
    double xAxis = 0;
    double yAxis = 0;
    Text xName; // "x" at the end of the x axis
    Text yName;
    std::vector<LegendRow> legend;
    std::vector<Pixel> dots;     // one for each marked point, in order
    std::vector<Text> markTexts; // the label beside each dot; empty lines
                                 // when the label went into the legend
    // Every text of the picture, for checks.
    std::vector<const Text*> texts() const;
};

// The graph in `area`; `dot` is the radius of a marked point.
PlotLayout LayOut(const Plot& plot, const Box& area, const Measure& measure, double dot);

struct EuclidLayout {
    Box rectangle;
    Text widthText;              // under the rectangle
    Text heightText;             // left of it
    Text result;                 // under those
    std::vector<Text> sideTexts; // inside the first square of each shown step, where it fits
    std::vector<int> sideSteps;  // the step of each of them
    double scale = 0;            // pixels per the longer side
    std::vector<const Text*> texts() const;
};

EuclidLayout LayOut(const Euclid& euclid, const Box& area, const Measure& measure);

struct BarsLayout {
    bool hasArea = false;
    Box areaSquare;
    Text areaText;
    std::vector<Box> bars;    // each bar's box, all its wholes
    std::vector<Text> labels; // each bar's label, left of it or above it
    std::vector<const Text*> texts() const;
};

BarsLayout LayOut(const Bars& bars, const Box& area, const Measure& measure);

struct FactorsLayout {
    Box first;  // the square around the first number's circle
    Box second; // … the second's
    Text firstLabel;
    Text secondLabel;
    Text firstOnly; // the factors in each part, centred in it
    Text common;
    Text secondOnly;
    Text result; // under the circles
    std::vector<const Text*> texts() const;
};

FactorsLayout LayOut(const Factors& factors, const Box& area, const Measure& measure);

// A text's box at (left, top), its lines one under another.
Text Place(std::vector<std::string> lines, double left, double top, const Measure& measure,
           Text::Align align = Text::Align::Left, bool bold = false);

// `text` in lines no wider than `width` where it can be: broken before
// " = ", " ≈ ", " + ", " − " and after "; ", the sign starting the next line;
// a part still too wide after the bar of a fraction. A number is never cut.
std::vector<std::string> Wrap(const std::string& text, double width, const Measure& measure,
                              bool bold = false);

} // namespace core::picture
