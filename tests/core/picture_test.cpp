// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/integer_conversions.h"
#include "core/numbers/real_reading.h"
#include "core/numbers/real_showing.h"
#include "core/picture/picture.h"
#include "core/picture/picture_layout.h"
#include "core/tasks/notation_writer.h"
#include "core/tasks/sections.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using core::MakePicture;
using core::Picture;
using core::PictureSource;
using core::Real;
using Kind = PictureSource::Kind;

// The labels as the window writes them where the decimal symbol is ".".
const core::Notation kNotation(U'.');

// A number of an equation's box, as the section holds it: a text that the
// section refuses throws.
Real Number(const std::string& text) {
    // The decimal symbol is fixed to ".", so the cases read the same whatever the machine's locale
    // is. The format is Double here, while Value further down reads tick labels as Extended.
    return core::ReadReal(text, U'.', core::Format::Double);
}

// The picture source of a real-number task, solved as the section solves it.
PictureSource Reals(Kind kind, const std::vector<std::string>& texts) {
    std::vector<Real> numbers;
    numbers.reserve(texts.size());
    for (const std::string& text : texts) {
        numbers.push_back(Number(text));
    }
    // PictureSourceOf takes the real numbers and the integers as a pair of lists. A real-number
    // task fills the first and leaves the second empty; Integers below does the reverse. Swapping
    // the two would hand the solver a task without its numbers.
    return core::PictureSourceOf(kind, {numbers, {}});
}

// The picture source of an integer task, solved as the section solves it.
core::PictureSource Integers(Kind kind, const std::vector<core::Wide>& v) {
    return core::PictureSourceOf(kind, {{}, v});
}

// The picture source of НСД or НСК of `a` and `b` solved by `method`.
core::PictureSource Divisors(Kind kind, core::Wide a, core::Wide b, core::Method method) {
    // The method is named by the test, so this builds the source directly instead of going through
    // PictureSourceOf, which is given no method. Any kind other than Lcm is solved as a greatest
    // common divisor, so callers must pass only Gcd or Lcm.
    return {kind, kind == Kind::Lcm ? core::SolveLcmExactly(a, b, method)
                                    : core::SolveGcdExactly(a, b, method)};
}

bool Inside(double value, double margin = 0) {
    return value >= margin && value <= 1 - margin;
}

// v of a polyline at u, by the segment that spans u.
double At(const core::picture::Curve& curve, double u) {
    // Starting at 1 pairs each point with the one before it, so a curve of fewer than two points
    // has no segment and falls through to NAN. Where several segments span u, the first one
    // decides.
    for (std::size_t i = 1; i < curve.points.size(); ++i) {
        const auto& p = curve.points[i - 1];
        const auto& q = curve.points[i];
        // Both orders are tried because a polyline may run from right to left as well as from left
        // to right.
        if ((p.u <= u && u <= q.u) || (q.u <= u && u <= p.u)) {
            // An upright segment has no single v at its u, and the interpolation below would
            // divide by zero; its first end is taken instead. For a slanting one, from (0.2; 0.4)
            // to (0.6; 0.8), u = 0.3 gives 0.4 + 0.4 · 0.1 / 0.4 = 0.5.
            if (p.u == q.u) {
                return p.v;
            }
            return p.v + (q.v - p.v) * (u - p.u) / (q.u - p.u);
        }
    }
    // No segment spans u. NaN compares false with everything, so an EXPECT_NEAR on this result
    // fails instead of passing by chance.
    return NAN;
}

// A parameterised test is named by its case, and its parameter is printed
// as the numbers it is made of, so that the tests' names stay short and read
// the same in every build.
template <typename Case> std::string PictureCaseName(const testing::TestParamInfo<Case>& info) {
    // Works for any case struct with a `name` member. googletest wants these names unique within
    // one instantiation and made of letters, digits and underscores, which is why the cases are
    // called "TwoWholeRoots" and not by their numbers.
    return info.param.name;
}

// Numbers as a case's parameter: a long one by its ends and length.
std::string PictureNumbers(const std::vector<std::string>& numbers) {
    std::string listed;
    for (const std::string& number : numbers) {
        listed += listed.empty() ? "" : " ";
        // The length is counted in bytes, which equals characters for the plain digits, signs and
        // exponents used as input. The 300 nines come out as "999999…999999 (300 characters)", and
        // a text of exactly 40 is still printed whole.
        listed += number.size() <= 40
                      ? number
                      : number.substr(0, 6) + "…" + number.substr(number.size() - 6) + " (" +
                            std::to_string(number.size()) + " characters)";
    }
    return listed;
}

// Integers are turned into text first and then listed by the overload above, so both kinds of
// parameter print in one format.
std::string PictureNumbers(const std::vector<core::Wide>& numbers) {
    std::vector<std::string> texts;
    for (const core::Wide number : numbers) {
        texts.push_back(core::IntegerToText(number));
    }
    return PictureNumbers(texts);
}

struct ParabolaCase {
    std::string name; // the test's name
    // Three coefficients for a full equation, or two for the incomplete form, where the list is a
    // and b and there is no third text at all. A third text of "0" is a different input: it takes
    // the full form with a zero constant.
    std::vector<std::string> abc;
    int roots;           // real roots marked on the x axis
    std::string inWords; // part of the text alternative
};

// googletest finds PrintTo through the namespace of its argument, so each overload must stay in
// the same namespace as its case struct. Otherwise the parameter would be printed by googletest's
// own fallback.
void PrintTo(const ParabolaCase& c, std::ostream* out) {
    *out << PictureNumbers(c.abc);
}

class ParabolaTest : public testing::TestWithParam<ParabolaCase> {};

// The range shows the vertex and every root with room around them, each root
// lies on the x axis where the curve crosses it, and a parabola without roots
// stays clear of the axis.
TEST_P(ParabolaTest, ShowsRootsAndVertex) {
    const ParabolaCase& c = GetParam();
    const Picture picture = MakePicture(Reals(Kind::Quadratic, c.abc), kNotation);
    // An assertion that ends the test, because all that follows reads the plot, which has meaning
    // only for this kind of picture.
    ASSERT_EQ(picture.kind, Picture::Kind::Plot);
    const auto& plot = picture.plot;
    ASSERT_EQ(plot.curves.size(), 1u);
    const auto& curve = plot.curves[0];
    // Checked before the points are compared below: std::min(nearest, NaN) keeps `nearest`, so a
    // point that is not a number would otherwise slip through the distance check unseen.
    for (const auto& point : curve.points) {
        ASSERT_TRUE(std::isfinite(point.v));
    }
    EXPECT_TRUE(Inside(plot.xAxisAt, 0.05)) << plot.xAxisAt;
    ASSERT_FALSE(plot.xScales.empty());
    ASSERT_FALSE(plot.yScales.empty());
    EXPECT_GE(plot.xScales[0].ticks.size(), 3u);
    EXPECT_GE(plot.yScales[0].ticks.size(), 3u);
    int onAxis = 0;
    for (const auto& mark : plot.marks) {
        EXPECT_TRUE(Inside(mark.at.u, 0.05)) << mark.label;
        EXPECT_TRUE(Inside(mark.at.v, 0.05)) << mark.label;
        // The curve is a polyline, and a mark may fall between two of its points, where the chord
        // differs slightly from the parabola; hence the tolerance of a hundredth of the plot's
        // height. A mark beyond the ends of the curve gets NAN from At and fails.
        EXPECT_NEAR(At(curve, mark.at.u), mark.at.v, 0.01) << mark.label;
        // The heights are compared exactly, so a root's mark must carry the very value of xAxisAt,
        // not one computed separately. rfind with position 0 asks only whether the label starts
        // with "x"; a vertex label starts with "вершина" and is not counted, even if the vertex
        // lies on the axis.
        if (mark.at.v == plot.xAxisAt && mark.label.rfind('x', 0) == 0) {
            ++onAxis;
        }
    }
    EXPECT_EQ(onAxis, c.roots);
    if (c.roots == 0) {
        // Starts at the full height of the plot and shrinks to the closest approach of any curve
        // point to the axis. Without roots that gap must stay above a tenth of the height, so that
        // the picture cannot be mistaken for one where the curve touches.
        double nearest = 1;
        for (const auto& point : curve.points) {
            nearest = std::min(nearest, std::abs(point.v - plot.xAxisAt));
        }
        EXPECT_GT(nearest, 0.1);
    }
    EXPECT_NE(picture.description.find(c.inWords), std::string::npos) << picture.description;
}

