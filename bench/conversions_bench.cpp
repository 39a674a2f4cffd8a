// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and showing reals against the C library's strtold and
// snprintf("%.15Lg") on the same inputs, in the same run. Prints the ratios.
// The program reads each text both ways (the extended value decides whether
// it is accepted, the exact value is what it computes with) and shows exact
// values; the references only round binary values.
#include "core/numbers/real_reading.h"
#include "core/numbers/real_showing.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

const std::vector<std::string>& texts() {
    static const std::vector<std::string> inputs = {
        "0.1",
        "12",
        "-3.75",
        "1e30",
        "2.5e-7",
        "123456.789",
        "1e400",
        "0.000012",
        "  42  ",
        "3.14159265358979",
        "987654321987654321",
        "1e-4000",
    };
    return inputs;
}

const std::vector<long double>& values() {
    static const std::vector<long double> inputs = [] {
        std::vector<long double> v;
        for (const auto& text : texts()) {
            v.push_back(std::strtold(text.c_str(), nullptr));
        }
        v.push_back(1.0L / 3);
        v.push_back(std::sqrt(2.0L) / 7);
        return v;
    }();
    return inputs;
}

// The same numbers held exactly, with one third and a root's rational bound.
const std::vector<core::Real>& exactValues() {
    static const std::vector<core::Real> inputs = [] {
        std::vector<core::Real> v;
        for (const auto& text : texts()) {
            v.push_back(core::ReadReal(text, U'.', core::Format::Extended));
        }
        v.emplace_back(1, 3);
        v.push_back(core::Bounds(core::SurdQuotient(0, 1, 2, 7), 128).first);
        return v;
    }();
    return inputs;
}

void textToReal(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& text : texts()) {
            benchmark::DoNotOptimize(core::TextToReal(text, U'.'));
        }
    }
}
BENCHMARK(textToReal);

void readReal(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& text : texts()) {
            benchmark::DoNotOptimize(core::ReadReal(text, U'.', core::Format::Extended));
        }
    }
}
BENCHMARK(readReal);

void strtoldReference(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& text : texts()) {
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
        }
    }
}
BENCHMARK(strtoldReference);

void realToText(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& value : exactValues()) {
            benchmark::DoNotOptimize(core::RealToText(value, U'.'));
        }
    }
}
BENCHMARK(realToText);

void snprintfReference(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (const long double value : values()) {
            std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
            benchmark::DoNotOptimize(std::string(buffer));
        }
    }
}
BENCHMARK(snprintfReference);

// Keeps each benchmark's time per iteration so the ratios can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatio(const char* ours, const char* reference) const {
        const auto a = times_.find(ours);
        const auto b = times_.find(reference);
        if (a != times_.end() && b != times_.end() && b->second > 0) {
            std::printf("%s / %s = %.2f\n", ours, reference, a->second / b->second);
        }
    }

  private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("textToReal", "strtoldReference");
    reporter.printRatio("readReal", "strtoldReference");
    reporter.printRatio("realToText", "snprintfReference");
    benchmark::Shutdown();
    return 0;
}
