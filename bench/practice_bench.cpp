// SPDX-License-Identifier: GPL-3.0-or-later
// Making a practice task, which the pupil waits for: well under a
// millisecond for every section at every level. Solving the task just made
// with its working, which the pupil's «Обчислити» costs, is the reference in
// the same run; making the task costs a small fraction of it. A hint, which
// solves the task and checks the pupil's lines, is measured on an attempt of
// three lines beside it.
#include "core/practice/practice.h"
#include "core/tasks/sections.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Each task at the level the benchmark's argument names, its numbers
// changing from run to run as a session's do.
void MakeTasks(benchmark::State& state, core::Task task) {
    const auto level = static_cast<core::Level>(state.range(0));
    std::uint64_t number = 1;
    for (auto _ : state) {
        core::PracticeTask made = core::MakeTask(task, core::Method::Default, level, number++);
        benchmark::DoNotOptimize(made);
    }
}

// The reference: the task made, then solved with its working.
void SolveMadeTasks(benchmark::State& state, core::Task task) {
    const auto level = static_cast<core::Level>(state.range(0));
    std::vector<core::PracticeTask> made;
    for (std::uint64_t number = 1; number <= 64; ++number) {
        made.push_back(core::MakeTask(task, core::Method::Default, level, number));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const core::PracticeTask& each = made[next++ % made.size()];
        core::Outcome outcome = core::Solve(each.task, each.boxes, U'.', true, each.method);
        benchmark::DoNotOptimize(outcome);
    }
}

void Hint(benchmark::State& state) {
    const core::PracticeTask task =
        core::MakeTask(core::Task::Quadratic, core::Method::Discriminant, core::Level::Middle, 1);
    core::PracticeAttempt attempt(task);
    std::vector<std::string> lines;
    for (int i = 0; i < 3; ++i) {
        lines.push_back(attempt.NextHint().line);
        attempt.Add(lines.back());
    }
    for (auto _ : state) {
        core::Hint hint = core::HintFor(task, lines);
        benchmark::DoNotOptimize(hint);
    }
}

} // namespace

#define PRACTICE_BENCHMARKS(name, task)                                                            \
    BENCHMARK_CAPTURE(MakeTasks, name, task)->DenseRange(0, 3);                                    \
    BENCHMARK_CAPTURE(SolveMadeTasks, name, task)->DenseRange(0, 3)

PRACTICE_BENCHMARKS(calculator_quotient, core::Task::CalculatorQuotient);
PRACTICE_BENCHMARKS(linear, core::Task::Linear);
PRACTICE_BENCHMARKS(quadratic, core::Task::Quadratic);
PRACTICE_BENCHMARKS(system, core::Task::System);
PRACTICE_BENCHMARKS(gcd, core::Task::Gcd);
PRACTICE_BENCHMARKS(reduction, core::Task::Reduction);
PRACTICE_BENCHMARKS(fraction_sum, core::Task::FractionSum);
BENCHMARK(Hint);

BENCHMARK_MAIN();