// For 1, −3, 2 the discriminant is 9 − 8 = 1, the roots are 1 and 2, and the vertex is at 1.5 with
// the value 2.25 − 4.5 + 2 = −0.25. HugeA stays just within the double range: 1e308 + 4e307 =
// 1.4e308, where the largest double is about 1.8e308. Near a googol, 4e200 − 4e200 = 0 leaves one
// root. With 300 nines for a, 1 − 4a is far below zero, so there is none.
INSTANTIATE_TEST_SUITE_P(
    SchoolAndExtremes, ParabolaTest,
    testing::Values(
        ParabolaCase{"TwoWholeRoots", {"1", "-3", "2"}, 2, "точках 1 і 2, вершина (1.5; −0.25)"},
        ParabolaCase{"TwoDecimalRoots", {"10", "-3", "-1"}, 2, "−0.2 і 0.5"},
        ParabolaCase{"OneRoot", {"1", "-2", "1"}, 1, "в точці 1"},
        ParabolaCase{"OneRootAtZero", {"1", "0", "0"}, 1, "в точці 0"},
        ParabolaCase{"AboveTheAxis", {"1", "0", "1"}, 0, "вершина (0; 1) лежить вище"},
        ParabolaCase{"BelowTheAxis", {"-2", "4", "-5"}, 0, "лежить нижче"},
        ParabolaCase{
            "IrrationalRoots", {"1", "0", "-2"}, 2, "≈ −1.4142135623731 і ≈ 1.4142135623731"},
        ParabolaCase{"NoConstantTerm", {"3", "-6", "0"}, 2, "точках 0 і 2"},
        // The incomplete form a·x² + b·x = 0: its roots named
        // as its answer names them, x₁ = 0 and x₂ = −b : a,
        // wherever they lie.
        ParabolaCase{"IncompleteForm", {"3", "-6"}, 2, "точках 0 і 2, вершина (1; −3)"},
        ParabolaCase{"IncompleteNegativeRoot", {"1", "2"}, 2, "точках 0 і −2"},
        ParabolaCase{"IncompleteOpeningDown", {"-1", "2"}, 2, "точках 0 і 2"},
        ParabolaCase{"IncompleteOneRoot", {"2", "0"}, 1, "в точці 0"},
        ParabolaCase{"TinyAAndC", {"1e-300", "1", "1e-300"}, 2, "Парабола перетинає"},
        ParabolaCase{"HugeA", {"1e300", "1e154", "-1e7"}, 2, "Парабола перетинає"},
        ParabolaCase{"Denormal", {"4.9e-324", "1e-300", "0"}, 2, "Парабола перетинає"},
        ParabolaCase{"ThreeHundredDigits", {std::string(300, '9'), "1", "1"}, 0, "не перетинає"},
        // Two roots a millionth apart near 10¹⁰⁰.
        ParabolaCase{"DoubleRootNearGoogol", {"1", "-2e100", "1e200"}, 1, "1E100"},
        ParabolaCase{"RootsAMillionthApartNearGoogol",
                     {"1", "-2e100", "9.99999999999999999999999999e199"},
                     2,
                     "перетинає"}),
    PictureCaseName<ParabolaCase>);

struct LinesCase {
    std::string name; // the test's name
    Kind kind;
    std::vector<std::string> numbers;
    // Two for an equation with one unknown, one for each side of it, and two for a system. A
    // system equation with both coefficients zero describes no line, so that system is left with
    // one curve.
    std::size_t curves;
    std::string point; // the marked crossing, empty for none
    bool onTop;        // one line drawn over the other
};

void PrintTo(const LinesCase& c, std::ostream* out) {
    *out << PictureNumbers(c.numbers);
}

class LinesTest : public testing::TestWithParam<LinesCase> {};

// Every line passes through the marked crossing, parallel lines are two, and
// a line lying on another is drawn dashed over it.
TEST_P(LinesTest, CrossAtTheAnswer) {
    const LinesCase& c = GetParam();
    const Picture picture = MakePicture(Reals(c.kind, c.numbers), kNotation);
    ASSERT_EQ(picture.kind, Picture::Kind::Plot);
    const auto& plot = picture.plot;
    ASSERT_EQ(plot.curves.size(), c.curves);
    for (const auto& curve : plot.curves) {
        // A straight line needs just its two ends, and the distance check below reads points 0 and
        // 1 without looking at the size again.
        ASSERT_EQ(curve.points.size(), 2u) << curve.label;
    }
    // An empty text stands for each case without a single crossing: parallel lines, lines that
    // coincide, and a system in which only one equation gives a line. None of them may carry a
    // mark.
    if (c.point.empty()) {
        EXPECT_TRUE(plot.marks.empty());
    } else {
        ASSERT_EQ(plot.marks.size(), 1u);
        const auto& mark = plot.marks[0];
        EXPECT_NE(mark.label.find(c.point), std::string::npos) << mark.label;
        EXPECT_TRUE(Inside(mark.at.u, 0.05) && Inside(mark.at.v, 0.05));
        for (const auto& curve : plot.curves) {
            const auto& p = curve.points[0];
            const auto& q = curve.points[1];
            // The distance of the mark from the line through p and q.
            const double cross = (q.u - p.u) * (mark.at.v - p.v) - (q.v - p.v) * (mark.at.u - p.u);
            // The cross product divided by the line's length is the perpendicular distance. With
            // ends (0; 0) and (1; 1) and a mark at (0.5; 0.6) it is 0.1 / √2 ≈ 0.07. Unlike
            // interpolation by u, this also works for upright lines, as in x = 2. Both ends must
            // differ, since 0 / 0 gives NaN and fails the check.
            EXPECT_NEAR(cross / std::hypot(q.u - p.u, q.v - p.v), 0, 1e-6) << curve.label;
        }
    }
    // The test of c.curves comes first so that curves[1] is not read when only one curve is
    // expected.
    EXPECT_EQ(c.curves == 2 && plot.curves[1].dashed, c.onTop);
    EXPECT_FALSE(picture.description.empty());
}

