// SPDX-License-Identifier: GPL-3.0-or-later
// The common divisor of the integer sections beside the plain subtraction
// loop it replaces. The loop takes one step per subtraction, over two billion
// for 2147483647 with 1, so it is measured on 1000000 with 1 and its rate of
// subtractions shows what the full case would cost.
#include "core/numbers/gcd.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

void SubtractiveGcd(benchmark::State& state) {
    core::Wide first = state.range(0);
    core::Wide second = state.range(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        benchmark::DoNotOptimize(core::SubtractiveGcd(first, second));
    }
}
BENCHMARK(SubtractiveGcd)
    ->Args({2147483647, 1})
    ->Args({2147483647, 2147483646})
    ->Args({1836311903, 1134903170}); // consecutive Fibonacci numbers: the most remainder steps

std::int32_t subtractionLoop(std::int32_t first, std::int32_t second) {
    while (first != second) {
        if (second < first) {
            first -= second;
        } else {
            second -= first;
        }
    }
    return first;
}

void SubtractionLoop(benchmark::State& state) {
    auto first = static_cast<std::int32_t>(state.range(0));
    auto second = static_cast<std::int32_t>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        benchmark::DoNotOptimize(subtractionLoop(first, second));
    }
    // One subtraction per unit the larger number exceeds the divisor.
    state.counters["subtractions"] = benchmark::Counter(
        static_cast<double>(state.range(0) - 1), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(SubtractionLoop)->Args({1000000, 1})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
