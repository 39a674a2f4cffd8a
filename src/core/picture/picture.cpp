// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/picture/picture.h"

#include "core/numbers/gcd.h"
#include "core/numbers/integer_conversions.h"
#include "core/numbers/notation.h"
#include "core/picture/factor_picture.h"
#include "core/tasks/factor_working.h"
#include "core/tasks/notation_writer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <mpfr.h>

namespace core {

namespace {

using picture::Curve;
using picture::Mark;
using picture::Point;
using picture::Tick;

// ---- Numbers --------------------------------------------------------------

// Every position is worked out exactly on the section's numbers and only the
// final fraction of the drawing area is made a double, so 300-digit numbers
// and exponents near ±308 (or ±4900) give the same picture as small ones.

long double ToLong(const Real& value) {
    mpfr_t x;
    mpfr_init2(x, 64);
    mpfr_set_q(x, value.get_mpq_t(), MPFR_RNDN);
    const long double result = mpfr_get_ld(x, MPFR_RNDN);
    mpfr_clear(x);
    return result;
}

// The fractions of the drawing area that matter lie near [0, 1]; a point
// far outside is clipped by the painter, so it only has to stay finite.
double Clamped(long double fraction) {
    return static_cast<double>(std::clamp<long double>(fraction, -1e6L, 1e6L));
}

double ToDouble(const Real& value) {
    return Clamped(ToLong(value));
}

Real Abs(const Real& value) {
    return value < 0 ? Real(-value) : value;
}

// A root form as an exact rational: itself when rational, else rounded down
// to 64 bits.
Real Approximate(const Surd& root) {
    if (auto exact = RationalValue(root)) {
        return *exact;
    }
    return Bounds(root, 64).first;
}

// √value (value ≥ 0) to 64 bits, as an exact rational.
Real Root(const Real& value) {
    return value <= 0 ? Real(0) : Approximate(SquareRoot(value));
}

Real Pow10(long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
    return exponent >= 0 ? Real(power) : Real(1, power);
}

// A range [low, high] of an axis, low < high.
struct Range {
    Real low;
    Real high;

    Real span() const { return high - low; }
    double at(const Real& value) const { return ToDouble((value - low) / span()); }
};

// The smallest range holding every value, widened by `room` of its span on
// each side; `fallback` is its half width when all values are equal.
Range Around(std::initializer_list<const Real*> values, const Real& room, const Real& fallback) {
    Real low = **values.begin();
    Real high = low;
    for (const Real* value : values) {
        low = std::min(low, *value);
        high = std::max(high, *value);
    }
    if (low == high) {
        return {low - fallback, high + fallback};
    }
    const Real extra = (high - low) * room;
    return {low - extra, high + extra};
}

// A range widened about its middle to at least `span`.
Range Widened(const Range& range, const Real& span) {
    if (range.span() >= span) {
        return range;
    }
    const Real middle = (range.low + range.high) / 2;
    return {middle - span / 2, middle + span / 2};
}

// A number as the section shows it, in the working's notation: a label of
// the picture reads as the line of the working it stands beside.
std::string Label(const Real& value, const Notation& writer) {
    return writer.WriteNumber(value).text;
}

// Where the multiples k·step, k = first, first + 1, …, lie in a range, each
// as Range::at gives it: (k·step − low) / span is one integer numerator,
// which grows by the same integer from one multiple to the next, over one
// denominator, rounded once as a fraction of the two. No multiple takes a
// rational division (and the greatest common divisor it reduces by) of its
// own.
class MultiplePositions {
  public:
    MultiplePositions(const Range& range, const Real& step, const mpz_class& first) {
        // (k·a/b − c/d) / (e/f) = (k·a·d − c·b)·f / (b·d·e), with e > 0.
        const Real span = range.span();
        const mpz_class& a = step.get_num();
        const mpz_class& b = step.get_den();
        const mpz_class& c = range.low.get_num();
        const mpz_class& d = range.low.get_den();
        increment_ = a * d * span.get_den();
        numerator_ = first * increment_ - c * b * span.get_den();
        const mpz_class denominator = b * d * span.get_num();
        mpfr_init2(exactNumerator_, 2);
        mpfr_init2(denominator_, Bits(denominator));
        mpfr_set_z(denominator_, denominator.get_mpz_t(), MPFR_RNDN); // exact
        mpfr_init2(fraction_, 64);
    }
    ~MultiplePositions() {
        mpfr_clear(exactNumerator_);
        mpfr_clear(denominator_);
        mpfr_clear(fraction_);
    }
    MultiplePositions(const MultiplePositions&) = delete;
    MultiplePositions& operator=(const MultiplePositions&) = delete;