// The equation 2x = 6 is drawn as y = 2x and y = 6, which meet at x = 3. The system x + y = 3, x −
// y = 1 meets at (2; 1). In SystemCoinciding the second equation is three times the first, so the
// lines fall together. In SystemParallelExtremes, multiplying the second equation by 1e300 gives
// 1e300·x + y = 2e300, parallel to the first although the coefficients look nothing alike.
INSTANTIATE_TEST_SUITE_P(
    SchoolAndExtremes, LinesTest,
    testing::Values(
        LinesCase{"Linear", Kind::Linear, {"2", "6"}, 2, "x = 3", false},
        LinesCase{"LinearAtZero", Kind::Linear, {"-4", "0"}, 2, "x = 0", false},
        LinesCase{"LinearNoSolution", Kind::Linear, {"0", "5"}, 2, "", false},
        LinesCase{"LinearEveryX", Kind::Linear, {"0", "0"}, 2, "", true},
        LinesCase{"LinearHuge", Kind::Linear, {"1e-100", "1e200"}, 2, "x = 1E300", false},
        LinesCase{"LinearDenormal", Kind::Linear, {"3e-320", "6e-320"}, 2, "x = 2", false},
        LinesCase{"System", Kind::System, {"1", "1", "3", "1", "-1", "1"}, 2, "(2; 1)", false},
        LinesCase{"SystemVerticalAndLevel",
                  Kind::System,
                  {"1", "0", "2", "0", "1", "-3"},
                  2,
                  "(2; −3)",
                  false},
        LinesCase{"SystemParallel", Kind::System, {"1", "1", "1", "2", "2", "5"}, 2, "", false},
        LinesCase{"SystemCoinciding",
                  Kind::System,
                  {"1.1", "2.2", "3.3", "3.3", "6.6", "9.9"},
                  2,
                  "",
                  true},
        LinesCase{"SystemOneLine", Kind::System, {"0", "0", "0", "1", "2", "3"}, 1, "", false},
        LinesCase{"SystemParallelExtremes",
                  Kind::System,
                  {"1e300", "1", "1e300", "1", "1e-300", "2"},
                  2,
                  "",
                  false},
        LinesCase{"SystemTinyCoefficients",
                  Kind::System,
                  {"1e-300", "1", "1", "1", "1e-300", "1"},
                  2,
                  "(1; 1)",
                  false}),
    PictureCaseName<LinesCase>);

struct EuclidCase {
    std::string name; // the test's name
    core::Wide a;
    core::Wide b;
    // The divisions Euclid's algorithm needs for the pair, however many of them the picture can
    // draw.
    int steps;
    // How many of those steps are drawn, counted from the first. It is also the length that
    // squaresPerStep must have.
    int shownSteps;
    // The quotients of the divisions, one for each shown step: 1071 = 2·462 + 147, 462 = 3·147 +
    // 21 and 147 = 7·21 give 2, 3 and 7 squares, and the last side, 21, is the divisor sought.
    std::vector<int> squaresPerStep;
    std::string result;
};

void PrintTo(const EuclidCase& c, std::ostream* out) {
    *out << PictureNumbers(std::vector<core::Wide>{c.a, c.b});
}

class EuclidTest : public testing::TestWithParam<EuclidCase> {};

// The squares of the shown steps tile the rectangle without gaps: their area
// adds up to the rectangle's when every step is shown.
TEST_P(EuclidTest, CutsTheRectangleIntoSquares) {
    const EuclidCase& c = GetParam();
    const Picture picture =
        MakePicture(Divisors(Kind::Gcd, c.a, c.b, core::Method::Euclid), kNotation);
    ASSERT_EQ(picture.kind, Picture::Kind::Euclid);
    const auto& e = picture.euclid;
    EXPECT_EQ(e.steps, c.steps);
    EXPECT_EQ(e.shownSteps, c.shownSteps);
    // One counter for each shown step, all zero at first, so a shown step that got no square
    // appears as 0 and the comparison with the expected counts fails.
    std::vector<int> counts(static_cast<std::size_t>(e.shownSteps), 0);
    double area = 0;
    for (const auto& square : e.squares) {
        // Steps are numbered from 0. The checked access throws for a square that belongs to a step
        // beyond the shown ones, which googletest reports as a failure, where plain indexing would
        // write outside the vector.
        ++counts.at(static_cast<std::size_t>(square.step));
        area += square.side * square.side;
        // The slack of 1e-9 takes up the rounding of positions and sides held as doubles; it is
        // not room for a visible overhang.
        EXPECT_LE(square.x + square.side, e.width + 1e-9);
        EXPECT_LE(square.y + square.side, e.height + 1e-9);
    }
    EXPECT_EQ(counts, c.squaresPerStep);
    // Only a complete drawing fills the rectangle, so only then can the areas agree, and nothing
    // needs explaining in a note. A drawing that stops early must say that the remaining squares
    // are too small.
    if (e.shownSteps == e.steps) {
        EXPECT_NEAR(area, e.width * e.height, 1e-9);
        EXPECT_TRUE(picture.note.empty());
    } else {
        EXPECT_NE(picture.note.find("надто малі"), std::string::npos);
    }
    EXPECT_EQ(e.result, c.result);
    EXPECT_NE(picture.description.find(c.result), std::string::npos);
}

