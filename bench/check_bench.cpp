// Checking a pupil's attempt of ten lines on school numbers, right and with
// mistakes, for the quadratic, the system and the fractions: each well under
// a millisecond.
#include "core/check/pupil_check.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

struct Attempt {
    core::Task task;
    std::vector<std::string> boxes;
    std::vector<std::string> lines;
};

const Attempt kAttempts[] = {
    {core::Task::Quadratic,
     {"1", "-5", "6"},
     {"x² − 5x + 6 = 0", "a = 1; b = −5; c = 6", "D = b² − 4ac = 25 − 24 = 1", "D = 25 + 24 = 49",
      "√D = 1", "x₁ = (−b − √D) : (2a) = (5 − 1) : 2 = 2", "x₂ = (5 + 1) : 1 = 6",
      "x₂ = (5 + 1) : 2 = 3", "(x − 2)(x − 3) = 0", "x₁ = 2; x₂ = 3"}},
    {core::Task::System,
     {"2", "1", "5", "1", "-1", "1"},
     {"2x + y = 5", "x − y = 1", "Δ = a₁b₂ − a₂b₁ = 2·(−1) − 1·1 = −3", "Δ₁ = −3",
      "Δ₁ = c₁b₂ − c₂b₁ = −5 − 1 = −6", "Δ₂ = 2·1 − 1·5 = −3", "x = Δ₁ : Δ = 2", "y = Δ₂ : Δ = 1",
      "3x = 6", "(x; y) = (2; 1)"}},
    {core::Task::FractionSum,
     {"1", "4", "1", "6"},
     {"1/4 + 1/6 = 2/10", "НСК(4; 6) = 12", "спільний знаменник = 12", "додатковий множник = 3",
      "додатковий множник = 2", "1/4 = 3/12", "1/6 = 2/12", "3/12 + 2/12 = 5/12",
      "1/4 + 1/6 = 10/24", "Відповідь: 5/12"}},
};

void CheckTenLines(benchmark::State& state) {
    const Attempt& attempt = kAttempts[state.range(0)];
    core::Failure failure;
    for (auto _ : state) {
        auto checked = core::CheckTask(attempt.task, attempt.boxes, U',', attempt.lines, failure);
        benchmark::DoNotOptimize(checked);
    }
}
BENCHMARK(CheckTenLines)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
