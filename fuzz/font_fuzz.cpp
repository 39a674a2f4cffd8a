// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a font file are a TrueType font or refused with a
// sentence naming the file, never read past their end; a font read lays out
// a line of Ukrainian and school notation into a PDF that ends whole.
#include "core/sheet/font.h"
#include "core/sheet/pdf.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const core::TrueTypeFont font(std::move(bytes), "шрифт.ttf");
        const std::string pdf = core::WritePdf(
            {{"Варіант 1", core::LineStyle::Title}, {"x₁ = 2; D = b² − 4ac; √9 = 3 ≈ 3,0"}}, font);
        if (!pdf.starts_with("%PDF-") || !pdf.ends_with("%%EOF\n")) {
            std::abort();
        }
    } catch (const core::FontError& error) {
        if (std::string_view(error.what()).find("«шрифт.ttf»") == std::string_view::npos) {
            std::abort();
        }
    }
    return 0;
}
