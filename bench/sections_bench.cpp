// SPDX-License-Identifier: GPL-3.0-or-later
// What one click costs in each real-number section: reading its boxes as the
// exact numbers typed, computing exactly, showing the answer and writing the
// working behind it (Хід розв'язання), on school
// inputs (up to six significant digits) and on extreme ones (hundreds of
// digits, exponents near the range limits). The reference beside them is the
// binary way a click used to go: strtold for each box, the same formula in
// extended precision and snprintf for the answer.
// Targets: every school computation under 50 µs, every one under 1 ms.
#include "core/tasks/sections.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Boxes = std::vector<std::string>;

// A mantissa of `digits` digits (1234567890123…) with a decimal exponent.
std::string longNumber(int digits, int exponent, bool negative = false) {
    std::string text = negative ? "-" : "";
    for (int k = 0; k < digits; ++k) {
        text += static_cast<char>('1' + k % 9);
        if (k == 0) {
            text += '.';
        }
    }
    return text + "e" + std::to_string(exponent);
}

// One click: the section's entry reads the boxes, computes and writes the
// shown texts and the working.
void solve(benchmark::State& state, core::Task task, Boxes boxes) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::Solve(task, boxes, U'.'));
    }
}

// The binary quadratic: three strtold readings, the roots in extended
// precision, two snprintf texts.
void binaryQuadraticReference(benchmark::State& state, Boxes boxes) {
    char buffer[64];
    for (auto _ : state) {
        const long double a = std::strtold(boxes[0].c_str(), nullptr);
        const long double b = std::strtold(boxes[1].c_str(), nullptr);
        const long double c = std::strtold(boxes[2].c_str(), nullptr);
        const long double root = std::sqrt(b * b - 4 * a * c);
        std::snprintf(buffer, sizeof buffer, "%.15Lg", (-b - root) / (2 * a));
        benchmark::DoNotOptimize(std::string(buffer));
        std::snprintf(buffer, sizeof buffer, "%.15Lg", (-b + root) / (2 * a));
        benchmark::DoNotOptimize(std::string(buffer));
    }
}

void registerAll() {
    using core::Task;
    const std::string huge = longNumber(300, 4900);
    const std::string tiny = longNumber(300, -4900, true);
    const std::string big = longNumber(300, 150);
    const std::string small = longNumber(300, -300);
    const std::string largest = longNumber(300, 307);
    const std::string denormal = longNumber(300, -320);

    const struct {
        const char* name;
        Task task;
        Boxes school;
        Boxes extreme;
    } calculator[] = {
        {"sum", Task::CalculatorSum, {"123.456", "-0.0789"}, {huge, tiny}},
        {"difference",
         Task::CalculatorDifference,
         {"98765.4", "0.000123"},
         {huge, longNumber(299, 4899)}},
        {"product", Task::CalculatorProduct, {"-12.345", "6.789"}, {huge, tiny}},
        {"quotient", Task::CalculatorQuotient, {"1", "7.00003"}, {largest, denormal}},
        {"root", Task::CalculatorSquareRoot, {"2.25001"}, {largest}},
    };
    for (const auto& row : calculator) {
        benchmark::RegisterBenchmark((std::string("school/calculator/") + row.name).c_str(), solve,
                                     row.task, row.school);
        benchmark::RegisterBenchmark((std::string("extreme/calculator/") + row.name).c_str(), solve,
                                     row.task, row.extreme);
    }
    benchmark::RegisterBenchmark("school/linear", solve, Task::Linear, Boxes{"-327", "535"});
    benchmark::RegisterBenchmark("extreme/linear", solve, Task::Linear, Boxes{big, largest});
    benchmark::RegisterBenchmark("school/quadratic", solve, Task::Quadratic,
                                 Boxes{"2.5", "-7.3", "1.25"});
    benchmark::RegisterBenchmark("school/quadratic/one root", solve, Task::Quadratic,
                                 Boxes{"1", "-0.6", "0.09"});
    // Roots 1e-9 and 1e9: one of them only shows after heavy cancellation.
    benchmark::RegisterBenchmark("school/quadratic/far roots", solve, Task::Quadratic,
                                 Boxes{"1", "-1000000000", "1"});
    benchmark::RegisterBenchmark("extreme/quadratic", solve, Task::Quadratic,
                                 Boxes{small, big, small});
    benchmark::RegisterBenchmark("extreme/quadratic/denormal a", solve, Task::Quadratic,
                                 Boxes{denormal, big, largest});
    // The most digits a box takes, at exponents a school's numbers never have.
    benchmark::RegisterBenchmark(
        "extreme/quadratic/4932 digits", solve, Task::Quadratic,
        Boxes{longNumber(4932, -323), longNumber(4932, 154), longNumber(4932, -323, true)});
    benchmark::RegisterBenchmark("school/incomplete quadratic", solve, Task::IncompleteQuadratic,
                                 Boxes{"-7.45", "-12.9"});
    benchmark::RegisterBenchmark("extreme/incomplete quadratic", solve, Task::IncompleteQuadratic,
                                 Boxes{denormal, largest});
    benchmark::RegisterBenchmark("school/system", solve, Task::System,
                                 Boxes{"1.5", "-2.25", "3.1", "0.4", "7.75", "-1.2"});
    benchmark::RegisterBenchmark("extreme/system", solve, Task::System,
                                 Boxes{big, small, big, small, big, small});
    benchmark::RegisterBenchmark("reference/binary quadratic", binaryQuadraticReference,
                                 Boxes{"2.5", "-7.3", "1.25"});
}

// Keeps the slowest time of each kind and prints it against its target.
class TargetReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // With repetitions, only their median counts.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
                continue;
            }
            const std::string name = run.run_name.function_name;
            const std::string kind = name.substr(0, name.find('/'));
            // Processor time, so that other work on the machine does not count.
            const double nanoseconds = run.GetAdjustedCPUTime(); // the default unit
            slowest_[kind] = std::max(slowest_[kind], nanoseconds);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printTargets() const {
        const auto show = [&](const char* kind, double targetMicroseconds) {
            const auto found = slowest_.find(kind);
            if (found != slowest_.end()) {
                std::printf("slowest %s computation: %.2f µs (target: under %.0f µs)\n", kind,
                            found->second / 1000, targetMicroseconds);
            }
        };
        show("school", 50);
        show("extreme", 1000);
        if (const auto found = slowest_.find("reference"); found != slowest_.end()) {
            std::printf("the binary reference: %.2f µs\n", found->second / 1000);
        }
    }

  private:
    std::map<std::string, double> slowest_;
};

} // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTargets();
    benchmark::Shutdown();
    return 0;
}