// A pair's sign and order do not change its drawing, so −462 and 1071 give the same counts as the
// textbook pair. With 2147483647 and 1 the single step would need 2147483647 squares, so no step
// is shown and the list is empty. For 2147483647 and 2147483646 the first step cuts one square,
// and the second, with squares of side 1, is left out.
INSTANTIATE_TEST_SUITE_P(
    SchoolAndExtremes, EuclidTest,
    testing::Values(EuclidCase{"Textbook", 1071, 462, 3, 3, {2, 3, 7}, "НСД = 21"},
                    EuclidCase{"NegativeFirst", -462, 1071, 3, 3, {2, 3, 7}, "НСД = 21"},
                    EuclidCase{"Equal", 12, 12, 1, 1, {1}, "НСД = 12"},
                    EuclidCase{"SmallFibonacci", 13, 8, 5, 5, {1, 1, 1, 1, 2}, "НСД = 1"},
                    EuclidCase{"WithOne", 2147483647, 1, 1, 0, {}, "НСД = 1"},
                    EuclidCase{"LargestNeighbours", 2147483647, 2147483646, 2, 1, {1}, "НСД = 1"},
                    // Fibonacci neighbours: the most steps of any 32-bit pair.
                    EuclidCase{"MostSteps",
                               1836311903,
                               1134903170,
                               44,
                               11,
                               {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                               "НСД = 1"}),
    PictureCaseName<EuclidCase>);

// The multiple follows from the divisor that the squares lead to: 1071·462 = 494802, and 494802 :
// 21 = 23562. The instantiated cases run under the prefix "SchoolAndExtremes/", so this plain test
// can share the fixture's name without clashing.
TEST(EuclidTest, LeastCommonMultipleIsToldBeside) {
    const Picture picture =
        MakePicture(Divisors(Kind::Lcm, 1071, 462, core::Method::Euclid), kNotation);
    EXPECT_EQ(picture.euclid.result, "НСК = 1071·462 : 21 = 23562");
}

// A side of zero leaves nothing to cut into squares. One zero and two zeros are both tried, for
// the divisor and for the multiple, and the result must be no picture at all, not an empty
// rectangle.
TEST(EuclidTest, NoRectangleWithASideOfZero) {
    EXPECT_EQ(MakePicture(Integers(Kind::Gcd, {0, 5}), kNotation).kind, Picture::Kind::None);
    EXPECT_EQ(MakePicture(Integers(Kind::Lcm, {0, 0}), kNotation).kind, Picture::Kind::None);
}

struct FactorsCase {
    std::string name;
    Kind kind;
    core::Method method;
    core::Wide a;
    core::Wide b;
    // The three lists split the factors without losing any: first only times common gives the
    // first number, common times second only gives the second. For 12 and 18 they are 2, then 2
    // and 3, then 3, so the divisor is 2·3 = 6 and the multiple 2·2·3·3 = 36.
    std::vector<std::string> firstOnly;
    std::vector<std::string> common;
    std::vector<std::string> secondOnly;
    std::string result;
};

// Prints the name and not the numbers, because the pair 12 and 18 occurs under several kinds and
// methods and would not tell those cases apart.
void PrintTo(const FactorsCase& c, std::ostream* out) {
    *out << c.name;
}

class FactorsTest : public testing::TestWithParam<FactorsCase> {};

// Worked by the prime factors, НСД and НСК show each number's factors in
// its circle, the common ones where the circles overlap, and the result as
// the working reaches it; the description says it all in words.
TEST_P(FactorsTest, PutsTheCommonFactorsInTheOverlap) {
    const FactorsCase& c = GetParam();
    const Picture picture = MakePicture(Divisors(c.kind, c.a, c.b, c.method), kNotation);
    ASSERT_EQ(picture.kind, Picture::Kind::Factors);
    const auto& f = picture.factors;
    // The circles are labelled with magnitudes, since a sign is no prime factor. The least 32-bit
    // number, −2147483648, is among the cases, and its magnitude does not fit 32 bits, so this
    // negation relies on Wide being wider.
    EXPECT_EQ(f.firstLabel, core::IntegerToText(c.a < 0 ? -c.a : c.a));
    EXPECT_EQ(f.secondLabel, core::IntegerToText(c.b < 0 ? -c.b : c.b));
    EXPECT_EQ(f.firstOnly, c.firstOnly);
    EXPECT_EQ(f.common, c.common);
    EXPECT_EQ(f.secondOnly, c.secondOnly);
    EXPECT_EQ(f.result, c.result);
    EXPECT_NE(picture.description.find(c.result), std::string::npos);
    EXPECT_NE(picture.description.find("спільні"), std::string::npos);
}

// A prime found in both numbers is taken out pair by pair: 1071 = 3·3·7·17 and 462 = 2·3·7·11
// share 3 and 7, which leaves 3 and 17 on one side, 2 and 11 on the other. Numbers without a
// common prime, or a number equal to 1, leave parts empty. The least number is written as
// −2147483647 − 1 because 2147483648 does not fit an int. The largest multiple,
// 4611686011984936962, still fits a signed 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    School, FactorsTest,
    testing::Values(FactorsCase{"Gcd",
                                Kind::Gcd,
                                core::Method::Factorisation,
                                12,
                                18,
                                {"2"},
                                {"2", "3"},
                                {"3"},
                                "НСД = 2·3 = 6"},
                    FactorsCase{"Lcm",
                                Kind::Lcm,
                                core::Method::Factorisation,
                                12,
                                18,
                                {"2"},
                                {"2", "3"},
                                {"3"},
                                "НСК = 2²·3² = 36"},
                    FactorsCase{"LcmThroughGcd",
                                Kind::Lcm,
                                core::Method::ThroughGcd,
                                -12,
                                18,
                                {"2"},
                                {"2", "3"},
                                {"3"},
                                "НСК = 12·18 : 6 = 36"},
                    FactorsCase{"Textbook",
                                Kind::Gcd,
                                core::Method::Factorisation,
                                1071,
                                462,
                                {"3", "17"},
                                {"3", "7"},
                                {"2", "11"},
                                "НСД = 3·7 = 21"},
                    FactorsCase{"Coprime",
                                Kind::Gcd,
                                core::Method::Factorisation,
                                8,
                                15,
                                {"2", "2", "2"},
                                {},
                                {"3", "5"},
                                "НСД = 1"},
                    FactorsCase{"OneCommonPrime",
                                Kind::Gcd,
                                core::Method::Factorisation,
                                14,
                                21,
                                {"2"},
                                {"7"},
                                {"3"},
                                "НСД = 7"},
                    FactorsCase{"WithOne",
                                Kind::Lcm,
                                core::Method::Factorisation,
                                1,
                                12,
                                {},
                                {},
                                {"2", "2", "3"},
                                "НСК = 2²·3 = 12"},
                    FactorsCase{"Equal",
                                Kind::Gcd,
                                core::Method::Factorisation,
                                9,
                                9,
                                {},
                                {"3", "3"},
                                {},
                                "НСД = 3² = 9"},
                    // The least number: 2³¹, and 2³⁰ in common, as powers.
                    FactorsCase{"PowersOfTwo",
                                Kind::Gcd,
                                core::Method::Factorisation,
                                -2147483647 - 1,
                                1073741824,
                                {"2"},
                                {"2³⁰"},
                                {},
                                "НСД = 2³⁰ = 1073741824"},
                    FactorsCase{"LargestPrime",
                                Kind::Lcm,
                                core::Method::Factorisation,
                                2147483647,
                                2147483646,
                                {"2147483647"},
                                {},
                                {"2", "3", "3", "7", "11", "31", "151", "331"},
                                "НСК = 2·3²·7·11·31·151·331·2147483647 = 4611686011984936962"}),
    PictureCaseName<FactorsCase>);

// Euclid's algorithm keeps its rectangle; a zero has no factors to show.
TEST(FactorsTest, OnlyForTheMethodsByFactors) {
    // Both numbers and the kind match the first factor case; only the method differs, so the
    // method alone must decide which picture is made.
    EXPECT_EQ(MakePicture(Divisors(Kind::Gcd, 12, 18, core::Method::Euclid), kNotation).kind,
              Picture::Kind::Euclid);
    EXPECT_EQ(MakePicture(Divisors(Kind::Gcd, 0, 18, core::Method::Factorisation), kNotation).kind,
              Picture::Kind::None);
}

struct BarsCase {
    std::string name; // the test's name
    Kind kind;
    std::vector<core::Wide> numbers;
    // The order matters: first the operands over their common denominator, then the result, and
    // then the reduced result where it differs. For a reduction the given fraction comes first.
    std::vector<std::string> fractions; // each bar's numerator/denominator
    bool parts;                         // every bar shows its parts
    // Set for a product drawn as part of a unit square. ProductPastOne, with the factor 5/3,
    // expects bars for its factors instead.
    bool area;
};

void PrintTo(const BarsCase& c, std::ostream* out) {
    *out << PictureNumbers(c.numbers);
}

class BarsTest : public testing::TestWithParam<BarsCase> {};

TEST_P(BarsTest, PutsTheFractionsOnACommonGrid) {
    const BarsCase& c = GetParam();
    const Picture picture = MakePicture(Integers(c.kind, c.numbers), kNotation);
    ASSERT_EQ(picture.kind, Picture::Kind::Bars);
    std::vector<std::string> fractions;
    // Turns false as soon as one bar hides its parts. With no bars at all it would stay true, but
    // then the comparison of the fractions fails.
    bool parts = true;
    for (const auto& bar : picture.bars.bars) {
        fractions.push_back(core::IntegerToText(bar.numerator) + "/" +
                            core::IntegerToText(bar.denominator));
        // The sign belongs to the numerator, so a given 4/−6 must arrive here as −4/6.
        EXPECT_GT(bar.denominator, 0);
        parts = parts && bar.showParts;
    }
    EXPECT_EQ(fractions, c.fractions);
    EXPECT_EQ(parts, c.parts);
    // The note and the hidden parts go together: a note must appear when some bar cannot show its
    // parts and must be absent otherwise. The wholes are held between 1 and 12, so even a fraction
    // below one gets a full unit to be measured against.
    EXPECT_EQ(picture.note.empty(), c.parts) << picture.note;
    EXPECT_EQ(picture.bars.hasArea, c.area);
    EXPECT_GE(picture.bars.wholes, 1);
    EXPECT_LE(picture.bars.wholes, 12);
}

