// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/pdf.h"

#include "core/expression/text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

namespace core::inline sheet {

namespace {

namespace text = core::expression::text;

// A4 in points, and the margins of 2 cm.
constexpr double kPageWidth = 595.28;
// PDF measures y upwards from the bottom edge, so text starts at 841.89 − 56.69 = 785.2 and works
// down towards kMargin.
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 56.69;
constexpr double kWorkingIndent = 22.0;

// Sizes and indents are in points. Only one font is embedded, so `bold` does not choose another
// font: Write thickens the outlines instead.
struct Look {
    double size;
    bool bold;
    double indent;
};

Look LookOf(LineStyle style) {
    switch (style) {
    case LineStyle::Title:
        return {15.0, true, 0.0};
    case LineStyle::Heading:
        return {12.0, true, 0.0};
    case LineStyle::Plain:
        return {11.0, false, 0.0};
    case LineStyle::Working:
        return {10.5, false, kWorkingIndent};
    }
    return {11.0, false, 0.0};
}

// A number for the page's operators, in hundredths, written the same way
// whatever the C library's locale.
std::string Number(double value) {
    const bool negative = value < 0;
    // The sign comes off first, so the division and remainder below work on a number that is not
    // negative: 10.5 becomes 1050, then "10", then rest 50 gives ".5" without its last zero.
    const long long hundredths = std::llround((negative ? -value : value) * 100.0);
    // A value that rounds to nothing loses its minus: −0.001 gives "0".
    std::string out = negative && hundredths != 0 ? "-" : "";
    out += std::to_string(hundredths / 100);
    if (const long long rest = hundredths % 100; rest != 0) {
        out += '.';
        out += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) {
            out += static_cast<char>('0' + rest % 10);
        }
    }
    return out;
}

// Exactly four digits, filled from the right: 0x41 gives "0041". Bits above the low 16 are lost,
// so Utf16 splits larger codes first.
std::string Hex4(unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out(4, '0');
    for (int i = 3; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kDigits[value & 0xFU];
        value >>= 4U;
    }
    return out;
}

std::string Utf16(char32_t code) {
    if (code < 0x10000) {
        return Hex4(static_cast<unsigned>(code));
    }
    // Past U+FFFF a code becomes a surrogate pair with ten bits in each half: U+1F600 leaves
    // 0xF600, whose top bits 0x3D give D83D and low bits 0x200 give DE00.
    const char32_t rest = code - 0x10000;
    return Hex4(0xD800U + static_cast<unsigned>(rest >> 10U)) +
           Hex4(0xDC00U + static_cast<unsigned>(rest & 0x3FFU));
}

std::vector<char32_t> Characters(std::string_view line) {
    std::vector<char32_t> codes;
    for (std::size_t at = 0; at < line.size();) {
        const text::Character character = text::Decode(line, at);
        codes.push_back(character.code);
        at += character.size;
    }
    return codes;
}

// Lays the lines out on pages and writes each page's operators, noting
// which glyph stands for which character.
class Layout {
  public:
    explicit Layout(const TrueTypeFont& font) : font_(font) {}

    void Add(const SheetLine& line) {
        const Look look = LookOf(line.style);
        const double leading = look.size * 1.4;
        // y_ below the top means that something, even an empty line, already stands on this page.
        // Without the test a first line with newPage would leave a blank page before it.
        if (line.newPage && y_ < kPageHeight - kMargin) {
            NewPage();
        }
        for (const std::vector<char32_t>& row : Wrap(Characters(line.text), look)) {
            // Checked for each row and not once a line, so a long line can run on to the next
            // page. y_ is the row's baseline, so it is lowered before the row is written.
            if (y_ - leading < kMargin) {
                NewPage();
            }
            y_ -= leading;
            Write(row, look);
        }
        // Wrap gives no rows for an empty text, so the height of an empty line is taken here.
        if (line.text.empty()) {
            if (y_ - leading < kMargin) {
                NewPage();
            }
            y_ -= leading;
        }
    }

    // Closes the page being written and moves the pages out, so it is called once, after the last
    // Add. With no lines it still gives one empty page. It leaves used_ alone, so Used can be read
    // afterwards.
    std::vector<std::string> TakePages() {
        if (!page_.empty() || pages_.empty()) {
            pages_.push_back(std::move(page_));
        }
        return std::move(pages_);
    }
    const std::map<std::uint16_t, char32_t>& Used() const { return used_; }