    // The position of the next multiple.
    double next() {
        mpfr_set_prec(exactNumerator_, Bits(numerator_));
        mpfr_set_z(exactNumerator_, numerator_.get_mpz_t(), MPFR_RNDN); // exact
        mpfr_div(fraction_, exactNumerator_, denominator_, MPFR_RNDN);
        numerator_ += increment_;
        return Clamped(mpfr_get_ld(fraction_, MPFR_RNDN));
    }

  private:
    static mpfr_prec_t Bits(const mpz_class& value) {
        return std::max<mpfr_prec_t>(
            2, static_cast<mpfr_prec_t>(mpz_sizeinbase(value.get_mpz_t(), 2)));
    }

    mpz_class numerator_;
    mpz_class increment_;
    mpfr_t exactNumerator_;
    mpfr_t denominator_;
    mpfr_t fraction_;
};

// The multiples of `step` in a range, labelled as the working writes
// numbers; a multiple that 15 digits cannot write exactly goes unlabelled.
picture::Scale Multiples(const Range& range, const Real& step, const Notation& writer) {
    picture::Scale scale;
    scale.step = ToDouble(step / range.span());
    const Real first = range.low / step;
    mpz_class index;
    mpz_cdiv_q(index.get_mpz_t(), first.get_num_mpz_t(), first.get_den_mpz_t());
    MultiplePositions positions(range, step, index);
    for (int i = 0; i < 40; ++i, ++index) {
        const Real value = Real(index) * step;
        if (value > range.high) {
            break;
        }
        const notation::Term label = writer.WriteNumber(value);
        scale.ticks.push_back({positions.next(), label.rounded ? "" : label.text});
    }
    return scale;
}

// The round steps of a range, 1, 2 or 5 times a power of ten, from about
// twenty ticks to one or two.
std::vector<picture::Scale> Scales(const Range& range, const Notation& writer) {
    const long double span = ToLong(range.span());
    const long double rough = span / 20;
    if (!(rough > 0) || !std::isfinite(rough)) {
        return {};
    }
    long exponent = static_cast<long>(std::floor(std::log10(rough)));
    const long double leading = rough / std::pow(10.0L, exponent);
    // The first step of 1, 2 or 5 × 10ⁿ at or above the rough one.
    int mantissa = leading <= 1 ? 1 : leading <= 2 ? 2 : leading <= 5 ? 5 : 10;
    if (mantissa == 10) {
        mantissa = 1;
        ++exponent;
    }
    std::vector<picture::Scale> scales;
    for (int i = 0; i < 9; ++i) {
        scales.push_back(Multiples(range, Real(mantissa) * Pow10(exponent), writer));
        if (scales.back().ticks.size() <= 2) {
            break;
        }
        mantissa = mantissa == 1 ? 2 : mantissa == 2 ? 5 : 1;
        exponent += mantissa == 1 ? 1 : 0;
    }
    return scales;
}

void SetAxes(picture::Plot& plot, const Range& x, const Range& y, const Notation& writer) {
    plot.xScales = Scales(x, writer);
    plot.yScales = Scales(y, writer);
    plot.xAxisAt = y.at(0);
    plot.yAxisAt = x.at(0);
}

// "2x − 3y", "x² + 5": a sum of terms as typed, those with a zero
// coefficient left out ("0" when none is left). A term with an empty name is
// a number.
notation::Term TermsText(const std::vector<std::pair<Real, std::string>>& terms,
                         const Notation& writer) {
    std::vector<notation::Monomial> monomials;
    monomials.reserve(terms.size());
    for (const auto& [coefficient, name] : terms) {
        monomials.push_back({coefficient, name});
    }
    const bool allZero =
        std::all_of(terms.begin(), terms.end(), [](const auto& term) { return term.first == 0; });
    return allZero ? notation::Term{"0", false}
                   : notation::SumOfTerms(monomials, false, writer.decimalSymbol());
}

// "2x + 3y = 6", "x = 4", "0 = 5": a linear equation as typed; "≈" for "="
// when a number in it is shown rounded.
std::string EquationText(const std::vector<std::pair<Real, std::string>>& terms, const Real& right,
                         const Notation& writer) {
    const notation::Term left = TermsText(terms, writer);
    const notation::Term value = writer.WriteNumber(right);
    return left.text + (left.rounded || value.rounded ? " ≈ " : " = ") + value.text;
}

// "(x; y)", "≈ (x; y)" when one of them is rounded.
std::string PointText(const notation::Term& x, const notation::Term& y) {
    const std::string point = notation::Point(x.text, y.text);
    return x.rounded || y.rounded ? "≈ " + point : point;
}

// The points where the line A·u + B·v = C (A or B nonzero) crosses the
// square [0, 1]², or none when it passes by.
std::vector<Point> Clip(double a, double b, double c) {
    std::vector<Point> points;
    const auto add = [&](double u, double v) {
        if (u < -1e-9 || u > 1 + 1e-9 || v < -1e-9 || v > 1 + 1e-9) {
            return;
        }
        for (const Point& p : points) {
            if (std::abs(p.u - u) < 1e-9 && std::abs(p.v - v) < 1e-9) {
                return;
            }
        }
        points.push_back({std::clamp(u, 0.0, 1.0), std::clamp(v, 0.0, 1.0)});
    };
    if (b != 0) {
        add(0, c / b);
        add(1, (c - a) / b);
    }
    if (a != 0) {
        add(c / a, 0);
        add((c - b) / a, 1);
    }
    if (points.size() > 2) {
        points.resize(2);
    }
    if (points.size() < 2) {
        points.clear();
    }
    return points;
}

// The line a·x + b·y = c in the area x × y.
Curve LineCurve(const Real& a, const Real& b, const Real& c, const Range& x, const Range& y) {
    Real big = std::max(Abs(a * x.span()), Abs(b * y.span()));
    const Real ua = a * x.span() / big;
    const Real vb = b * y.span() / big;
    const Real rest = (c - a * x.low - b * y.low) / big;
    Curve curve;
    curve.points = Clip(ToDouble(ua), ToDouble(vb), ToDouble(rest));
    return curve;
}

// ---- Graphs ---------------------------------------------------------------

// The parabola y = a·x² + b·x + c of the quadratic's solution, or of the
// incomplete form's (c = 0), with its roots and its vertex.
Picture QuadraticPicture(const Solution& solution, const Notation& writer) {
    const Real& a = RealOf(solution.inputs[0]);
    const Real& b = RealOf(solution.inputs[1]);
    const bool incomplete = solution.inputs.size() == 2;
    const Real c = incomplete ? Real(0) : RealOf(solution.inputs[2]);
    // The roots x₁ and x₂ as the answer and the working name them: the
    // quadratic's FirstRoot and SecondRoot, (−b ∓ √D) : (2a); the incomplete
    // form's x₁ = 0 and x₂ = −b : a.
    const Exact* roots[2] = {nullptr, nullptr};
    if (solution.verdict == Verdict::TwoRoots) {
        if (incomplete) {
            roots[0] = &solution.result(0);
            roots[1] = &solution.result(1);
        } else {
            const Step* first = solution.step(StepKind::FirstRoot);
            const Step* second = solution.step(StepKind::SecondRoot);
            if (first == nullptr || second == nullptr) {
                return {};
            }
            roots[0] = &first->value;
            roots[1] = &second->value;
        }
    }
    Picture result;
    result.kind = Picture::Kind::Plot;
    picture::Plot& plot = result.plot;
    // The vertex, and the parabola's height there.
    const Real vertexX = -b / (2 * a);
    const Real vertexY = (a * vertexX + b) * vertexX + c;
    // The two roots lie at vertexX ∓ √D : (2a), with √D of its step to 64
    // bits; the incomplete form's, which are rational, at themselves.
    Real offset;
    if (const Step* discriminantRoot = solution.step(StepKind::DiscriminantRoot)) {
        offset = Approximate(std::get<Surd>(discriminantRoot->value)) / (2 * a);
    } else if (roots[0] != nullptr) {
        offset = vertexX - RealOf(*roots[0]);
    }
    // Half the width shown about the vertex: the roots with room beside them,
    // else as far as the parabola climbs to twice the vertex's height.
    Real half;
    if (solution.verdict == Verdict::TwoRoots) {
        half = Abs(offset) * Real(8, 5);
    } else if (solution.verdict == Verdict::NoRoots) {
        half = Root(Abs(vertexY / a));
    } else {
        half = vertexX != 0 ? Abs(vertexX) : Real(1);
    }
    Range x{vertexX - half, vertexX + half};
    // The y axis too when it lies near.
    if (x.low > 0 && x.low < 2 * half) {
        x.low = -half / 4;
    } else if (x.high < 0 && -x.high < 2 * half) {
        x.high = half / 4;
    }
    const Real left = a * (x.low - vertexX) * (x.low - vertexX) + vertexY;
    const Real right = a * (x.high - vertexX) * (x.high - vertexX) + vertexY;
    const Real zero = 0;
    const Range y = Around({&vertexY, &zero, &left, &right}, Real(1, 10), Real(1));
    SetAxes(plot, x, y, writer);

    // v = α·(u − uv)² + γ.
    const double alpha = ToDouble(a * x.span() * x.span() / y.span());
    const double vertexU = x.at(vertexX);
    const double gamma = ToDouble((vertexY - y.low) / y.span());
    Curve curve;
    constexpr int kSamples = 160;
    for (int i = 0; i <= kSamples; ++i) {
        const double u = static_cast<double>(i) / kSamples;
        curve.points.push_back({u, alpha * (u - vertexU) * (u - vertexU) + gamma});
    }
    curve.label = notation::Named("y", TermsText({{a, "x²"}, {b, "x"}, {c, ""}}, writer));
    plot.curves.push_back(std::move(curve));

    const std::string vertexText =
        PointText(writer.WriteValue(vertexX), writer.WriteValue(vertexY));
    const double axisV = y.at(0);
    if (solution.verdict == Verdict::TwoRoots) {
        const Real at[] = {vertexX - offset, vertexX + offset};
        std::string texts[2];
        for (int i = 0; i < 2; ++i) {
            const notation::Term root = writer.WriteValue(*roots[i]);
            texts[i] = root.rounded ? "≈ " + root.text : root.text;
            plot.marks.push_back(
                {{x.at(at[i]), axisV},
                 notation::Named(NameOf(i == 0 ? Formula::FirstRoot : Formula::SecondRoot), root)});
        }
        result.description = "Парабола перетинає вісь x у точках " + texts[0] + " і " + texts[1] +
                             ", вершина " + vertexText + ".";
        plot.marks.push_back({{vertexU, y.at(vertexY)}, "вершина " + vertexText});
    } else if (solution.verdict == Verdict::OneRoot) {
        // The one root is the vertex's x.
        const notation::Term root = writer.WriteValue(solution.result(0));
        plot.marks.push_back({{vertexU, axisV}, notation::Named(NameOf(Formula::OneRoot), root)});
        result.description = "Парабола дотикається до осі x вершиною в точці " +
                             (root.rounded ? "≈ " + root.text : root.text) + ".";
    } else {
        plot.marks.push_back({{vertexU, y.at(vertexY)}, "вершина " + vertexText});
        result.description = std::string("Парабола не перетинає вісь x: вершина ") + vertexText +
                             (vertexY > 0 ? " лежить вище" : " лежить нижче") +
                             " осі x, коренів немає.";
    }
    result.name = "квадратне рівняння " + Label(a, writer) + ", " + Label(b, writer) + ", " +
                  Label(c, writer);
    return result;
}

// The line y = a·x and the level y = c of a·x = c, crossing at its root.
Picture LinearPicture(const Solution& solution, const Notation& writer) {
    const Real& a = RealOf(solution.inputs[0]);
    const Real& c = RealOf(solution.inputs[1]);
    const bool crossing = solution.verdict == Verdict::OneRoot;
    const Step* root = solution.step(StepKind::LinearRoot);
    if (crossing && root == nullptr) {
        return {};
    }
    Picture result;
    result.kind = Picture::Kind::Plot;
    picture::Plot& plot = result.plot;
    const Real zero = 0;
    Range x{-1, 1};
    // The root as the section holds it.
    Real held;
    if (crossing) {
        held = RealOf(solution.result(0));
        x = Around({&zero, &held}, Real(3, 10), Real(1));
    }
    const Real left = a * x.low;
    const Real right = a * x.high;
    const Range y = Around({&zero, &c, &left, &right}, Real(1, 10), Real(1));
    SetAxes(plot, x, y, writer);

    const notation::Term lineTerm =
        a == 0 ? notation::Term{"0·x", false} : TermsText({{a, "x"}}, writer);
    Curve line{{{0, y.at(left)}, {1, y.at(right)}}, notation::Named("y", lineTerm), 0};
    Curve level{{{0, y.at(c)}, {1, y.at(c)}}, notation::Named("y", writer.WriteNumber(c)), 1};
    level.dashed = solution.verdict == Verdict::Infinitely;
    plot.curves.push_back(std::move(line));
    plot.curves.push_back(std::move(level));
    if (crossing) {
        const notation::Term shown = writer.WriteValue(RealOf(root->value), held);
        const std::string mark = notation::Named(NameOf(Formula::LinearRoot), shown);
        plot.marks.push_back({{x.at(held), y.at(c)}, mark});
        result.description = "Пряма " + plot.curves[0].label + " і пряма " + plot.curves[1].label +
                             " перетинаються при " + mark + ".";
    } else if (solution.verdict == Verdict::Infinitely) {
        result.description =
            "Пряма y = 0·x збігається з прямою y = 0: рівність справджується для будь-якого x.";
    } else {
        result.description = "Пряма y = 0·x і пряма " + plot.curves[1].label +
                             " паралельні й не перетинаються: розв’язку немає.";
    }
    result.name = "лінійне рівняння " + Label(a, writer) + ", " + Label(c, writer);
    return result;
}

// The two lines of the system, crossing at (x; y), parallel, or one over the
// other.
Picture SystemPicture(const Solution& solution, const Notation& writer) {
    const auto input = [&solution](std::size_t i) -> const Real& {
        return RealOf(solution.inputs[i]);
    };
    const Real &a1 = input(0), &b1 = input(1), &c1 = input(2);
    const Real &a2 = input(3), &b2 = input(4), &c2 = input(5);
    // One crossing (Δ ≠ 0), with x and y as the section holds them.
    const bool crossing = solution.verdict == Verdict::OneRoot;
    const Step* unknownX = solution.step(StepKind::UnknownX);
    const Step* unknownY = solution.step(StepKind::UnknownY);
    if (crossing && (unknownX == nullptr || unknownY == nullptr)) {
        return {};
    }
    Picture result;
    result.kind = Picture::Kind::Plot;
    picture::Plot& plot = result.plot;
    const bool rows[] = {a1 != 0 || b1 != 0, a2 != 0 || b2 != 0};
    std::vector<Real> xs{0}, ys{0};
    if (crossing) {
        xs.push_back(RealOf(solution.result(0)));
        ys.push_back(RealOf(solution.result(1)));
    } else {
        // The point of each line nearest the origin.
        const Real* row[2][3] = {{&a1, &b1, &c1}, {&a2, &b2, &c2}};
        for (int i = 0; i < 2; ++i) {
            if (rows[i]) {
                const Real& a = *row[i][0];
                const Real& b = *row[i][1];
                const Real scale = *row[i][2] / (a * a + b * b);
                xs.push_back(a * scale);
                ys.push_back(b * scale);
            }
        }
    }
    const auto bounds = [](const std::vector<Real>& values) {
        Range range{values[0], values[0]};
        for (const Real& value : values) {
            range.low = std::min(range.low, value);
            range.high = std::max(range.high, value);
        }
        return range;
    };
    Range x = bounds(xs);
    Range y = bounds(ys);
    // Equal units on both axes, so the lines cross at their true angle.
    Real span = std::max(x.span(), y.span());
    if (span == 0) {
        span = 2;
    }
    // Room around the crossing; parallel lines a little apart from the edges.
    span *= crossing ? Real(3, 2) : Real(2);
    x = Widened({x.low, x.high}, span);
    y = Widened({y.low, y.high}, span);
    x.high = x.low + span;
    y.high = y.low + span;
    plot.aspect = 1;
    SetAxes(plot, x, y, writer);

    const Real* row[2][3] = {{&a1, &b1, &c1}, {&a2, &b2, &c2}};
    std::string labels[2];
    for (int i = 0; i < 2; ++i) {
        labels[i] = EquationText({{*row[i][0], "x"}, {*row[i][1], "y"}}, *row[i][2], writer);
        if (!rows[i]) {
            continue;
        }
        Curve line = LineCurve(*row[i][0], *row[i][1], *row[i][2], x, y);
        line.label = labels[i];
        line.role = i;
        // Two lines with infinitely many solutions in common are one.
        line.dashed = i == 1 && !plot.curves.empty() && solution.verdict == Verdict::Infinitely;
        plot.curves.push_back(std::move(line));
    }
    const std::string both = labels[0] + " і " + labels[1];
    if (crossing) {
        const std::string point = PointText(writer.WriteValue(RealOf(unknownX->value), xs[1]),
                                            writer.WriteValue(RealOf(unknownY->value), ys[1]));
        plot.marks.push_back({{x.at(xs[1]), y.at(ys[1])}, point});
        result.description = "Прямі " + both + " перетинаються в точці " + point + ".";
    } else if (!rows[0] || !rows[1]) {
        result.description = "Одне з рівнянь не задає прямої (" +
                             (rows[0] ? labels[1] : labels[0]) + "); показано лише інше.";
        if (!rows[0] && !rows[1]) {
            result.description = "Жодне з рівнянь не задає прямої: " + both + ".";
        }
        result.note = result.description;
    } else if (plot.curves.size() == 2 && plot.curves[1].dashed) {
        result.description = "Прямі " + both + " збігаються: розв’язків безліч.";
    } else {
        result.description = "Прямі " + both + " паралельні й не перетинаються: розв’язків немає.";
    }
    result.name = "система " + Label(a1, writer) + ", " + Label(b1, writer) + ", " +
                  Label(c1, writer) + ", " + Label(a2, writer) + ", " + Label(b2, writer) + ", " +
                  Label(c2, writer);
    return result;
}

// ---- Euclid's rectangle ---------------------------------------------------

// A square whose side is below this part of the rectangle's longer side is
// under a pixel or two in any window: its step is told in words.
constexpr double kSmallestSquare = 1.0 / 250;

std::string StepsText(int count) {
    const int last = count % 10;
    const int tens = count % 100;
    if (last == 1 && tens != 11) {
        return std::to_string(count) + " крок";
    }
    if (last >= 2 && last <= 4 && (tens < 12 || tens > 14)) {
        return std::to_string(count) + " кроки";
    }
    return std::to_string(count) + " кроків";
}

// Euclid's rectangle of a НСД or НСК solution: each division of Euclid's
// algorithm cuts as many squares of the divisor's side as its quotient, along
// the width and the height in turn; the last divisor is the НСД.
Picture EuclidPicture(const Solution& solution, bool lcm) {
    Picture result;
    if (solution.inputs.size() != 2) {
        return result;
    }
    const Wide first = WideOf(solution.inputs[0]);
    const Wide second = WideOf(solution.inputs[1]);
    const UnsignedWide p = Magnitude(first);
    const UnsignedWide q = Magnitude(second);
    const std::string pText = IntegerToText(static_cast<Wide>(p));
    const std::string qText = IntegerToText(static_cast<Wide>(q));
    result.name =
        std::string(lcm ? "НСК " : "НСД ") + IntegerToText(first) + ", " + IntegerToText(second);
    if (p == 0 || q == 0) {
        // No rectangle: a side of length zero.
        return result;
    }
    result.kind = Picture::Kind::Euclid;
    picture::Euclid& e = result.euclid;
    UnsignedWide longer = std::max(p, q);
    UnsignedWide shorter = std::min(p, q);
    const long double unit = static_cast<long double>(longer);
    e.width = 1;
    e.height = static_cast<double>(static_cast<long double>(shorter) / unit);
    e.widthLabel = IntegerToText(static_cast<Wide>(longer));
    e.heightLabel = IntegerToText(static_cast<Wide>(shorter));
    // The part of the rectangle not yet cut starts at (x, y).
    double x = 0, y = 0;
    int step = 0;
    bool shown = true;
    for (const Step& division : solution.steps) {
        if (division.kind != StepKind::Division) {
            continue;
        }
        const bool across = step % 2 == 0; // squares along the width
        const auto side = static_cast<UnsignedWide>(WideOf(solution.operand(division, 1)));
        const auto count = static_cast<UnsignedWide>(WideOf(solution.operand(division, 2)));
        const double s = static_cast<double>(static_cast<long double>(side) / unit);
        if (s < kSmallestSquare) {
            shown = false;
        }
        if (shown) {
            for (UnsignedWide i = 0; i < count; ++i) {
                e.squares.push_back({x, y, s, step});
                (across ? x : y) += s;
            }
            ++e.shownSteps;
            e.sides.push_back(IntegerToText(static_cast<Wide>(side)));
        }
        ++step;
    }
    e.steps = step;
    const auto gcd =
        static_cast<UnsignedWide>(WideOf(solution.step(StepKind::GreatestDivisor)->value));
    const std::string gcdText = IntegerToText(static_cast<Wide>(gcd));
    e.result = "НСД = " + gcdText;
    result.description = "Прямокутник " + pText + " × " + qText + " розрізано на квадрати за " +
                         StepsText(e.steps) + "; сторона найменшого квадрата — НСД = " + gcdText +
                         ".";
    if (e.shownSteps < e.steps) {
        result.note = "Ще " + StepsText(e.steps - e.shownSteps) +
                      ": квадрати надто малі, щоб їх показати; найменший має сторону " + gcdText +
                      ".";
        result.description += " " + result.note;
    }
    if (lcm) {
        // НСК = p·q : НСД with the sides put in: |p·q| is p·q.
        const Wide multiple = WideOf(solution.step(StepKind::LeastMultiple)->value);
        const FormulaTree& formula = TreeOf(Formula::LeastMultiple);
        const Shown sides[] = {{pText, true}, {qText, true}, {gcdText, true}};
        const Put puts[] = {{formula.operands[0], &sides[0]},
                            {formula.operands[1], &sides[1]},
                            {formula.operands[2], &sides[2]},
                            {formula.tree.Children(formula.body)[0], nullptr}};
        e.result = "НСК = " + PutNumbers(Formula::LeastMultiple, puts, U'.').Text(U'.') + " = " +
                   IntegerToText(multiple);
        result.description += " " + e.result + ".";
    }
    return result;
}

// ---- Fraction bars --------------------------------------------------------

// More parts than this in one whole are too thin to count.
constexpr Wide kCountableParts = 48;
// More wholes than this make every whole too small to read.
constexpr int kMostWholes = 12;

std::string FractionText(Wide numerator, Wide denominator) {
    return notation::FractionOf(numerator, denominator);
}

// a/b with the sign on the numerator.
picture::Bar MakeBar(Wide numerator, Wide denominator, int role, std::string label) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    return {std::move(label), numerator, denominator, denominator <= kCountableParts, role, 0};
}

int WholesOf(const picture::Bar& bar) {
    const UnsignedWide n = Magnitude(bar.numerator);
    const UnsignedWide d = static_cast<UnsignedWide>(bar.denominator);
    return static_cast<int>(std::min<UnsignedWide>((n + d - 1) / d, UnsignedWide{kMostWholes} + 1));
}

Picture FractionPicture(const PictureSource& source) {
    Picture result;
    result.kind = Picture::Kind::Bars;
    picture::Bars& bars = result.bars;
    const Solution& solution = source.solution;
    std::vector<Wide> v;
    for (const Exact& input : solution.inputs) {
        v.push_back(WideOf(input));
    }
    using Kind = PictureSource::Kind;
    std::string expression;
    Wide unreducedNumerator = 0, unreducedDenominator = 1;
    if (source.kind == Kind::Reduction) {
        unreducedNumerator = v[0];
        unreducedDenominator = v[1];
        result.name = "скорочення " + FractionText(v[0], v[1]);
        expression = FractionText(v[0], v[1]);
    } else {
        // The signs on the numerators, as the working puts them.
        const Wide a = v[1] < 0 ? -v[0] : v[0], b = v[1] < 0 ? -v[1] : v[1];
        const Wide c = v[3] < 0 ? -v[2] : v[2], d = v[3] < 0 ? -v[3] : v[3];
        const std::string first = FractionText(v[0], v[1]);
        const std::string second = FractionText(v[2], v[3]);
        // The least common denominator of the two, the grid of a sum, a
        // difference and a quotient: the sum's and the difference's as their
        // solution takes it, the quotient's (which the working does not
        // need) from core's НСК.
        const Step* commonStep = solution.step(StepKind::CommonDenominator);
        const Step* numeratorStep = solution.step(StepKind::Numerator);
        const bool added = source.kind == Kind::Sum || source.kind == Kind::Difference;
        const Wide common = commonStep != nullptr ? WideOf(commonStep->value)
                            : added               ? b
                                                  : LeastCommonMultiple(b, d);
        const Wide firstOnGrid =
            added ? WideOf(solution.operand(*numeratorStep, 0)) : a * (common / b);
        const Wide secondOnGrid =
            added ? WideOf(solution.operand(*numeratorStep, 1)) : c * (common / d);
        const auto onGrid = [&](Wide numerator, Wide denominator, Wide gridNumerator, int role) {
            const std::string text = FractionText(numerator, denominator);
            const std::string grid = FractionText(gridNumerator, common);
            return MakeBar(gridNumerator, common, role, text == grid ? text : text + " = " + grid);
        };
        switch (source.kind) {
        case Kind::Sum:
        case Kind::Difference: {
            const bool sum = source.kind == Kind::Sum;
            bars.bars.push_back(onGrid(a, b, firstOnGrid, 0));
            bars.bars.push_back(onGrid(c, d, secondOnGrid, 1));
            unreducedNumerator = WideOf(numeratorStep->value);
            unreducedDenominator = common;
            expression = first + (sum ? " + " : " − ") + second;
            result.name = (sum ? "сума " : "різниця ") + first + ", " + second;
            break;
        }
        case Kind::Product:
            unreducedNumerator = WideOf(numeratorStep->value);
            unreducedDenominator = WideOf(solution.step(StepKind::Denominator)->value);
            expression = notation::FractionOperand(v[0], v[1]) + std::string(notation::kTimes) +
                         notation::FractionOperand(v[2], v[3]);
            result.name = "добуток " + first + ", " + second;
            if (a >= 0 && c >= 0 && a <= b && c <= d && b <= kCountableParts &&
                d <= kCountableParts) {
                bars.hasArea = true;
                bars.area = {b, d, a, c, FractionText(a, b) + " від " + FractionText(c, d)};
            } else {
                bars.bars.push_back(MakeBar(a, b, 0, first));
                bars.bars.push_back(MakeBar(c, d, 1, second));
            }
            break;
        case Kind::Quotient: {
            // a/b : c/d = a/b · d/c, the sign of c put on d.
            unreducedNumerator = WideOf(numeratorStep->value);
            unreducedDenominator = WideOf(solution.step(StepKind::Denominator)->value);
            expression = notation::FractionOperand(v[0], v[1]) + std::string(notation::kDivide) +
                         notation::FractionOperand(v[2], v[3]);
            result.name = "частка " + first + ", " + second;
            // The dividend and the divisor on their common grid, the divisor
            // laid along the dividend as many times as it fits.
            picture::Bar dividend = onGrid(a, b, firstOnGrid, 0);
            const picture::Bar divisor = onGrid(c, d, secondOnGrid, 1);
            dividend.divisorLength =
                static_cast<double>(static_cast<long double>(Magnitude(divisor.numerator)) /
                                    static_cast<long double>(divisor.denominator));
            bars.bars.push_back(dividend);
            bars.bars.push_back(divisor);
            break;
        }
        default:
            return {};
        }
    }
    const std::string unreduced = FractionText(unreducedNumerator, unreducedDenominator);
    const Wide rn = WideOf(solution.result(0));
    const Wide rd = WideOf(solution.result(1));
    const std::string reduced = FractionText(rn, rd);
    bars.bars.push_back(
        MakeBar(unreducedNumerator, unreducedDenominator, 2,
                expression == unreduced ? unreduced : expression + " = " + unreduced));
    if (unreduced != reduced) {
        bars.bars.push_back(MakeBar(rn, rd, 2, "= " + reduced));
    }
    bool uncountable = false;
    bars.wholes = 1;
    for (const picture::Bar& bar : bars.bars) {
        bars.wholes = std::max(bars.wholes, WholesOf(bar));
        uncountable = uncountable || !bar.showParts;
    }
    if (bars.wholes > kMostWholes) {
        bars.wholes = kMostWholes;
        result.note = "Дріб більший за " + std::to_string(kMostWholes) +
                      " цілих: смуги показано лише до " + std::to_string(kMostWholes) + ".";
    }
    if (uncountable) {
        const std::string parts =
            "Знаменник завеликий, щоб показати частини: смуги показують лише частку цілого.";
        result.note = result.note.empty() ? parts : result.note + " " + parts;
    }
    result.description = "Смуги дробів: " + expression + " = " + unreduced;
    if (unreduced != reduced) {
        result.description += " = " + reduced;
    }
    result.description += ".";
    if (bars.hasArea) {
        result.description = "Квадрат, поділений на " + IntegerToText(v[1]) + " стовпців і " +
                             IntegerToText(v[3]) + " рядків; зафарбовано " +
                             IntegerToText(v[0] * v[2]) + " з " + IntegerToText(v[1] * v[3]) +
                             " клітинок: " + expression + " = " + unreduced +
                             (unreduced != reduced ? " = " + reduced : "") + ".";
    }
    if (!result.note.empty()) {
        result.description += " " + result.note;
    }
    return result;
}

} // namespace

