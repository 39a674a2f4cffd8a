// SPDX-License-Identifier: GPL-3.0-or-later
// What one picture beside the working costs: its geometry worked out from
// the task's solution (core::MakePicture) and its painting with QPainter into
// an image of the size the working window gives it, at 1× and 2×, on school
// examples and on the extreme inputs the sections accept (300-digit numbers,
// exponents near ±308 and −324, 2147483647 and 1).
// Target: every picture, geometry and painting together, well under a frame
// (16 ms).
#include "core/numbers/real_reading.h"
#include "core/picture/picture.h"
#include "core/tasks/notation_writer.h"
#include "core/tasks/sections.h"
#include "window/solution_picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Kind = core::PictureSource::Kind;

// The picture source of a real-number task, its numbers read and solved as
// the section reads and solves them.
core::PictureSource Reals(Kind kind, const std::vector<std::string>& texts) {
    std::vector<core::Real> numbers;
    numbers.reserve(texts.size());
    for (const std::string& text : texts) {
        numbers.push_back(core::ReadReal(text, U'.', core::Format::Double));
    }
    return core::PictureSourceOf(kind, {numbers, {}});
}

// The picture source of an integer task, solved as the section solves it.
core::PictureSource Integers(Kind kind, const std::vector<core::Wide>& v) {
    return core::PictureSourceOf(kind, {{}, v});
}

std::string Digits(int count, const std::string& exponent = "") {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char>('1' + i % 9);
    }
    return text + exponent;
}

// A mantissa of `count` digits (1.2345…) with an exponent.
std::string LongNumber(int count, const std::string& exponent) {
    const std::string digits = Digits(count);
    return digits.substr(0, 1) + "." + digits.substr(1) + exponent;
}

struct Case {
    const char* name;
    core::PictureSource source;
};

std::vector<Case> Cases() {
    const std::string big = Digits(300);
    const std::string tiny = "0." + std::string(290, '0') + Digits(10);
    return {
        {"quadratic/school", Reals(Kind::Quadratic, {"2", "-0.6", "-0.2"})},
        {"quadratic/300 digits", Reals(Kind::Quadratic, {tiny, "1", "-" + big})},
        {"quadratic/4932 digits",
         Reals(Kind::Quadratic, {LongNumber(4932, "E-323"), LongNumber(4932, "E154"),
                                 "-" + LongNumber(4932, "E-323")})},
        {"quadratic/e±308", Reals(Kind::Quadratic, {"4.9e-324", "1e154", "-1.7e308"})},
        {"quadratic/no roots e308", Reals(Kind::Quadratic, {"1e-308", "1e-300", "1.7e308"})},
        {"linear/e±308", Reals(Kind::Linear, {"4.9e-324", "1e-20"})},
        {"system/school", Reals(Kind::System, {"2", "1", "5", "1", "-1", "1"})},
        {"system/300 digits", Reals(Kind::System, {big, "1", big, "1", tiny, "2"})},
        {"system/parallel e308", Reals(Kind::System, {"1e308", "1e308", "1", "1", "1", "1e-308"})},
        {"gcd/1071 462", Integers(Kind::Gcd, {1071, 462})},
        {"gcd/2147483647 1", Integers(Kind::Gcd, {2147483647, 1})},
        {"gcd/Fibonacci", Integers(Kind::Gcd, {1836311903, 1134903170})},
        {"lcm/2147483647 2147483646", Integers(Kind::Lcm, {2147483647, 2147483646})},
        {"sum/school", Integers(Kind::Sum, {1, 4, 1, 6})},
        {"sum/2147483647", Integers(Kind::Sum, {2147483647, 2147483646, 1, 2147483647})},
        {"quotient/2147483647 1", Integers(Kind::Quotient, {2147483647, 1, 1, 2147483647})},
        {"product/area", Integers(Kind::Product, {47, 48, 45, 46})},
    };
}

void Geometry(benchmark::State& state, const core::PictureSource& source) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::MakePicture(source, core::Notation(U'.')));
    }
}

void Painting(benchmark::State& state, const core::PictureSource& source, int scale) {
    const core::Picture picture = core::MakePicture(source, core::Notation(U'.'));
    QImage image(QSize(480, 320) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    const QPalette palette = QApplication::palette();
    QFont font = QApplication::font();
    font.setPixelSize(14);
    for (auto _ : state) {
        QPainter painter(&image);
        window::SolutionPicture::Paint(painter, QRectF(0, 0, 480, 320), picture, palette, font);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Painting text needs the fonts of a GUI application, not a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    for (const Case& c : Cases()) {
        benchmark::RegisterBenchmark((std::string("geometry/") + c.name).c_str(), Geometry,
                                     c.source)
            ->Unit(benchmark::kMicrosecond);
        for (int scale : {1, 2}) {
            benchmark::RegisterBenchmark(
                (std::string("paint ") + std::to_string(scale) + "x/" + c.name).c_str(), Painting,
                c.source, scale)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