// 1/4 + 1/6 becomes 3/12 + 2/12 = 5/12, which needs no further bar. 3/4 : 1/8 becomes 6/8 : 1/8,
// with the result 24/4 and then 6/1. For 1/2147483647 + 1/2 the common denominator is 4294967294,
// beyond 32 bits, and the numerators 2 and 2147483647 add up to 2147483649; parts that fine are
// not drawn.
INSTANTIATE_TEST_SUITE_P(
    SchoolAndExtremes, BarsTest,
    testing::Values(
        BarsCase{"Sum", Kind::Sum, {1, 4, 1, 6}, {"3/12", "2/12", "5/12"}, true, false},
        BarsCase{
            "Difference", Kind::Difference, {3, 4, 1, 6}, {"9/12", "2/12", "7/12"}, true, false},
        BarsCase{"ProductWithArea", Kind::Product, {2, 3, 3, 4}, {"6/12", "1/2"}, true, true},
        BarsCase{"ProductPastOne",
                 Kind::Product,
                 {5, 3, 3, 4},
                 {"5/3", "3/4", "15/12", "5/4"},
                 true,
                 false},
        BarsCase{
            "Quotient", Kind::Quotient, {3, 4, 1, 8}, {"6/8", "1/8", "24/4", "6/1"}, true, false},
        BarsCase{"NegativeQuotient",
                 Kind::Quotient,
                 {1, 2, -1, 3},
                 {"3/6", "-2/6", "-3/2"},
                 true,
                 false},
        BarsCase{
            "NegativeNumerator", Kind::Sum, {1, -4, 1, 6}, {"-3/12", "2/12", "-1/12"}, true, false},
        BarsCase{"Reduction", Kind::Reduction, {12, 18}, {"12/18", "2/3"}, true, false},
        BarsCase{"Irreducible", Kind::Reduction, {2, 3}, {"2/3"}, true, false},
        BarsCase{"NegativeDenominator", Kind::Reduction, {4, -6}, {"-4/6", "-2/3"}, true, false},
        BarsCase{"LargeDenominators",
                 Kind::Sum,
                 {1, 2147483647, 1, 2},
                 {"2/4294967294", "2147483647/4294967294", "2147483649/4294967294"},
                 false,
                 false},
        BarsCase{"Whole", Kind::Reduction, {7, 1}, {"7/1"}, true, false}),
    PictureCaseName<BarsCase>);

// 2147483647/1 would need as many unit bars as its numerator. The count stops at 12, and the note
// has to name that number so that the cut bar is not read as the full value.
TEST(BarsTest, TooManyWholesAreCut) {
    const Picture picture = MakePicture(Integers(Kind::Reduction, {2147483647, 1}), kNotation);
    EXPECT_EQ(picture.bars.wholes, 12);
    EXPECT_NE(picture.note.find("12 цілих"), std::string::npos);
}

// A computation that fails has no picture, whether it stops before its first
// step or after some, and neither has the calculator.
TEST(PictureTest, NoPictureWithoutAnAnswer) {
    EXPECT_EQ(MakePicture({}, kNotation).kind, Picture::Kind::None);
    // The overflows come from the results, not from the numbers entered. The linear root is 1e10 /
    // 1e-300 = 1e310, above the double limit of about 1.8e308. In the system x = 1 / 1e-200 =
    // 1e200 still fits, but y = 1e200 / 1e-200 = 1e400 does not, so that failure comes after a
    // first unknown has been found.
    const PictureSource failed[] = {
        Integers(Kind::Quotient, {1, 2, 0, 3}),
        Integers(Kind::Sum, {1, 0, 1, 3}),
        Reals(Kind::Quadratic, {"0", "1", "1"}),
        Reals(Kind::Quadratic, {"0", "1"}),
        // D past the double range.
        Reals(Kind::Quadratic, {"1e300", "1e300", "-1e300"}),
        // x past it.
        Reals(Kind::Linear, {"1e-300", "1e10"}),
        // y past it, after x.
        Reals(Kind::System, {"1e-200", "0", "1", "0", "1e-200", "1e200"}),
    };
    for (const PictureSource& source : failed) {
        // Proves first that the solution failed. Without this, a source that has no picture for
        // another reason, such as a zero side, would pass the next check and say nothing about
        // failures.
        ASSERT_TRUE(source.solution.failure.has_value());
        EXPECT_EQ(MakePicture(source, kNotation).kind, Picture::Kind::None);
    }
}

} // namespace

namespace {

// The section entry keeps the solution of a picture exactly when the
// computation succeeds, and the calculator never has one.
TEST(PictureTest, SectionEntryKeepsThePicturesSolution) {
    // One call of the section: the task, the texts as typed into its boxes, and the picture kind
    // expected to be kept. Kind::None stands for an outcome without a picture.
    struct Row {
        core::Task task;
        std::vector<std::string> boxes;
        Kind kind;
    };
    const Row rows[] = {
        {core::Task::Quadratic, {"1", "-3", "2"}, Kind::Quadratic},
        {core::Task::IncompleteQuadratic, {"3", "-6"}, Kind::Quadratic},
        {core::Task::Linear, {"2", "6"}, Kind::Linear},
        {core::Task::System, {"1", "1", "3", "1", "-1", "1"}, Kind::System},
        {core::Task::Gcd, {"1071", "462"}, Kind::Gcd},
        {core::Task::Lcm, {"1071", "462"}, Kind::Lcm},
        {core::Task::Reduction, {"12", "18"}, Kind::Reduction},
        {core::Task::FractionQuotient, {"3", "4", "1", "8"}, Kind::Quotient},
        {core::Task::CalculatorSum, {"1", "2"}, Kind::None},
        // Failures: a box that is no number, a division by zero.
        {core::Task::Quadratic, {"1", "x", "2"}, Kind::None},
        {core::Task::FractionQuotient, {"3", "4", "0", "8"}, Kind::None},
    };
    for (const Row& row : rows) {
        // Unlike the helpers above, this goes in through the texts, so reading the boxes and
        // choosing the kind are tested together with the solution. The incomplete quadratic must
        // come out under the same kind as the full one.
        const core::Outcome outcome = core::Solve(row.task, row.boxes, U'.');
        EXPECT_EQ(outcome.picture.kind, row.kind) << row.boxes[0] << " " << row.boxes[1];
        // Compares two yes-or-no answers, so it fails both when a picture is missing and when one
        // appears for a task that should have none. The message above reads two boxes, so each row
        // needs at least two.
        EXPECT_EQ(MakePicture(outcome.picture, kNotation).kind == Picture::Kind::None,
                  row.kind == Kind::None);
    }
}

} // namespace

// ---- Where the labels go ----------------------------------------------------

namespace {

using core::picture::Box;
using core::picture::Text;

// A label's lines as one text: a line breaks at a space, or after the bar
// of a fraction too long for the line.
std::string Join(const Text& text) {
    std::string joined;
    for (const std::string& line : text.lines) {
        // Undoes the wrapping so that a placed text can be compared with its label. The lines "1/"
        // and "3" join to "1/3" without a space, while "a" and "= b" join to "a = b".
        joined += (joined.empty() || joined.ends_with('/') ? "" : " ") + line;
    }
    return joined;
}

// The exact number of a tick label in the working's notation ("−1E−5").
Real Value(std::string text) {
    // Labels use the typographic minus, several bytes long in UTF-8, so the replacement takes the
    // size of that string and not a single character. Each pass removes one, which ends the loop:
    // "−1E−5" becomes "-1E-5". The text is taken by value because it is changed here.
    for (std::size_t at; (at = text.find("−")) != std::string::npos;) {
        text.replace(at, std::string("−").size(), "-");
    }
    // An axis may reach past the double range of the numbers it shows.
    return core::ReadReal(text, U'.', core::Format::Extended);
}

// What is wrong with a set of placed texts: one outside `area`, two over one
// another, one over a box it must leave clear.
std::vector<std::string> Faults(const std::vector<const Text*>& texts, const Box& area,
                                const std::vector<std::pair<Box, std::string>>& clear) {
    // The findings are collected as sentences and not asserted on the spot, so one run can report
    // them all, and callers can add their own or join two sets. An empty list means that nothing
    // was found.
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i]->box.within(area)) {
            faults.push_back("outside the picture: «" + Join(*texts[i]) + "»");
        }
        // Starting after i looks at each pair once and keeps a text from being compared with
        // itself, which would count as an overlap.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i]->box.overlaps(texts[j]->box)) {
                faults.push_back("«" + Join(*texts[i]) + "» over «" + Join(*texts[j]) + "»");
            }
        }
        for (const auto& [box, name] : clear) {
            if (texts[i]->box.overlaps(box)) {
                faults.push_back("«" + Join(*texts[i]) + "» over " + name);
            }
        }
    }
    return faults;
}

