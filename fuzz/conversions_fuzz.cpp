// Any text either reads as a number or raises the conversion error; a number
// read is shown and read back to the same text.
#include "core/numbers/error.h"
#include "core/numbers/integer_conversions.h"
#include "core/numbers/real_reading.h"
#include "core/numbers/real_showing.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void checkReal(std::string_view text, char32_t separator, core::Format format) {
    core::Real value;
    try {
        value = core::ReadReal(text, separator, format);
    } catch (const core::Error&) {
        return;
    }
    const std::string shown = core::RealToText(value, separator);
    const core::Real back = core::ReadReal(shown, separator, core::Format::Extended);
    if (core::RealToText(back, separator) != shown) {
        std::abort();
    }
}

void checkInteger(std::string_view text) {
    try {
        const std::int32_t value = core::TextToInteger(text);
        if (core::TextToInteger(core::IntegerToText(value)) != value) {
            std::abort();
        }
    } catch (const core::Error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const core::Format format : {core::Format::Extended, core::Format::Double}) {
        checkReal(text, U'.', format);
        checkReal(text, U',', format);
        checkReal(text, U'\u066b', format);
    }
    checkInteger(text);
    return 0;
}
