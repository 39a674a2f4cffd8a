// Any text is read as school notation without a crash or a hang, reading
// stops inside the text, and a formula read whole comes to the same value
// with its decimal points written as commas and its commas as points.
#include "core/expression/school_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The text with "." and "," swapped: in a formula read whole both stand only
// between the digits of a number.
std::string otherDecimalSymbol(std::string_view text) {
    std::string swapped(text);
    for (char& c : swapped) {
        c = c == '.' ? ',' : c == ',' ? '.' : c;
    }
    return swapped;
}

void checkFormula(std::string_view text) {
    const core::reader::Reading reading = core::reader::ReadFormula(text);
    if (reading.at > text.size()) {
        std::abort();
    }
    if (reading.stop != core::reader::Stop::Read) {
        return;
    }
    if (reading.at != text.size()) {
        std::abort();
    }
    const core::reader::Reading other = core::reader::ReadFormula(otherDecimalSymbol(text));
    if (other.stop != core::reader::Stop::Read || !(other.value == reading.value)) {
        std::abort();
    }
}

void checkChain(std::string_view text) {
    for (const core::reader::Link& link : core::reader::ReadChain(text)) {
        if (link.at + link.text.size() > text.size() ||
            text.substr(link.at, link.text.size()) != link.text) {
            std::abort();
        }
        if (!link.words && link.reading.at > text.size()) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkFormula(text);
    checkChain(text);
    (void)core::reader::Equations(text);
    (void)core::reader::HasLetters(text);
    return 0;
}
