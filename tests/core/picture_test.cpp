#include "core/integer_conversions.h"
#include "core/picture.h"
#include "core/real_reading.h"
#include "core/sections.h"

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

Real Number(const std::string& text) {
    return core::ReadReal(text, U'.', core::Format::Extended);
}

PictureSource Reals(Kind kind, const std::vector<std::string>& texts) {
    PictureSource source{kind, {}, {}};
    for (const std::string& text : texts) {
        source.numbers.push_back(Number(text));
    }
    return source;
}

PictureSource Integers(Kind kind, std::vector<core::Wide> values) {
    return {kind, {}, std::move(values)};
}

bool Inside(double value, double margin = 0) {
    return value >= margin && value <= 1 - margin;
}

// v of a polyline at u, by the segment that spans u.
double At(const core::picture::Curve& curve, double u) {
    for (std::size_t i = 1; i < curve.points.size(); ++i) {
        const auto& p = curve.points[i - 1];
        const auto& q = curve.points[i];
        if ((p.u <= u && u <= q.u) || (q.u <= u && u <= p.u)) {
            if (p.u == q.u) {
                return p.v;
            }
            return p.v + (q.v - p.v) * (u - p.u) / (q.u - p.u);
        }
    }
    return NAN;
}

struct ParabolaCase {
    std::vector<std::string> abc;
    int roots;           // real roots marked on the x axis
    std::string inWords; // part of the text alternative
};

class ParabolaTest : public testing::TestWithParam<ParabolaCase> {};

// The range shows the vertex and every root with room around them, each root
// lies on the x axis where the curve crosses it, and a parabola without roots
// stays clear of the axis.
TEST_P(ParabolaTest, ShowsRootsAndVertex) {
    const ParabolaCase& c = GetParam();
    const Picture picture = MakePicture(Reals(Kind::Quadratic, c.abc), U'.');
    ASSERT_EQ(picture.kind, Picture::Kind::Plot);
    const auto& plot = picture.plot;
    ASSERT_EQ(plot.curves.size(), 1u);
    const auto& curve = plot.curves[0];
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
        EXPECT_NEAR(At(curve, mark.at.u), mark.at.v, 0.01) << mark.label;
        if (mark.at.v == plot.xAxisAt && mark.label.rfind("x", 0) == 0) {
            ++onAxis;
        }
    }
    EXPECT_EQ(onAxis, c.roots);
    if (c.roots == 0) {
        double nearest = 1;
        for (const auto& point : curve.points) {
            nearest = std::min(nearest, std::abs(point.v - plot.xAxisAt));
        }
        EXPECT_GT(nearest, 0.1);
    }
    EXPECT_NE(picture.description.find(c.inWords), std::string::npos) << picture.description;
}

INSTANTIATE_TEST_SUITE_P(
    SchoolAndExtremes, ParabolaTest,
    testing::Values(ParabolaCase{{"1", "-3", "2"}, 2, "точках 1 і 2, вершина (1.5; −0.25)"},
                    ParabolaCase{{"10", "-3", "-1"}, 2, "−0.2 і 0.5"},
                    ParabolaCase{{"1", "-2", "1"}, 1, "в точці 1"},
                    ParabolaCase{{"1", "0", "0"}, 1, "в точці 0"},
                    ParabolaCase{{"1", "0", "1"}, 0, "вершина (0; 1) лежить вище"},
                    ParabolaCase{{"-2", "4", "-5"}, 0, "лежить нижче"},
                    ParabolaCase{{"1", "0", "-2"}, 2, "≈ −1.4142135623731 і ≈ 1.4142135623731"},
                    // The incomplete form a·x² + b·x = 0.
                    ParabolaCase{{"3", "-6", "0"}, 2, "точках 0 і 2"},
                    ParabolaCase{{"1e-300", "1", "1e-300"}, 2, "Парабола перетинає"},
                    ParabolaCase{{"1e300", "1e300", "-1e300"}, 2, "Парабола перетинає"},
                    ParabolaCase{{"4.9e-324", "1e-300", "0"}, 2, "Парабола перетинає"},
                    ParabolaCase{{std::string(300, '9'), "1", "1"}, 0, "не перетинає"},
                    // Two roots a millionth apart near 10¹⁰⁰.
                    ParabolaCase{{"1", "-2e100", "1e200"}, 1, "1E100"},
                    ParabolaCase{
                        {"1", "-2e100", "9.99999999999999999999999999e199"}, 2, "перетинає"}));

struct LinesCase {
    Kind kind;
    std::vector<std::string> numbers;
    std::size_t curves;
    std::string point; // the marked crossing, empty for none
    bool onTop;        // one line drawn over the other
};

class LinesTest : public testing::TestWithParam<LinesCase> {};