  private:
    double Width(const std::vector<char32_t>& row, std::size_t from, std::size_t to,
                 double size) const {
        int units = 0;
        for (std::size_t i = from; i < to; ++i) {
            units += font_.Advance(font_.Glyph(row[i]));
        }
        return units * size / 1000.0;
    }

    // The rows of a line within the page's width: broken at the last space
    // that fits, or within a word longer than the whole width.
    std::vector<std::vector<char32_t>> Wrap(const std::vector<char32_t>& codes,
                                            const Look& look) const {
        const double width = kPageWidth - 2 * kMargin - look.indent;
        std::vector<std::vector<char32_t>> rows;
        std::size_t start = 0;
        while (start < codes.size()) {
            std::size_t end = start;
            // 0 stands for no space yet. A space at the very start of a row is not used either,
            // since breaking there would give an empty row.
            std::size_t lastSpace = 0;
            double used = 0;
            while (end < codes.size()) {
                const double advance = Width(codes, end, end + 1, look.size);
                // A row takes at least one character, however wide; otherwise `start` would never
                // advance and the outer loop would not end.
                if (used + advance > width && end > start) {
                    break;
                }
                if (codes[end] == U' ') {
                    lastSpace = end;
                }
                used += advance;
                ++end;
            }
            std::size_t next = end;
            // With equal widths and room for seven characters, "ab cd ef" stops at end = 7 with
            // lastSpace = 5: the row is "ab cd" and the next begins at 6, the space dropped. With
            // no usable space the row is cut at `end` and nothing is dropped.
            if (end < codes.size() && lastSpace > start) {
                end = lastSpace;
                next = lastSpace + 1;
            }
            rows.emplace_back(codes.begin() + static_cast<std::ptrdiff_t>(start),
                              codes.begin() + static_cast<std::ptrdiff_t>(end));
            start = next;
        }
        return rows;
    }

    void Write(const std::vector<char32_t>& row, const Look& look) {
        std::string shown;
        for (const char32_t code : row) {
            const std::uint16_t glyph = font_.Glyph(code);
            // emplace keeps the first character met for a glyph. Glyph 0 is shared by characters
            // the font lacks, so it is noted as the replacement character.
            used_.emplace(glyph, glyph == 0 ? U'\uFFFD' : code);
            shown += Hex4(glyph);
        }
        // A row of one-character words evenly spaced («x = 2», «3 − 1 = 2»)
        // looks to a text extractor like a word set with wide letter spacing,
        // and comes back without its spaces: the row says its text outright.
        const bool spelled = OneCharacterWords(row);
        if (spelled) {
            // FEFF marks the string as big-endian UTF-16: "x = 2" becomes
            // FEFF00780020003D00200032.
            std::string actual = "FEFF";
            for (const char32_t code : row) {
                actual += Utf16(code);
            }
            page_ += "/Span << /ActualText <" + actual + "> >> BDC\n";
        }
        page_ += "BT /F1 " + Number(look.size) + " Tf ";
        // Mode 2 fills and strokes the outlines, which makes them heavier. The mode outlasts ET,
        // so other rows must set 0 again or they would stay bold after a heading.
        page_ += look.bold ? "2 Tr 0.35 w " : "0 Tr ";
        page_ += "1 0 0 1 " + Number(kMargin + look.indent) + " " + Number(y_) + " Tm <" + shown +
                 "> Tj ET\n";
        if (spelled) {
            page_ += "EMC\n";
        }
    }

    // True when the row has a space and no two other characters touch: "x = 2" passes, "x = 12"
    // fails at the 1, and "x" alone has no space.
    static bool OneCharacterWords(const std::vector<char32_t>& row) {
        bool spaced = false;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i] == U' ') {
                spaced = true;
            } else if (i + 1 < row.size() && row[i + 1] != U' ') {
                return false;
            }
        }
        return spaced;
    }

    void NewPage() {
        pages_.push_back(std::move(page_));
        // A moved-from string has unspecified contents, so it is emptied before the next page is
        // built in it.
        page_.clear();
        y_ = kPageHeight - kMargin;
    }

    const TrueTypeFont& font_;
    std::vector<std::string> pages_;
    std::string page_;
    double y_ = kPageHeight - kMargin;
    std::map<std::uint16_t, char32_t> used_;
};

