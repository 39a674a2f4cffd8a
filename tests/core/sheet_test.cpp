// SPDX-License-Identifier: GPL-3.0-or-later
// The printed sheet: its PDF read back by pdftotext gives exactly the lines
// written, in school notation and Ukrainian; long lines wrap and many lines
// take more pages; the same lines give the same bytes; a file that is not a
// font is refused with a sentence, never read past its end.

#include "core/sheet/font.h"
#include "core/sheet/pdf.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef CHYSLOVYR_SHEET_FONT
#define CHYSLOVYR_SHEET_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace sheet_test {

namespace fs = std::filesystem;
using core::LineStyle;
using core::SheetLine;

const core::TrueTypeFont& Font() {
    static const core::TrueTypeFont font = core::TrueTypeFont::FromFile(CHYSLOVYR_SHEET_FONT);
    return font;
}

// The text pdftotext reads from `pdf`, with its pages' form feeds, or
// nothing when there is no pdftotext to run.
std::optional<std::string> ReadBack(const std::string& pdf, const std::string& options = "") {
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0) {
        return std::nullopt;
    }
    const fs::path folder =
        fs::temp_directory_path() /
        ("sheet_test_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(folder);
    const fs::path in = folder / "sheet.pdf";
    const fs::path out = folder / "sheet.txt";
    std::ofstream(in, std::ios::binary) << pdf;
    const std::string command =
        "pdftotext -enc UTF-8 " + options + " '" + in.string() + "' '" + out.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ostringstream text;
    text << std::ifstream(out, std::ios::binary).rdbuf();
    fs::remove_all(folder);
    return text.str();
}

TEST(Sheet, ReadsBackExactly) {
    const std::vector<SheetLine> lines = {
        {"Контрольна робота. Варіант 1", LineStyle::Title},
        {"Початковий рівень", LineStyle::Heading},
        {"1. (1 бал) Розв'яжіть рівняння 2x² − 5x + 2 = 0", LineStyle::Plain},
        {"D = b² − 4ac = (−5)² − 4·2·2 = 9; √D = 3", LineStyle::Working},
        {"x₁ = 2; x₂ = 0,5; НСД(12; 18) = 6; π ≈ 3,14; ґанок, їжак, є", LineStyle::Working},
    };
    const std::string pdf = core::WritePdf(lines, Font());
    const std::optional<std::string> text = ReadBack(pdf);
    if (!text) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    // pdftotext ends the page with an empty line and a form feed.
    EXPECT_EQ(*text, core::WriteText(lines) + "\n\f");
    EXPECT_EQ(pdf, core::WritePdf(lines, Font())) << "the same lines gave other bytes";
}

TEST(Sheet, WrapsLongLinesAndFillsPages) {
    std::string sentence;
    for (int i = 0; i < 40; ++i) {
        sentence += "слово" + std::to_string(i) + " ";
    }
    sentence += "кінець";
    std::vector<SheetLine> lines = {{sentence}};
    for (int i = 1; i <= 80; ++i) {
        lines.push_back({"Рядок " + std::to_string(i)});
    }
    lines.push_back({"Нова сторінка", LineStyle::Heading, true});
    const std::optional<std::string> text = ReadBack(core::WritePdf(lines, Font()));
    if (!text) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    // Every word once, in order, and the long line on more than one row.
    std::istringstream words(*text);
    std::string word;
    std::vector<std::string> read;
    while (words >> word) {
        read.push_back(word);
    }
    std::istringstream expected(core::WriteText(lines));
    std::vector<std::string> written;
    while (expected >> word) {
        written.push_back(word);
    }
    EXPECT_EQ(read, written);
    EXPECT_EQ(text->substr(0, text->find('\n')).find("кінець"), std::string::npos);
    // Eighty lines take two pages, and the heading asked for a third.
    EXPECT_EQ(std::count(text->begin(), text->end(), '\f'), 3);
    EXPECT_NE(text->find("\fНова сторінка"), std::string::npos);
}

TEST(Sheet, RefusesWhatIsNotAFont) {
    const std::string real = Font().Bytes();
    const std::vector<std::pair<const char*, std::string>> files = {
        {"empty", ""},
        {"text", "це не шрифт"},
        {"cut header", real.substr(0, 20)},
        {"cut tables", real.substr(0, 2000)},
        {"first half", real.substr(0, real.size() / 2)},
    };
    for (const auto& [what, bytes] : files) {
        try {
            const core::TrueTypeFont font(bytes, "шрифт.ttf");
            ADD_FAILURE() << what << " was read as a font";
        } catch (const core::FontError& error) {
            EXPECT_NE(std::string(error.what()).find("«шрифт.ttf»"), std::string::npos)
                << what << ": " << error.what();
        }
    }
    EXPECT_THROW(core::TrueTypeFont::FromFile("/nonexistent/шрифт.ttf"), core::FontError);
    EXPECT_THROW(core::TrueTypeFont::FromFile(fs::temp_directory_path().string()), core::FontError);
}

} // namespace sheet_test
