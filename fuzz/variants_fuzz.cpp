// SPDX-License-Identifier: GPL-3.0-or-later
// Any words after `chyslovyr --variants`, one a line, are read or refused
// with a sentence, never a crash or a hang; a call that is read makes its
// variants (or says that a level has too few tasks), and its sheet holds
// every task's statement and answer, as text and as a PDF that ends whole.
#include "core/sheet/font.h"
#include "core/sheet/pdf.h"
#include "core/sheet/variants.h"
#include "core/sheet/variants_options.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// The most tasks of a set made for one input: the options allow far more,
// which the tests and the benchmark cover; here the words matter.
constexpr std::size_t kMostTasks = 48;

const core::TrueTypeFont* Font() {
    static const std::optional<core::TrueTypeFont> font =
        []() -> std::optional<core::TrueTypeFont> {
        try {
            return core::TrueTypeFont::FromFile(CHYSLOVYR_SHEET_FONT);
        } catch (const core::FontError&) {
            return std::nullopt;
        }
    }();
    return font ? &*font : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> words;
    for (std::size_t from = 0; from <= input.size();) {
        const std::size_t end = std::min(input.find('\n', from), input.size());
        words.push_back(input.substr(from, end - from));
        from = end + 1;
    }
    const std::variant<core::VariantsCall, std::string> read = core::ReadVariantsCall(words);
    if (const std::string* refusal = std::get_if<std::string>(&read)) {
        if (refusal->empty()) {
            std::abort(); // a refusal always says why
        }
        return 0;
    }
    const core::VariantsChoice& choice = std::get<core::VariantsCall>(read).choice;
    std::size_t tasks = 0;
    for (const core::LevelTasks& level : choice.levels) {
        tasks += level.count;
    }
    if (tasks * choice.variants > kMostTasks) {
        return 0;
    }
    try {
        const core::Variants variants = core::MakeVariants(choice);
        const std::vector<core::SheetLine> lines = core::VariantsSheet(variants);
        const std::string text = core::WriteText(lines);
        for (const std::vector<core::VariantTask>& variant : variants.variants) {
            if (variant.size() != tasks) {
                std::abort();
            }
            for (const core::VariantTask& task : variant) {
                if (text.find(task.made.statement) == std::string::npos ||
                    text.find("Відповідь: " + task.answer) == std::string::npos) {
                    std::abort();
                }
            }
        }
        if (const core::TrueTypeFont* font = Font()) {
            const std::string pdf = core::WritePdf(lines, *font);
            if (!pdf.starts_with("%PDF-") || !pdf.ends_with("%%EOF\n")) {
                std::abort();
            }
        }
    } catch (const core::VariantsError& error) {
        if (std::string_view(error.what()).empty()) {
            std::abort();
        }
    }
    return 0;
}
