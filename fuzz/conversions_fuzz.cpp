// Any text either reads as a value or raises the conversion error; a value
// read is shown and read back to the same text.
#include "core/error.h"
#include "core/integer_conversions.h"
#include "core/real_conversions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void checkReal(std::string_view text, char32_t separator) {
    core::Extended value = 0;
    try {
        value = core::TextToReal(text, separator);
    } catch (const core::Error&) {
        return;
    }
    const std::string shown = core::RealToText(value, separator);
    if (core::RealToText(core::TextToReal(shown, separator), separator) != shown) {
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
    checkReal(text, U'.');
    checkReal(text, U',');
    checkReal(text, U'\u066b');
    checkInteger(text);
    return 0;
}
