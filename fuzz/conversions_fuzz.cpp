// SPDX-License-Identifier: GPL-3.0-or-later
// Any text either reads as a number or raises the conversion error; a number
// read is shown and read back to the same text. The digits of a box scaled by
// a power of ten agree bit for bit with printing them and reading them back.
#include "../tests/core/printed_scaling.h"
#include "core/numbers/decimal_scaling.h"
#include "core/numbers/error.h"
#include "core/numbers/integer_conversions.h"
#include "core/numbers/real_reading.h"
#include "core/numbers/real_showing.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Each input is tried as a real in both formats with three decimal separators, then as an integer.
// A refused text ends its own check quietly, while a broken round trip aborts, which the fuzzer
// records as a crash.
void checkReal(std::string_view text, char32_t separator, core::Format format) {
    core::Real value;
    try {
        value = core::ReadReal(text, separator, format);
    } catch (const core::Error&) {
        return;
    }
    const std::string shown = core::RealToText(value, separator);
    // Outside the try, so an error on reading back the program's own text also ends the run.
    const core::Real back = core::ReadReal(shown, separator, core::Format::Extended);
    // Texts are compared, not values, because showing may round digits away.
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

// The first twelve bytes as an integral mantissa (a significand and a binary
// exponent) and a decimal exponent.
void checkScaling(const std::uint8_t* data, std::size_t size) {
    if (size < 12) {
        return;
    }
    std::uint64_t significand = 0;
    std::uint16_t binary = 0;
    std::int16_t decimal = 0;
    std::memcpy(&significand, data, sizeof significand);
    std::memcpy(&binary, data + 8, sizeof binary);
    std::memcpy(&decimal, data + 10, sizeof decimal);
    const core::Extended mantissa =
        std::ldexp(static_cast<core::Extended>(significand), binary % (16384 - 64));
    const core::Extended scaled = core::ScaleByPowerOfTen(mantissa, decimal);
    const core::Extended reference = test_reference::PrintedScale(mantissa, decimal);
    if (scaled != reference || std::signbit(scaled) != std::signbit(reference)) {
        std::abort();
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
    checkScaling(data, size);
    return 0;
}