Picture MakePicture(const PictureSource& source, const Notation& notation) {
    using Kind = PictureSource::Kind;
    const Solution& solution = source.solution;
    // A failed computation has no picture.
    if (solution.failure || solution.verdict == Verdict::Failed) {
        return {};
    }
    const std::size_t inputs = solution.inputs.size();
    switch (source.kind) {
    case Kind::Quadratic:
        // The incomplete form a·x² + b·x = 0 has a and b only.
        return inputs == 3 || inputs == 2 ? QuadraticPicture(solution, notation) : Picture{};
    case Kind::Linear:
        return inputs == 2 ? LinearPicture(solution, notation) : Picture{};
    case Kind::System:
        return inputs == 6 ? SystemPicture(solution, notation) : Picture{};
    case Kind::Gcd:
    case Kind::Lcm: {
        // Worked by the prime factors, the common factors; otherwise the
        // rectangle cut by Euclid's divisions, from Euclid's solution of the
        // same numbers where the working went another way (a 0 among them).
        const bool lcm = source.kind == Kind::Lcm;
        if (WorkedByFactors(solution)) {
            return FactorPicture(solution, lcm);
        }
        if (solution.method != Method::Euclid && inputs == 2) {
            const Wide a = WideOf(solution.inputs[0]);
            const Wide b = WideOf(solution.inputs[1]);
            return EuclidPicture(lcm ? SolveLcmExactly(a, b, Method::Euclid)
                                     : SolveGcdExactly(a, b, Method::Euclid),
                                 lcm);
        }
        return EuclidPicture(solution, lcm);
    }
    case Kind::Reduction:
    case Kind::Sum:
    case Kind::Difference:
    case Kind::Product:
    case Kind::Quotient:
        return solution.results.size() == 2 ? FractionPicture(source) : Picture{};
    case Kind::None:
        break;
    }
    return {};
}

} // namespace core