// Labels along one axis: each at a grid line, their numbers a whole number of
// one step apart, the step 1, 2 or 5 × 10ⁿ.
void ExpectRegular(const std::vector<Text>& labels, const std::vector<double>& grid, bool across,
                   const std::string& axis) {
    std::vector<Real> values;
    for (const Text& label : labels) {
        // `across` picks the direction along the axis: the x axis is judged by the label's
        // horizontal centre, the y axis by its vertical one. That centre must lie on a grid line,
        // up to rounding.
        const double centre =
            across ? label.box.left + label.box.width / 2 : label.box.top + label.box.height / 2;
        EXPECT_TRUE(std::any_of(grid.begin(), grid.end(),
                                [&](double line) { return std::abs(line - centre) < 1e-6; }))
            << axis << " label «" << Join(label) << "» at no grid line";
        values.push_back(Value(label.lines.at(0)));
    }
    // One label, or none, has no step to judge, so the remaining checks, including the one on the
    // grid's spacing, do not apply.
    if (values.size() < 2) {
        return;
    }
    // The first two labels set the step by which the others are measured. The values are exact
    // numbers, so steps far below or above the double range do not vanish or overflow here.
    const Real step = abs(values[1] - values[0]);
    // Its digits without the zeros: one of 1, 2 and 5.
    const core::Shown shown = core::Show(step, U'.');
    // The exponent is cut off, since it only shifts the step by a power of ten; where there is no
    // "E", find returns npos and the whole text is kept. Dropping zeros and the point leaves "5"
    // of 0.05 and "2" of 200, both accepted, but "25" of 0.25, which is refused.
    std::string digits = shown.text.substr(0, shown.text.find('E'));
    std::erase_if(digits, [](char c) { return c == '0' || c == '.'; });
    EXPECT_TRUE(shown.exact && (digits == "1" || digits == "2" || digits == "5"))
        << axis << " step " << shown.text;
    for (std::size_t i = 1; i < values.size(); ++i) {
        // An exact fraction in lowest terms is a whole number when its denominator is 1. Labels
        // −1, 0 and 2 pass, with multiples 1 and 3, so a label may be missing between two grid
        // lines; −1, 0 and 0.5 would give 3/2 and fail.
        const Real multiple = (values[i] - values[0]) / step;
        EXPECT_EQ(multiple.get_den(), 1) << axis << " label " << Join(labels[i]);
    }
    // The grid lines themselves, unlike the labels, may not skip: each gap must equal the first.
    for (std::size_t i = 1; i < grid.size(); ++i) {
        EXPECT_NEAR(grid[i] - grid[i - 1], grid[1] - grid[0], 1e-6) << axis << " grid";
    }
}

struct AwkwardCase {
    std::string name;
    PictureSource source;
    bool clearOfCurves = false; // every mark's label off every curve too
};

void PrintTo(const AwkwardCase& c, std::ostream* out) {
    *out << c.name;
}

// The sizes a picture is drawn at: the window's usual and smallest, and the
// width of a PDF page; two line heights of the window's font.
const Box kAreas[] = {{0, 0, 464, 304}, {0, 0, 304, 204}, {0, 0, 664, 437}};
const double kLines[] = {13, 15};

class AwkwardTest : public testing::TestWithParam<AwkwardCase> {};

// No label covers another, a marked point or the picture's edge; every
// tick label sits at a tick of a regular round step; every marked point
// keeps its label, beside it or in the legend.
TEST_P(AwkwardTest, LabelsStandClear) {
    const AwkwardCase& c = GetParam();
    const Picture picture = MakePicture(c.source, kNotation);
    // A case must have a picture. Without this stop, a source that failed to solve would end in
    // the last branch below, which treats whatever is left as bars.
    ASSERT_NE(picture.kind, Picture::Kind::None);
    for (const Box& area : kAreas) {
        for (const double line : kLines) {
            // Each case is laid out six times, for three areas and two line heights. The trace
            // adds the current size to any failure inside the loop, which could not otherwise be
            // told from the same failure at another size.
            SCOPED_TRACE(std::to_string(area.width) + "×" + std::to_string(area.height) +
                         ", line " + std::to_string(line));
            const auto measure = core::picture::Estimate(line);
            std::vector<std::string> faults;
            if (picture.kind == Picture::Kind::Plot) {
                constexpr double kDot = 4;
                const auto layout = core::picture::LayOut(picture.plot, area, measure, kDot);
                // An empty graph would make the later checks meaningless, so the test stops here
                // instead of reporting faults that merely follow from it.
                ASSERT_GT(layout.graph.width, 0);
                ASSERT_TRUE(layout.graph.within(area));
                std::vector<std::pair<Box, std::string>> dots;
                for (const auto& dot : layout.dots) {
                    // The dot is treated as the square around it: at (100; 50) with a radius of 4
                    // it covers 96 to 104 across and 46 to 54 down. The radius is the one given to
                    // LayOut, so the layout and the check agree on the space to keep clear.
                    dots.push_back({{dot.x - kDot, dot.y - kDot, 2 * kDot, 2 * kDot}, "a point"});
                }
                faults = Faults(layout.texts(), area, dots);
                ExpectRegular(layout.xLabels, layout.xGrid, true, "x");
                ExpectRegular(layout.yLabels, layout.yGrid, false, "y");
                EXPECT_GE(layout.xLabels.size() + layout.yLabels.size(), 2u);
                // Mark texts are matched to marks by index, also when a label has moved to the
                // legend, so the sizes must agree before the loop below reads both.
                ASSERT_EQ(layout.markTexts.size(), picture.plot.marks.size());
                for (std::size_t i = 0; i < picture.plot.marks.size(); ++i) {
                    const std::string& label = picture.plot.marks[i].label;
                    // A label that went to the legend leaves a text without lines here, which
                    // joins to an empty string and so does not match. Being found in either place
                    // is enough, but wording that differs from the mark's label counts as lost.
                    const bool beside = Join(layout.markTexts[i]) == label;
                    const bool inLegend =
                        std::any_of(layout.legend.begin(), layout.legend.end(),
                                    [&](const auto& row) { return Join(row.text) == label; });
                    EXPECT_TRUE(beside || inLegend) << label;
                    // Two of the three areas are at least 464 wide. On the 304 wide one a label
                    // may have to move to the legend, so the stricter demand to stand beside its
                    // point and off the curves is not made there.
                    if (c.clearOfCurves && area.width >= 464) {
                        EXPECT_TRUE(beside) << label;
                        for (const auto& curve : picture.plot.curves) {
                            for (std::size_t j = 1; j < curve.points.size(); ++j) {
                                const auto& p = curve.points[j - 1];
                                const auto& q = curve.points[j];
                                const Box& box = layout.markTexts[i].box;
                                const auto x = [&](double u) {
                                    return layout.graph.left + u * layout.graph.width;
                                };
                                const auto y = [&](double v) {
                                    // v grows upwards while the picture's y grows downwards, so
                                    // the height is taken off the bottom edge. With the bottom at
                                    // 220 and a height of 200, v = 0.25 lands at 170.
                                    return layout.graph.bottom() - v * layout.graph.height;
                                };
                                // Sampled along the segment.
                                for (int k = 0; k <= 10; ++k) {
                                    const double px = x(p.u + (q.u - p.u) * k / 10);
                                    const double py = y(p.v + (q.v - p.v) * k / 10);
                                    // A curve's points may lie above or below the graph. Samples
                                    // outside its height are passed over, so only the stretch
                                    // within the graph can count against a label.
                                    if (py < layout.graph.top || py > layout.graph.bottom()) {
                                        continue;
                                    }
                                    // The comparisons are strict, so a curve that merely touches
                                    // the edge of a label is accepted.
                                    EXPECT_FALSE(px > box.left && px < box.right() &&
                                                 py > box.top && py < box.bottom())
                                        << label << " over " << curve.label;
                                }
                            }
                        }
                    }
                }
            } else if (picture.kind == Picture::Kind::Euclid) {
                const auto layout = core::picture::LayOut(picture.euclid, area, measure);
                ASSERT_GT(layout.scale, 0);
                EXPECT_TRUE(layout.rectangle.within(area));
                std::vector<const Text*> outside = {&layout.widthText, &layout.heightText,
                                                    &layout.result};
                // Two checks with different rules. The side lengths and the result must keep off
                // the rectangle; the full set of texts is then checked without it, because the
                // texts written inside the squares belong on the rectangle and would otherwise be
                // reported.
                faults = Faults(outside, area, {{layout.rectangle, "the rectangle"}});
                const auto inside = Faults(layout.texts(), area, {});
                faults.insert(faults.end(), inside.begin(), inside.end());
            } else if (picture.kind == Picture::Kind::Factors) {
                const auto layout = core::picture::LayOut(picture.factors, area, measure);
                ASSERT_GT(layout.first.width, 0);
                EXPECT_TRUE(layout.first.within(area));
                EXPECT_TRUE(layout.second.within(area));
                faults = Faults(layout.texts(), area, {});
                // Each part's factors inside their circles' width.
                const auto between = [&](const Text& text, double left, double right) {
                    // A part without factors has no lines and nothing to place, so it is passed
                    // over. One unit of overhang is allowed on either side.
                    if (!text.lines.empty() &&
                        (text.box.left < left - 1 || text.box.right() > right + 1)) {
                        faults.push_back("«" + Join(text) + "» outside its part");
                    }
                };
                // The circles overlap, which gives three parts in a row. If the first spans 0 to
                // 60 and the second 40 to 100, the parts are 0 to 40, 40 to 60 and 60 to 100, so a
                // shared factor cannot stray into one number's own part.
                between(layout.firstOnly, layout.first.left, layout.second.left);
                between(layout.common, layout.second.left, layout.first.right());
                between(layout.secondOnly, layout.first.right(), layout.second.right());
            } else {
                const auto layout = core::picture::LayOut(picture.bars, area, measure);
                // Bars are returned as plain boxes, and one missing from the layout would simply
                // leave fewer boxes to avoid, so the count is checked first.
                ASSERT_EQ(layout.bars.size(), picture.bars.bars.size());
                std::vector<std::pair<Box, std::string>> shapes;
                for (const Box& bar : layout.bars) {
                    EXPECT_TRUE(bar.within(area));
                    EXPECT_GT(bar.height, 3);
                    shapes.push_back({bar, "a bar"});
                }
                // The square exists only for a product shown as an area. It joins the bars as a
                // shape that no text may cover.
                if (layout.hasArea) {
                    EXPECT_TRUE(layout.areaSquare.within(area));
                    shapes.push_back({layout.areaSquare, "the square"});
                }
                faults = Faults(layout.texts(), area, shapes);
            }
            for (const std::string& fault : faults) {
                // Reported without ending the test, so all faults at all sizes come out in one
                // run.
                ADD_FAILURE() << fault;
            }
        }
    }
}