std::string ToUnicode(const std::map<std::uint16_t, char32_t>& used) {
    std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    auto entry = used.begin();
    while (entry != used.end()) {
        std::string block;
        std::size_t count = 0;
        // A bfchar block may hold at most 100 entries and states its count first, so each block is
        // gathered before it is written: 250 glyphs make 100, 100 and 50.
        for (; entry != used.end() && count < 100; ++entry, ++count) {
            block += '<';
            block += Hex4(entry->first);
            block += "> <";
            block += Utf16(entry->second);
            block += ">\n";
        }
        map += std::to_string(count) + " beginbfchar\n" + block + "endbfchar\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return map;
}

// The file's objects, numbered from 1 in the order added, and its
// cross-reference table.
class File {
  public:
    void Add(const std::string& object) {
        // The offset is taken before the object is written, and the list's new size is the
        // object's number.
        offsets_.push_back(out_.size());
        out_ += std::to_string(offsets_.size()) + " 0 obj\n" + object + "\nendobj\n";
    }
    void AddStream(const std::string& dictionary, const std::string& data) {
        Add("<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" +
            data + "\nendstream");
    }
    std::string Finish() {
        const std::size_t xref = out_.size();
        out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
        for (const std::size_t offset : offsets_) {
            // A cross-reference entry must be exactly 20 bytes, so the offset is padded to ten
            // digits. The header takes 15 bytes, so object 1 gets 0000000015.
            std::string number = std::to_string(offset);
            out_ += std::string(10 - number.size(), '0') + number + " 00000 n \n";
        }
        out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) +
                " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return std::move(out_);
    }

  private:
    std::string out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets_;
};

std::string Reference(std::size_t object) {
    return std::to_string(object) + " 0 R";
}

} // namespace

std::string WritePdf(const std::vector<SheetLine>& lines, const TrueTypeFont& font) {
    // The layout runs before any object is written, because the page list, the widths and the
    // ToUnicode map depend on its pages and glyphs.
    Layout layout(font);
    for (const SheetLine& line : lines) {
        layout.Add(line);
    }
    const std::vector<std::string> pages = layout.TakePages();
    const std::map<std::uint16_t, char32_t>& used = layout.Used();

    // 1 the catalog, 2 the pages, 3–7 the font, then each page and its content.
    constexpr std::size_t kFirstPage = 8;
    File file;
    file.Add("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i != 0) {
            kids += ' ';
        }
        // Each page takes two numbers, itself and then its content: the second page is 10 and its
        // content 11. The Add calls below must keep this order, as references are written before
        // their objects exist.
        kids += Reference(kFirstPage + 2 * i);
    }
    file.Add("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    const std::string name = "/" + font.PostScriptName();
    file.Add("<< /Type /Font /Subtype /Type0 /BaseFont " + name +
             " /Encoding /Identity-H /DescendantFonts [4 0 R] /ToUnicode 7 0 R >>");
    std::string widths;
    for (const auto& [glyph, code] : used) {
        widths += std::to_string(glyph) + " [" + std::to_string(font.Advance(glyph)) + "] ";
    }
    // With Identity-H and an identity CIDToGIDMap, the four-digit codes that Write puts on the
    // page are the font's own glyph numbers.
    file.Add("<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
             " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
             " /FontDescriptor 5 0 R /CIDToGIDMap /Identity /W [" +
             widths + "] >>");
    const auto& box = font.BoundingBox();
    file.Add("<< /Type /FontDescriptor /FontName " + name + " /Flags 32 /FontBBox [" +
             std::to_string(box[0]) + " " + std::to_string(box[1]) + " " + std::to_string(box[2]) +
             " " + std::to_string(box[3]) + "] /ItalicAngle 0 /Ascent " +
             std::to_string(font.Ascent()) + " /Descent " + std::to_string(font.Descent()) +
             " /CapHeight " + std::to_string(font.CapHeight()) + " /StemV 80 /FontFile2 6 0 R >>");
    file.AddStream("/Length1 " + std::to_string(font.Bytes().size()), font.Bytes());
    file.AddStream("", ToUnicode(used));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        file.Add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(kPageWidth) + " " +
                 Number(kPageHeight) + "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                 Reference(kFirstPage + 2 * i + 1) + " >>");
        file.AddStream("", pages[i]);
    }
    return file.Finish();
}

std::string WriteText(const std::vector<SheetLine>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].newPage && i != 0) {
            out += '\n';
        }
        out += lines[i].text;
        out += '\n';
    }
    return out;
}

} // namespace core::inline sheet
