// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's set of 30 variants of 8 tasks (two at each level, of the
// quadratic equations, the systems, the fractions and НСД) with its
// answer key: made, laid out and written as a PDF to a file, the font read
// from its file each time; the goal is under two seconds. The reference in
// the same run is the same set written as plain text, which makes the same
// tasks, answers and workings and leaves out only the PDF; the parts alone
// (the tasks, the sheet's lines, the PDF from ready lines) show where the
// time goes.
#include "core/sheet/font.h"
#include "core/sheet/pdf.h"
#include "core/sheet/variants.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

core::VariantsChoice ThirtyVariants() {
    core::VariantsChoice choice;
    choice.kinds = {{core::Task::Quadratic},
                    {core::Task::System, core::Method::Substitution},
                    {core::Task::FractionSum},
                    {core::Task::Gcd}};
    choice.levels = {{core::Level::Initial, 2, 2},
                     {core::Level::Middle, 2, 3},
                     {core::Level::Sufficient, 2, 4},
                     {core::Level::High, 2, 6}};
    choice.variants = 30;
    choice.set = 2027;
    choice.className = "8-Б";
    choice.date = "12.01.2027";
    return choice;
}

std::string OutputFile() {
    return (std::filesystem::temp_directory_path() /
            ("variants_bench_" + std::to_string(::getpid()) + ".out"))
        .string();
}

void Write(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The whole call of `chyslovyr --variants -o FILE.pdf` for the set.
void VariantsPdf(benchmark::State& state) {
    const core::VariantsChoice choice = ThirtyVariants();
    const std::string file = OutputFile();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<core::SheetLine> lines = core::VariantsSheet(core::MakeVariants(choice));
        const std::string pdf =
            core::WritePdf(lines, core::TrueTypeFont::FromFile(CHYSLOVYR_SHEET_FONT));
        Write(file, pdf);
        bytes = pdf.size();
    }
    std::remove(file.c_str());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(VariantsPdf)->Unit(benchmark::kMillisecond);

// The reference: `chyslovyr --variants --text -o FILE.txt` for the same set.
void VariantsText(benchmark::State& state) {
    const core::VariantsChoice choice = ThirtyVariants();
    const std::string file = OutputFile();
    for (auto _ : state) {
        Write(file, core::WriteText(core::VariantsSheet(core::MakeVariants(choice))));
    }
    std::remove(file.c_str());
}
BENCHMARK(VariantsText)->Unit(benchmark::kMillisecond);

void MakeVariants(benchmark::State& state) {
    const core::VariantsChoice choice = ThirtyVariants();
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::MakeVariants(choice));
    }
}
BENCHMARK(MakeVariants)->Unit(benchmark::kMillisecond);

void PdfOfReadyLines(benchmark::State& state) {
    const std::vector<core::SheetLine> lines =
        core::VariantsSheet(core::MakeVariants(ThirtyVariants()));
    const core::TrueTypeFont font = core::TrueTypeFont::FromFile(CHYSLOVYR_SHEET_FONT);
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::WritePdf(lines, font));
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(PdfOfReadyLines)->Unit(benchmark::kMillisecond);

void ReadFont(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::TrueTypeFont::FromFile(CHYSLOVYR_SHEET_FONT));
    }
}
BENCHMARK(ReadFont)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