// The value is 10³⁰⁰ − 1, an exact number with far more digits than a double holds. The cases also
// build longer texts from it, such as "-0." followed by the nines.
const std::string k300(300, '9');

// A third member of true adds the check against the curves; cases without it ask only that labels
// keep clear of each other, the points and the edge. FactorsNinePrimes uses 223092870 =
// 2·3·5·7·11·13·17·19·23, many different primes for one circle. The fraction cases near
// ±2147483647 give the longest numerators and denominators to place.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AwkwardTest,
    testing::Values(
        AwkwardCase{"Textbook", Reals(Kind::Quadratic, {"1", "-3", "2"}), true},
        AwkwardCase{"RootsNearTenToMinusFive", Reals(Kind::Quadratic, {"10000000000", "1", "-1"}),
                    true},
        AwkwardCase{"RootTwo", Reals(Kind::Quadratic, {"1", "0", "-2"}), true},
        AwkwardCase{"Decimals", Reals(Kind::Quadratic, {"2", "-0.6", "-0.2"}), true},
        AwkwardCase{"OneRoot", Reals(Kind::Quadratic, {"1", "-2", "1"}), true},
        AwkwardCase{"NoRoots", Reals(Kind::Quadratic, {"1", "2", "5"}), true},
        // Both axes meet at the graph's top right corner, where both their
        // names would stand.
        AwkwardCase{"AxesMeetInACorner",
                    Reals(Kind::Quadratic, {"-216.8812520568612", "-226.8811224", "-132"})},
        AwkwardCase{"AxesMeetNearACorner",
                    Reals(Kind::Quadratic, {"-216.8812520568612", "-221.1881224", "-116"})},
        AwkwardCase{"Thirds", Reals(Kind::Quadratic, {"3", "-2", "-7"})},
        AwkwardCase{"TinyA", Reals(Kind::Quadratic, {"1e-20", "1", "1"})},
        AwkwardCase{"HugeA", Reals(Kind::Quadratic, {"1e300", "1e154", "-1e7"})},
        AwkwardCase{"DoubleRangeExponents", Reals(Kind::Quadratic, {"4.9e-324", "1", "-1.7e308"})},
        AwkwardCase{"ThreeHundredDigits", Reals(Kind::Quadratic, {k300, "1", "1"})},
        AwkwardCase{"ThreeHundredDigitRoots", Reals(Kind::Quadratic, {"1e-300", "1", "-" + k300})},
        AwkwardCase{"RootsAMillionthApartNearGoogol",
                    Reals(Kind::Quadratic, {"1", "-2e100", "9.99999999999999999999999999e199"})},
        AwkwardCase{"Denormal", Reals(Kind::Quadratic, {"4.9e-324", "1e-300", "0"})},
        AwkwardCase{"Third", Reals(Kind::Linear, {"3", "-7"}), true},
        AwkwardCase{"NoSolution", Reals(Kind::Linear, {"0", "5"})},
        AwkwardCase{"EveryX", Reals(Kind::Linear, {"0", "0"})},
        AwkwardCase{"LinearHuge", Reals(Kind::Linear, {"1e-100", "1e200"})},
        AwkwardCase{"LinearRootHeldAsZero", Reals(Kind::Linear, {"1.7e308", "-4.9e-324"})},
        AwkwardCase{"System", Reals(Kind::System, {"2", "1", "5", "1", "-1", "1"}), true},
        AwkwardCase{"Parallel", Reals(Kind::System, {"1", "1", "1", "2", "2", "5"})},
        AwkwardCase{"Coinciding", Reals(Kind::System, {"1.1", "2.2", "3.3", "3.3", "6.6", "9.9"})},
        AwkwardCase{"VerticalAndLevel", Reals(Kind::System, {"1", "0", "2", "0", "1", "-3"}), true},
        AwkwardCase{"ParallelVertical", Reals(Kind::System, {"1", "0", "2", "1", "0", "5"})},
        AwkwardCase{"NoLine", Reals(Kind::System, {"0", "0", "0", "1", "2", "3"})},
        AwkwardCase{"SystemNearTenTo300",
                    Reals(Kind::System, {"1.23456789012345678e300", "1",
                                         "-7.77777777777777777e-300", "1", "-3", "1e-300"})},
        AwkwardCase{"SystemThreeHundredDigits",
                    Reals(Kind::System, {k300, "1", k300, "1", "-0." + k300, "7"})},
        AwkwardCase{"SystemThirds", Reals(Kind::System, {"3", "0", "1", "0", "3", "-2"})},
        AwkwardCase{"Gcd", Integers(Kind::Gcd, {1071, 462})},
        AwkwardCase{"GcdWithOne", Integers(Kind::Gcd, {2147483647, 1})},
        AwkwardCase{"LcmLargest", Integers(Kind::Lcm, {2147483647, 2147483646})},
        AwkwardCase{"LcmFibonacci", Integers(Kind::Lcm, {1836311903, 1134903170})},
        AwkwardCase{"FactorsTextbook", Divisors(Kind::Gcd, 1071, 462, core::Method::Factorisation)},
        AwkwardCase{"FactorsOfTheLargest",
                    Divisors(Kind::Lcm, 2147483647, 2147483646, core::Method::Factorisation)},
        AwkwardCase{"FactorsNinePrimes",
                    Divisors(Kind::Lcm, 223092870, 2147483646, core::Method::ThroughGcd)},
        AwkwardCase{"FactorsPowersOfTwo",
                    Divisors(Kind::Gcd, -2147483647 - 1, 1073741824, core::Method::Factorisation)},
        AwkwardCase{"SumOfLargeDenominators", Integers(Kind::Sum, {1, 2147483647, 1, 2147483646})},
        AwkwardCase{"DifferenceOfExtremes", Integers(Kind::Difference, {-2147483647 - 1, 2147483647,
                                                                        2147483647, -2147483646})},
        AwkwardCase{"QuotientOfExtremes",
                    Integers(Kind::Quotient, {-2147483647 - 1, 3, 1, 2147483647})},
        AwkwardCase{"Product", Integers(Kind::Product, {2, 3, 3, 4})},
        AwkwardCase{"ReductionLarge", Integers(Kind::Reduction, {2147483646, -2147483647 + 1})},
        AwkwardCase{"ReductionOfSeven", Integers(Kind::Reduction, {2147483647, 1})}),
    PictureCaseName<AwkwardCase>);