// Every line passes through the marked crossing, parallel lines are two, and
// a line lying on another is drawn dashed over it.
TEST_P(LinesTest, CrossAtTheAnswer) {
    const LinesCase& c = GetParam();
    const Picture picture = MakePicture(Reals(c.kind, c.numbers), U'.');
    ASSERT_EQ(picture.kind, Picture::Kind::Plot);
    const auto& plot = picture.plot;
    ASSERT_EQ(plot.curves.size(), c.curves);
    for (const auto& curve : plot.curves) {
        ASSERT_EQ(curve.points.size(), 2u) << curve.label;
    }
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
            EXPECT_NEAR(cross / std::hypot(q.u - p.u, q.v - p.v), 0, 1e-6) << curve.label;
        }
    }
    EXPECT_EQ(c.curves == 2 && plot.curves[1].dashed, c.onTop);
    EXPECT_FALSE(picture.description.empty());
}

INSTANTIATE_TEST_SUITE_P(
    SchoolAndExtremes, LinesTest,
    testing::Values(
        LinesCase{Kind::Linear, {"2", "6"}, 2, "x = 3", false},
        LinesCase{Kind::Linear, {"-4", "0"}, 2, "x = 0", false},
        LinesCase{Kind::Linear, {"0", "5"}, 2, "", false},
        LinesCase{Kind::Linear, {"0", "0"}, 2, "", true},
        LinesCase{Kind::Linear, {"1e-100", "1e200"}, 2, "x = 1E300", false},
        LinesCase{Kind::Linear, {"3e-4000", "6e-4000"}, 2, "x = 2", false},
        LinesCase{Kind::System, {"1", "1", "3", "1", "-1", "1"}, 2, "(2; 1)", false},
        LinesCase{Kind::System, {"1", "0", "2", "0", "1", "-3"}, 2, "(2; −3)", false},
        LinesCase{Kind::System, {"1", "1", "1", "2", "2", "5"}, 2, "", false},
        LinesCase{Kind::System, {"1.1", "2.2", "3.3", "3.3", "6.6", "9.9"}, 2, "", true},
        LinesCase{Kind::System, {"0", "0", "0", "1", "2", "3"}, 1, "", false},
        LinesCase{Kind::System, {"1e300", "1", "1e300", "1", "1e-300", "2"}, 2, "", false},
        LinesCase{Kind::System, {"1e-300", "1", "1", "1", "1e-300", "1"}, 2, "(1; 1)", false}));

struct EuclidCase {
    core::Wide a;
    core::Wide b;
    int steps;
    int shownSteps;
    std::vector<int> squaresPerStep;
    std::string result;
};

class EuclidTest : public testing::TestWithParam<EuclidCase> {};

