// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers/real.h"
#include "core/numbers/wide.h"
#include "core/tasks/picture_source.h"
#include "core/tasks/solution.h"

#include <string>
#include <vector>

namespace core {

inline namespace tasks {
class Notation;
} // namespace tasks

// The geometry of a picture, as plain data for a painter. Positions are
// fractions of the drawing area: u from its left (0) to its right (1), v from
// its bottom (0) to its top (1); a painter only scales them, so the picture is
// the same at every size and every screen scale.
namespace picture {

struct Point {
    double u = 0;
    double v = 0;
};

// A round number on an axis and its label as the working writes numbers;
// no label when 15 significant digits cannot write it exactly (a tick a
// millionth apart from 10²⁰).
struct Tick {
    double at = 0; // u on the x axis, v on the y axis
    std::string label;
};

// The round numbers of an axis at one step of 1, 2 or 5 × 10ⁿ: every
// multiple of the step in the axis's range.
struct Scale {
    std::vector<Tick> ticks;
    double step = 0; // the step as a part of the axis's range
};

// A marked point with its label ("x₁ = −0.2", "x₁ ≈ −1.4142135623731",
// "x = −7/3", "(1; 2)", "≈ (0.5; 0.333333333333333)").
struct Mark {
    Point at;
    std::string label;
};

// One drawn curve or line, a polyline clipped to the drawing area.
struct Curve {
    std::vector<Point> points;
    std::string label;   // "y = 2x", "2x + 3y = 6"; "≈" for "=" when a number is rounded
    int role = 0;        // 0 the first, 1 the second curve (its colour)
    bool dashed = false; // lies over another curve
};

// Axes, curves and marks of a graph. The axes are drawn where they cross the
// area (xAxis at v = xAxisAt when 0 ≤ xAxisAt ≤ 1, likewise the y axis).
struct Plot {
    // The scales an axis may take, from the finest (about twenty ticks) to
    // the coarsest (one or two); the layout takes the finest whose labels
    // stand apart at the size drawn.
    std::vector<Scale> xScales;
    std::vector<Scale> yScales;
    double xAxisAt = -1; // v of y = 0
    double yAxisAt = -1; // u of x = 0
    std::vector<Curve> curves;
    std::vector<Mark> marks;
    // Width : height of the area that keeps the units of both axes equal
    // (lines at their true angles); 0 when the axes are scaled apart.
    double aspect = 0;
};

// A square of Euclid's rectangle, in fractions of the rectangle's longer side
// (x to the right, y down), cut at one step of the algorithm.
struct Square {
    double x = 0;
    double y = 0;
    double side = 0;
    int step = 0; // 0 for the first step
};

// The rectangle a × b cut into squares, step after step.
struct Euclid {
    double width = 1;  // the longer side is 1
    double height = 1; // the shorter side, as a fraction of the longer
    std::string widthLabel;
    std::string heightLabel;
    std::vector<Square> squares;
    std::vector<std::string> sides; // the side of each shown step's squares
    int steps = 0;                  // steps of the algorithm in all
    int shownSteps = 0;             // of them drawn; the rest are too small to see
    std::string result;             // "НСД = 21", or "НСК = 1071·462 : 21 = 23562"
};

// A bar of wholes, filled to a fraction of them.
struct Bar {
    std::string label; // "1/4 = 6/24"
    Wide numerator = 0;
    Wide denominator = 1;  // > 0
    bool showParts = true; // false when its parts are too small to count
    int role = 0;          // 0 the first fraction, 1 the second, 2 a result
    // For a quotient: the divisor's length laid along this bar, as a
    // fraction of a whole; 0 when none.
    double divisorLength = 0;
};

// The area model of a product: a whole square cut into columns × rows,
// shadedColumns × shadedRows of them shaded.
struct Area {
    Wide columns = 1;
    Wide rows = 1;
    Wide shadedColumns = 0;
    Wide shadedRows = 0;
    std::string label;
};

struct Bars {
    std::vector<Bar> bars;
    int wholes = 1; // wholes drawn along each bar (the longest bar's)
    bool hasArea = false;
    Area area;
};

// The prime factors of НСД or НСК as two overlapping circles, one for each
// number: the factors of the first alone in its circle, those the two share
// where the circles overlap, the second's own in its circle. Each factor is
// a text ("2", "3", "2⁵" for a run of more than three of one prime).
struct Factors {
    std::string firstLabel; // the numbers, over their circles: "12"
    std::string secondLabel;
    std::vector<std::string> firstOnly;
    std::vector<std::string> common;
    std::vector<std::string> secondOnly;
    std::string result; // "НСД = 2·3 = 6", "НСК = 2²·3² = 36"
};

} // namespace picture

struct Picture {
    enum class Kind { None, Plot, Euclid, Bars, Factors };
    Kind kind = Kind::None;
    picture::Plot plot;
    picture::Euclid euclid;
    picture::Bars bars;
    picture::Factors factors;
    // Said in words under the picture: what could not be drawn ("Ще 3 кроки
    // дають квадрати, надто малі, щоб їх побачити").
    std::string note;
    // What the picture shows, for screen readers.
    std::string description;
    // A short name for a file ("квадратне 1, -3, 2").
    std::string name;
};

// The geometry of the picture for `source`, its labels written by
// `notation`. Kind::None for no source (the calculator) and for a failed
// solution. Never throws for the numbers a section accepts.
Picture MakePicture(const PictureSource& source, const Notation& notation);

} // namespace core
