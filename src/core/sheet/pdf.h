// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A printed sheet: lines of UTF-8 text laid out on A4 pages and written as
// a PDF with its font embedded whole (Type0, CIDFontType2, Identity-H), the
// glyphs' widths, and a ToUnicode map so that a reader copying or extracting
// the text gets back exactly the characters written. A line too long for the
// page wraps at its spaces, and a page that fills goes on to the next. The
// same lines and font always give the same bytes: nothing in the file
// depends on the time or on chance.

#include "core/sheet/font.h"

#include <string>
#include <vector>

namespace core::inline sheet {

enum class LineStyle {
    Title,   // the sheet's heading: larger, bold
    Heading, // a part's heading: bold
    Plain,   // a task's line
    Working, // a line of working, set in from the margin
};

struct SheetLine {
    std::string text; // an empty text leaves an empty line
    LineStyle style = LineStyle::Plain;
    bool newPage = false; // starts a new page (unless it is the first line of one)
};

// The lines as a PDF in `font`.
std::string WritePdf(const std::vector<SheetLine>& lines, const TrueTypeFont& font);

// The lines as plain UTF-8 text, one a line, a blank line before each new page.
std::string WriteText(const std::vector<SheetLine>& lines);

} // namespace core::inline sheet