// The squares of the shown steps tile the rectangle without gaps: their area
// adds up to the rectangle's when every step is shown.
TEST_P(EuclidTest, CutsTheRectangleIntoSquares) {
    const EuclidCase& c = GetParam();
    const Picture picture = MakePicture(Integers(Kind::Gcd, {c.a, c.b}), U'.');
    ASSERT_EQ(picture.kind, Picture::Kind::Euclid);
    const auto& e = picture.euclid;
    EXPECT_EQ(e.steps, c.steps);
    EXPECT_EQ(e.shownSteps, c.shownSteps);
    std::vector<int> counts(static_cast<std::size_t>(e.shownSteps), 0);
    double area = 0;
    for (const auto& square : e.squares) {
        ++counts.at(static_cast<std::size_t>(square.step));
        area += square.side * square.side;
        EXPECT_LE(square.x + square.side, e.width + 1e-9);
        EXPECT_LE(square.y + square.side, e.height + 1e-9);
    }
    EXPECT_EQ(counts, c.squaresPerStep);
    if (e.shownSteps == e.steps) {
        EXPECT_NEAR(area, e.width * e.height, 1e-9);
        EXPECT_TRUE(picture.note.empty());
    } else {
        EXPECT_NE(picture.note.find("надто малі"), std::string::npos);
    }
    EXPECT_EQ(e.result, c.result);
    EXPECT_NE(picture.description.find(c.result), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    SchoolAndExtremes, EuclidTest,
    testing::Values(
        EuclidCase{1071, 462, 3, 3, {2, 3, 7}, "НСД = 21"},
        EuclidCase{-462, 1071, 3, 3, {2, 3, 7}, "НСД = 21"},
        EuclidCase{12, 12, 1, 1, {1}, "НСД = 12"},
        EuclidCase{13, 8, 5, 5, {1, 1, 1, 1, 2}, "НСД = 1"},
        EuclidCase{2147483647, 1, 1, 0, {}, "НСД = 1"},
        EuclidCase{2147483647, 2147483646, 2, 1, {1}, "НСД = 1"},
        // Fibonacci neighbours: the most steps of any 32-bit pair.
        EuclidCase{1836311903, 1134903170, 44, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "НСД = 1"}));

TEST(EuclidTest, LeastCommonMultipleIsToldBeside) {
    const Picture picture = MakePicture(Integers(Kind::Lcm, {1071, 462}), U'.');
    EXPECT_EQ(picture.euclid.result, "НСК = 1071·462 : 21 = 23562");
}

TEST(EuclidTest, NoRectangleWithASideOfZero) {
    EXPECT_EQ(MakePicture(Integers(Kind::Gcd, {0, 5}), U'.').kind, Picture::Kind::None);
    EXPECT_EQ(MakePicture(Integers(Kind::Lcm, {0, 0}), U'.').kind, Picture::Kind::None);
}

struct BarsCase {
    Kind kind;
    std::vector<core::Wide> numbers;
    std::vector<std::string> fractions; // each bar's numerator/denominator
    bool parts;                         // every bar shows its parts
    bool area;
};

class BarsTest : public testing::TestWithParam<BarsCase> {};

TEST_P(BarsTest, PutsTheFractionsOnACommonGrid) {
    const BarsCase& c = GetParam();
    const Picture picture = MakePicture(Integers(c.kind, c.numbers), U'.');
    ASSERT_EQ(picture.kind, Picture::Kind::Bars);
    std::vector<std::string> fractions;
    bool parts = true;
    for (const auto& bar : picture.bars.bars) {
        fractions.push_back(core::IntegerToText(bar.numerator) + "/" +
                            core::IntegerToText(bar.denominator));
        EXPECT_GT(bar.denominator, 0);
        parts = parts && bar.showParts;
    }
    EXPECT_EQ(fractions, c.fractions);
    EXPECT_EQ(parts, c.parts);
    EXPECT_EQ(picture.note.empty(), c.parts) << picture.note;
    EXPECT_EQ(picture.bars.hasArea, c.area);
    EXPECT_GE(picture.bars.wholes, 1);
    EXPECT_LE(picture.bars.wholes, 12);
}

INSTANTIATE_TEST_SUITE_P(
    SchoolAndExtremes, BarsTest,
    testing::Values(
        BarsCase{Kind::Sum, {1, 4, 1, 6}, {"3/12", "2/12", "5/12"}, true, false},
        BarsCase{Kind::Difference, {3, 4, 1, 6}, {"9/12", "2/12", "7/12"}, true, false},
        BarsCase{Kind::Product, {2, 3, 3, 4}, {"6/12", "1/2"}, true, true},
        BarsCase{Kind::Product, {5, 3, 3, 4}, {"5/3", "3/4", "15/12", "5/4"}, true, false},
        BarsCase{Kind::Quotient, {3, 4, 1, 8}, {"6/8", "1/8", "24/4", "6/1"}, true, false},
        BarsCase{Kind::Quotient, {1, 2, -1, 3}, {"3/6", "-2/6", "-3/2"}, true, false},
        BarsCase{Kind::Sum, {1, -4, 1, 6}, {"-3/12", "2/12", "-1/12"}, true, false},
        BarsCase{Kind::Reduction, {12, 18}, {"12/18", "2/3"}, true, false},
        BarsCase{Kind::Reduction, {2, 3}, {"2/3"}, true, false},
        BarsCase{Kind::Reduction, {4, -6}, {"-4/6", "-2/3"}, true, false},
        BarsCase{Kind::Sum,
                 {1, 2147483647, 1, 2},
                 {"2/4294967294", "2147483647/4294967294", "2147483649/4294967294"},
                 false,
                 false},
        BarsCase{Kind::Reduction, {7, 1}, {"7/1"}, true, false}));

TEST(BarsTest, TooManyWholesAreCut) {
    const Picture picture = MakePicture(Integers(Kind::Reduction, {2147483647, 1}), U'.');
    EXPECT_EQ(picture.bars.wholes, 12);
    EXPECT_NE(picture.note.find("12 цілих"), std::string::npos);
}

// A computation that fails has no picture, and neither has the calculator.
TEST(PictureTest, NoPictureWithoutAnAnswer) {
    EXPECT_EQ(MakePicture({}, U'.').kind, Picture::Kind::None);
    EXPECT_EQ(MakePicture(Integers(Kind::Quotient, {1, 2, 0, 3}), U'.').kind, Picture::Kind::None);
    EXPECT_EQ(MakePicture(Integers(Kind::Sum, {1, 0, 1, 3}), U'.').kind, Picture::Kind::None);
    EXPECT_EQ(MakePicture(Reals(Kind::Quadratic, {"0", "1", "1"}), U'.').kind, Picture::Kind::None);
}

} // namespace

namespace {

// The section entry keeps the numbers of a picture exactly when the
// computation succeeds, and the calculator never has one.
TEST(PictureTest, SectionEntryKeepsThePicturesNumbers) {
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
        const core::Outcome outcome = core::Solve(row.task, row.boxes, U'.');
        EXPECT_EQ(outcome.working.picture.kind, row.kind) << row.boxes[0] << " " << row.boxes[1];
        EXPECT_EQ(MakePicture(outcome.working.picture, U'.').kind == Picture::Kind::None,
                  row.kind == Kind::None);
    }
}

} // namespace
