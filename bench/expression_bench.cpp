// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one line of school working costs time linear in its length: lines
// of 1 KB, 100 KB and 10 MB, a chain "1 = 1 = …" and a sum "x+x+…+1", each
// read into its tree, and the same lines only scanned byte by byte for the
// reference a linear reading is measured against. Printing the tree back is
// measured beside it.
#include "core/expression/parser.h"
#include "core/expression/printer.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <string>

namespace {

// A line of about `size` bytes made of `piece` after `start`.
std::string lineOf(std::string_view start, std::string_view piece, std::size_t size) {
    std::string line(start);
    line.reserve(size + piece.size());
    while (line.size() < size) {
        line += piece;
    }
    return line;
}

std::string chain(std::size_t size) {
    return lineOf("1", " = 1", size);
}

std::string sum(std::size_t size) {
    return lineOf("x + 1 = x", "+x", size);
}

// The bytes a reading must at least look at once each.
void Scan(benchmark::State& state, std::string (*make)(std::size_t)) {
    const std::string line = make(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::size_t blanks = 0;
        for (const char c : line) {
            blanks += c == ' ' ? 1 : 0;
        }
        benchmark::DoNotOptimize(blanks);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

void Parse(benchmark::State& state, std::string (*make)(std::size_t)) {
    const std::string line = make(static_cast<std::size_t>(state.range(0)));
    std::size_t memory = 0;
    for (auto _ : state) {
        const core::expression::Parsed parsed = core::expression::Parse(line);
        if (parsed.stop != core::expression::Stop::Read) {
            state.SkipWithError("the line did not read");
            break;
        }
        const core::expression::Tree& tree = parsed.tree;
        memory = tree.nodes.capacity() * sizeof(core::expression::Node) +
                 tree.children.capacity() * sizeof(core::expression::Index) +
                 tree.links.capacity() + tree.numbers.capacity();
        benchmark::DoNotOptimize(tree.root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
    // The tree's size as a multiple of the line's.
    state.counters["tree/line"] = static_cast<double>(memory) / static_cast<double>(line.size());
}

void Print(benchmark::State& state, std::string (*make)(std::size_t)) {
    const std::string line = make(static_cast<std::size_t>(state.range(0)));
    const core::expression::Parsed parsed = core::expression::Parse(line);
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::expression::Print(parsed.tree).size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1 << 10)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(Scan, chain, chain)->Apply(sizes);
BENCHMARK_CAPTURE(Parse, chain, chain)->Apply(sizes);
BENCHMARK_CAPTURE(Print, chain, chain)->Apply(sizes);
BENCHMARK_CAPTURE(Scan, sum, sum)->Apply(sizes);
BENCHMARK_CAPTURE(Parse, sum, sum)->Apply(sizes);
BENCHMARK_CAPTURE(Print, sum, sum)->Apply(sizes);

} // namespace

BENCHMARK_MAIN();
