// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes are read as a line of school working without a crash or a hang;
// reading stops inside the line, every node stands inside it, and a line read
// whole, printed with either decimal symbol, reads back to the same tree and
// prints the same again.
#include "core/expression/parser.h"
#include "core/expression/printer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void roundTrip(const core::expression::Tree& tree, char32_t decimalSymbol) {
    using namespace core::expression;
    const std::string printed = Print(tree, {decimalSymbol});
    const Parsed again = Parse(printed);
    check(again.stop == Stop::Read);
    check(Same(tree, again.tree));
    check(Print(again.tree, {decimalSymbol}) == printed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace core::expression;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const Parsed parsed = Parse(line);
    check(parsed.at <= line.size());
    if (parsed.stop != Stop::Read) {
        return 0;
    }
    check(parsed.at == line.size());
    for (const Node& node : parsed.tree.nodes) {
        check(node.begin <= node.end && node.end <= line.size());
    }
    roundTrip(parsed.tree, U'.');
    roundTrip(parsed.tree, U',');
    return 0;
}
