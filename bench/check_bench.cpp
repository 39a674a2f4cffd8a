// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a pupil's attempt of ten lines on school numbers, right and with
// mistakes, for the quadratic, the system and the fractions: each well under
// a millisecond.
//
// Then the quadratic x² − 5x + 6 = 0 at scale: attempts of 10, 100 and 1,000
// lines, and one line of 1 KB, 100 KB and 10 MB, checked whole and with a
// session that has judged the lines before it adding the last one alone.
// Reading the same lines into their trees and nothing more is the reference
// in the same run: a check that costs a bounded multiple of it grows as the
// reading does, linearly. Each measurement also reports the heap it needed
// at its peak, over the bytes of the text ("heap/text"), and copying an
// attempt of as many lines shows what of adding one line is the copy of the
// attempt so far.
#include "core/check/pupil_check.h"
#include "core/check/session.h"
#include "core/expression/parser.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <gmp.h>
#include <malloc.h>
#include <new>
#include <optional>
#include <string>
#include <vector>

// ---- The heap in use, counted -----------------------------------------------

// Counted only while HeapOf runs, once before the timed runs, so that the
// counting costs the timings nothing.
namespace {

bool counting = false;
long long heapInUse = 0;
long long heapPeak = 0;

void* Counted(void* block) {
    if (counting && block != nullptr) {
        heapInUse += static_cast<long long>(malloc_usable_size(block));
        heapPeak = std::max(heapPeak, heapInUse);
    }
    return block;
}

void Uncounted(void* block) {
    if (counting && block != nullptr) {
        heapInUse -= static_cast<long long>(malloc_usable_size(block));
    }
    std::free(block);
}

// GMP's numbers are counted too: the check's values are mostly theirs.
void* GmpAllocate(std::size_t size) {
    void* block = Counted(std::malloc(size));
    if (block == nullptr) {
        std::abort();
    }
    return block;
}
void* GmpReallocate(void* block, std::size_t, std::size_t size) {
    if (counting && block != nullptr) {
        heapInUse -= static_cast<long long>(malloc_usable_size(block));
    }
    void* moved = Counted(std::realloc(block, size));
    if (moved == nullptr) {
        std::abort();
    }
    return moved;
}
void GmpFree(void* block, std::size_t) {
    Uncounted(block);
}

[[maybe_unused]] const bool kGmpCounted = [] {
    mp_set_memory_functions(GmpAllocate, GmpReallocate, GmpFree);
    return true;
}();

// The most heap `run` had taken at any moment, beyond what was in use before.
template <typename Run> std::size_t HeapOf(Run run) {
    heapInUse = 0;
    heapPeak = 0;
    counting = true;
    run();
    counting = false;
    return static_cast<std::size_t>(heapPeak);
}

} // namespace

void* operator new(std::size_t size) {
    void* block = Counted(std::malloc(size == 0 ? 1 : size));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* block) noexcept {
    Uncounted(block);
}
void operator delete[](void* block) noexcept {
    Uncounted(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Uncounted(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Uncounted(block);
}

namespace {

// ---- Ten lines of each task ---------------------------------------------------

struct Attempt {
    core::Task task;
    std::vector<std::string> boxes;
    std::vector<std::string> lines;
};

// Mistakes stand among right lines: D = 25 + 24 = 49 flips the sign of 4ac, and 1/4 + 1/6 = 2/10
// adds tops and bottoms. 10/24 equals 5/12 but is not reduced.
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
// The range is inclusive and indexes kAttempts unchecked, so it must change with the table.
BENCHMARK(CheckTenLines)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// ---- The quadratic at scale ---------------------------------------------------

const std::vector<std::string> kQuadraticBoxes = {"1", "-5", "6"};
const core::Task kQuadratic[] = {core::Task::Quadratic};

// `count` lines of the quadratic's working, right and wrong, in turn.
std::vector<std::string> LinesOf(std::size_t count) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        lines.push_back(kAttempts[0].lines[i % std::size(kAttempts[0].lines)]);
    }
    return lines;
}

// One line of about `size` bytes about the quadratic, true of its roots:
// "x² − 5x + 6 + x − x + x − x … = 0".
std::vector<std::string> LongLine(std::size_t size) {
    std::string line = "x² − 5x + 6";
    while (line.size() + 4 < size) {
        line += " + x − x";
    }
    line += " = 0";
    return {line};
}

std::size_t TextBytes(const std::vector<std::string>& lines) {
    std::size_t bytes = 0;
    for (const std::string& line : lines) {
        bytes += line.size();
    }
    return bytes;
}

void Report(benchmark::State& state, const std::vector<std::string>& lines, std::size_t heap) {
    state.counters["heap/text"] =
        static_cast<double>(heap) / static_cast<double>(std::max<std::size_t>(1, TextBytes(lines)));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TextBytes(lines)));
}

