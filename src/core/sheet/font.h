// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A TrueType font as a printed sheet needs it: the glyph of each character
// (from the font's Unicode cmap, format 4 or 12), each glyph's advance (from
// hmtx), the few metrics a PDF's font descriptor states, and the file's bytes
// to embed whole. Every read is checked against the file's size, so a file
// that is not such a font is refused with a FontError, never read past.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace core::inline sheet {

// A font file that cannot be read or is not a TrueType font with a Unicode
// cmap. Its message is a Ukrainian sentence naming the file.
class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TrueTypeFont {
  public:
    // Reads the font from `bytes`; `name` names the file in a FontError.
    TrueTypeFont(std::string bytes, const std::string& name);
    // Reads the font file at `path`.
    static TrueTypeFont FromFile(const std::string& path);

    // The glyph of `code`; 0 (the font's missing glyph) when it has none.
    std::uint16_t Glyph(char32_t code) const;
    // The advance of `glyph` in thousandths of the font's size.
    int Advance(std::uint16_t glyph) const;

    const std::string& Bytes() const { return bytes_; }
    const std::string& PostScriptName() const { return postScriptName_; }
    // In thousandths of the font's size, as a PDF's font descriptor takes them.
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    int CapHeight() const { return capHeight_; }
    const int (&BoundingBox() const)[4] { return box_; }

  private:
    std::string bytes_;
    std::string postScriptName_ = "Embedded";
    int unitsPerEm_ = 1000;
    int ascent_ = 0;
    int descent_ = 0;
    int capHeight_ = 0;
    int box_[4] = {0, 0, 0, 0};
    std::vector<std::uint16_t> advances_; // by glyph, in font units
    std::map<char32_t, std::uint16_t> glyphs_;
};

} // namespace core::inline sheet