// In a picture too small for a label beside its point, the label goes into
// the legend, with a dot for its key, and the graph makes room for it.
TEST(PictureLayoutTest, ALabelWithNoRoomGoesIntoTheLegend) {
    const Picture picture = MakePicture(Reals(Kind::Quadratic, {"3", "-2", "-7"}), kNotation);
    const Box area{0, 0, 240, 160};
    const auto layout = core::picture::LayOut(picture.plot, area, core::picture::Estimate(15), 4);
    // The roots and the vertex make three marks. The first entry stays in the list without lines,
    // so the indexes still match the marks after its label has moved.
    ASSERT_EQ(layout.markTexts.size(), 3u);
    EXPECT_TRUE(layout.markTexts[0].lines.empty());
    // One row for the curve and one for the label that moved. A row's `curve` is an index into the
    // curves, and −1 means that it belongs to a point. The root itself is (2 − √88) / 6 ≈ −1.2301,
    // rounded in the label.
    ASSERT_EQ(layout.legend.size(), 2u);
    EXPECT_EQ(layout.legend[1].curve, -1);
    EXPECT_EQ(Join(layout.legend[1].text), "x₁ ≈ −1.23013858660781");
    // The graph has to start below the last legend row; otherwise the legend would be written over
    // the curve.
    EXPECT_GT(layout.graph.top, layout.legend[1].text.box.bottom());
    EXPECT_EQ(Faults(layout.texts(), area, {}), std::vector<std::string>{});
}

struct LabelCase {
    PictureSource source;
    std::vector<std::string> marks; // every marked point's label
    // The labels of the leading curves, compared in order. Curves after these are not compared, so
    // the list may be shorter than the picture's but not longer.
    std::vector<std::string> curves;
};

// A label says what the working says: a rounded number with "≈", a short
// fraction as the fraction, an exact number as it is.
TEST(PictureLabelsTest, WriteNumbersAsTheWorkingDoes) {
    // The "≈" depends on the value, not on its size. For x + y = 1 and x − y = 1e-300, x is (1 +
    // 1e-300) / 2, which 0.5 only approximates. With 300 nines as coefficient, (10³⁰⁰ − 1)·x + x =
    // 1 gives exactly 1E−300, so the point has no sign, while the line's own label rounds the
    // nines to 1E300 and has one.
    const LabelCase cases[] = {
        {Reals(Kind::Quadratic, {"1", "-3", "2"}),
         {"x₁ = 1", "x₂ = 2", "вершина (1.5; −0.25)"},
         {"y = x² − 3x + 2"}},
        {Reals(Kind::Quadratic, {"10000000000", "1", "-1"}),
         {"x₁ ≈ −1.0000050000125E−5", "x₂ ≈ 9.999950000125E−6",
          "вершина (−5E−11; −1.000000000025)"},
         {"y = 10000000000x² + x − 1"}},
        {Reals(Kind::Quadratic, {"9", "-6", "1"}), {"x = 1/3"}, {"y = 9x² − 6x + 1"}},
        // The incomplete form's roots as its answer names them.
        {Reals(Kind::Quadratic, {"3", "1"}),
         {"x₁ = 0", "x₂ = −1/3", "вершина (−1/6; −1/12)"},
         {"y = 3x² + x"}},
        {Reals(Kind::Quadratic, {"3", "2", "1"}), {"вершина (−1/3; 2/3)"}, {"y = 3x² + 2x + 1"}},
        {Reals(Kind::Linear, {"3", "-7"}), {"x = −7/3"}, {"y = 3x", "y = −7"}},
        {Reals(Kind::Linear, {"1e-320", "1e-320"}), {"x = 1"}, {"y = 1E−320·x", "y = 1E−320"}},
        {Reals(Kind::System, {"3", "0", "1", "0", "3", "-2"}),
         {"(1/3; −2/3)"},
         {"3x = 1", "3y = −2"}},
        {Reals(Kind::System, {"1", "1", "1", "1", "-1", "1e-300"}),
         {"≈ (0.5; 0.5)"},
         {"x + y = 1", "x − y = 1E−300"}},
        {Reals(Kind::System, {k300, "1", "1", "1", "-1", "0"}),
         {"(1E−300; 1E−300)"},
         {"1E300·x + y ≈ 1", "x − y = 0"}},
    };
    for (const LabelCase& c : cases) {
        const Picture picture = MakePicture(c.source, kNotation);
        std::vector<std::string> marks, curves;
        for (const auto& mark : picture.plot.marks) {
            marks.push_back(mark.label);
        }
        for (const auto& curve : picture.plot.curves) {
            curves.push_back(curve.label);
        }
        EXPECT_EQ(marks, c.marks);
        // Takes as many labels from the front as the case lists. The picture must have at least
        // that many curves, or the range would run past the end.
        EXPECT_EQ(std::vector(curves.begin(), curves.begin() + std::ptrdiff_t(c.curves.size())),
                  c.curves);
    }
}

// A line breaks before a sign of an equation or a sum, and after the
// separator of a point, never inside a number.
TEST(PictureLabelsTest, LongLabelsBreakAtSigns) {
    const auto measure = core::picture::Estimate(10); // 6 per character
    using Lines = std::vector<std::string>;
    // A width of 150 holds 25 characters. The whole text has 42, so it breaks before "=", which
    // leaves lines of 18 and 23 characters. The sign moves down with the part that follows it.
    EXPECT_EQ(core::picture::Wrap("1/2147483647 + 1/2 = 2147483649/4294967294", 150, measure),
              (Lines{"1/2147483647 + 1/2", "= 2147483649/4294967294"}));
    // The first line has 26 characters where 120 allows 20. It is still kept whole, because the
    // only break offered is after the semicolon and a number is not split to meet the width.
    EXPECT_EQ(core::picture::Wrap("≈ (−1.23456789012345E−300; 7)", 120, measure),
              (Lines{"≈ (−1.23456789012345E−300;", "7)"}));
    EXPECT_EQ(core::picture::Wrap("x₁ = −3", 1000, measure), (Lines{"x₁ = −3"}));
    // Twenty digits need 120 where only 10 is given. With no place to break, the text comes back
    // as a single line that is too wide, so a caller has to expect a line beyond the width it
    // asked for.
    EXPECT_EQ(core::picture::Wrap("12345678901234567890", 10, measure),
              (Lines{"12345678901234567890"}));
}

} // namespace