// The reference: each line read into its tree, nothing judged.
void Read(benchmark::State& state, std::vector<std::string> (*make)(std::size_t)) {
    const std::vector<std::string> lines = make(static_cast<std::size_t>(state.range(0)));
    const auto read = [&] {
        for (const std::string& line : lines) {
            auto parsed = core::expression::Parse(line);
            benchmark::DoNotOptimize(parsed);
        }
    };
    const std::size_t heap = HeapOf(read);
    for (auto _ : state) {
        read();
    }
    Report(state, lines, heap);
}

// The whole attempt checked at once, as the command line checks it.
void CheckWhole(benchmark::State& state, std::vector<std::string> (*make)(std::size_t)) {
    const std::vector<std::string> lines = make(static_cast<std::size_t>(state.range(0)));
    const auto check = [&] {
        core::Failure failure;
        auto checked =
            core::CheckTask(core::Task::Quadratic, kQuadraticBoxes, U',', lines, failure);
        benchmark::DoNotOptimize(checked);
    };
    const std::size_t heap = HeapOf(check);
    for (auto _ : state) {
        check();
    }
    Report(state, lines, heap);
}

// The last line added to a session that has judged the lines before it, as
// the window adds it; the session is made again, untimed, for each.
void AddLast(benchmark::State& state, std::vector<std::string> (*make)(std::size_t)) {
    const std::vector<std::string> lines = make(static_cast<std::size_t>(state.range(0)));
    const std::span<const std::string> before(lines.data(), lines.size() - 1);
    const auto judged = [&] {
        core::Failure failure;
        std::optional<core::Session> session =
            core::Session::Open(kQuadratic, kQuadraticBoxes, U',', failure);
        session->Add(before);
        return session;
    };
    std::size_t heap = 0;
    {
        std::optional<core::Session> session = judged();
        heap = HeapOf([&] { benchmark::DoNotOptimize(&session->Add(lines.back())); });
    }
    for (auto _ : state) {
        std::optional<core::Session> session = judged();
        const auto start = std::chrono::steady_clock::now();
        const core::CheckedAttempt& attempt = session->Add(lines.back());
        benchmark::DoNotOptimize(&attempt);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["heap/text"] =
        static_cast<double>(heap) / static_cast<double>(lines.back().size());
}

// A copy of the attempt the lines give, as Checker::Finish makes one for
// the verdict on each line added: the part of adding a line that grows with
// the lines before it by construction.
void CopyAttempt(benchmark::State& state) {
    const std::vector<std::string> lines = LinesOf(static_cast<std::size_t>(state.range(0)));
    core::Failure failure;
    const auto attempt =
        core::CheckTask(core::Task::Quadratic, kQuadraticBoxes, U',', lines, failure);
    for (auto _ : state) {
        core::CheckedAttempt copy = *attempt;
        benchmark::DoNotOptimize(copy);
    }
}

void ReadLines(benchmark::State& state) {
    Read(state, LinesOf);
}
void CheckLines(benchmark::State& state) {
    CheckWhole(state, LinesOf);
}
void AddLastLine(benchmark::State& state) {
    AddLast(state, LinesOf);
}
void ReadLongLine(benchmark::State& state) {
    Read(state, LongLine);
}
void CheckLongLine(benchmark::State& state) {
    CheckWhole(state, LongLine);
}
void AddLongLine(benchmark::State& state) {
    AddLast(state, LongLine);
}

BENCHMARK(ReadLines)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckLines)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddLastLine)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyAttempt)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadLongLine)->Arg(1 << 10)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckLongLine)
    ->Arg(1 << 10)
    ->Arg(100 << 10)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(AddLongLine)
    ->Arg(1 << 10)
    ->Arg(100 << 10)
    ->Arg(10 << 20)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
