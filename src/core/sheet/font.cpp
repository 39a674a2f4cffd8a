// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/font.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>

namespace core::inline sheet {

namespace {

// The most characters a cmap is read for: far more than any font a sheet
// uses, and a bound on how long a damaged file can keep the reader busy.
constexpr std::size_t kMostCharacters = 0x30000;
// The largest font file read: many times DejaVu Sans.
constexpr std::uintmax_t kLargestFile = 64U << 20U;

// Big-endian reads within the file, each refusing to go past its end.
class Reader {
  public:
    // Both the bytes and the name are only referred to, so they must outlive the reader.
    Reader(std::string_view bytes, const std::string& name) : bytes_(bytes), name_(name) {}

    [[noreturn]] void Refuse(std::string_view why) const {
        throw FontError("Файл шрифту «" + name_ + "» не є шрифтом TrueType: " + std::string(why) +
                        ".");
    }

    // Puts together `size` bytes, the first the most significant: 01 02 gives 258. The result
    // holds 32 bits, so `size` is at most 4; a size of 0 reads nothing and only checks that `at`
    // is not past the end.
    std::uint32_t Unsigned(std::size_t at, std::size_t size) const {
        // Comparing with what is left after `at`, rather than adding `at` and `size`, keeps a huge
        // offset from wrapping round and passing.
        if (at > bytes_.size() || size > bytes_.size() - at) {
            Refuse("його дані обриваються");
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // Where char is signed, a byte from 0x80 up would extend its sign over the bytes
            // already gathered; the cast prevents it.
            value = (value << 8) | static_cast<unsigned char>(bytes_[at + i]);
        }
        return value;
    }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(Unsigned(at, 2)); }
    // The same 16 bits taken as two's complement: 0xFF38 is -200.
    std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const { return Unsigned(at, 4); }
    std::string_view Bytes(std::size_t at, std::size_t size) const {
        // Ensures `at` is within the file, so that the subtraction below cannot wrap.
        Unsigned(at, 0);
        if (size > bytes_.size() - at) {
            Refuse("його дані обриваються");
        }
        return bytes_.substr(at, size);
    }

  private:
    std::string_view bytes_;
    const std::string& name_;
};

// A table's place, its offset counted from the start of the file.
struct Table {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Goes through the 16-byte records that follow the 12-byte header, each a tag, a checksum, an
// offset and a length. The first record with the tag wins, and nullopt means that no record has
// it.
std::optional<Table> FindTable(const Reader& read, std::string_view tag) {
    const std::uint16_t tables = read.U16(4);
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (read.Bytes(record, 4) == tag) {
            const Table table{read.U32(record + 8), read.U32(record + 12)};
            // Read only for its check: a table that runs past the end of the file is refused here.
            read.Bytes(table.offset, table.length);
            return table;
        }
    }
    return std::nullopt;
}

Table NeedTable(const Reader& read, std::string_view tag) {
    const std::optional<Table> table = FindTable(read, tag);
    if (!table) {
        read.Refuse("у ньому немає таблиці " + std::string(tag));
    }
    return *table;
}

// Maps characters by segments, kept as four parallel arrays of 16-bit values, with two spare bytes
// after the first. With 2 segments the ends are at 14, the starts at 20, the deltas at 24 and the
// range offsets at 28, counted from `at`.
void ReadFormat4(const Reader& read, std::size_t at, std::map<char32_t, std::uint16_t>& glyphs) {
    const std::size_t segments = read.U16(at + 6) / 2;
    const std::size_t ends = at + 14;
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t offsets = deltas + 2 * segments;
    // Counted over all segments together, so overlapping ones cannot multiply the work.
    std::size_t visited = 0;
    for (std::size_t s = 0; s < segments && visited < kMostCharacters; ++s) {
        const std::uint32_t end = read.U16(ends + 2 * s);
        const std::uint32_t start = read.U16(starts + 2 * s);
        const std::uint16_t delta = read.U16(deltas + 2 * s);
        const std::size_t rangeAt = offsets + 2 * s;
        const std::uint16_t range = read.U16(rangeAt);
        // `code` is wider than 16 bits, so stepping past an end of 0xFFFF cannot wrap to 0. 0xFFFF
        // itself is no character: it closes the segment list.
        for (std::uint32_t code = start; code <= end && code != 0xFFFF && visited < kMostCharacters;
             ++code, ++visited) {
            std::uint16_t glyph = 0;
            if (range == 0) {
                // The sum is taken modulo 65536, which lets a delta stand for a negative shift:
                // code 65 with delta 65500 gives glyph 29.
                glyph = static_cast<std::uint16_t>(code + delta);
            } else {
                // The range offset counts from its own position in the file, not from the start of
                // the subtable. A zero found there means no glyph, so the delta is added only to
                // other values.
                glyph = read.U16(rangeAt + range + 2 * std::size_t{code - start});
                if (glyph != 0) {
                    glyph = static_cast<std::uint16_t>(glyph + delta);
                }
            }
            if (glyph != 0) {
                // A code that is already mapped keeps its first glyph.
                glyphs.emplace(code, glyph);
            }
        }
    }
}

// Maps characters by 12-byte groups of first code, last code and first glyph, the glyphs rising
// with the codes: a group from code 65 with glyph 36 gives code 67 glyph 38.
void ReadFormat12(const Reader& read, std::size_t at, std::map<char32_t, std::uint16_t>& glyphs) {
    const std::uint32_t groups = read.U32(at + 12);
    std::size_t visited = 0;
    for (std::size_t g = 0; g < groups && visited < kMostCharacters; ++g) {
        const std::size_t group = at + 16 + 12 * g;
        const std::uint32_t start = read.U32(group);
        // Ending at the last Unicode code point also keeps `code` from wrapping round when the
        // file gives 0xFFFFFFFF.
        const std::uint32_t end = std::min<std::uint32_t>(read.U32(group + 4), 0x10FFFF);
        const std::uint32_t first = read.U32(group + 8);
        for (std::uint32_t code = start; code <= end && visited < kMostCharacters;
             ++code, ++visited) {
            const std::uint32_t glyph = first + (code - start);
            // Glyph numbers are 16 bits wide here, so a larger one is skipped rather than cut to a
            // wrong glyph.
            if (glyph != 0 && glyph <= 0xFFFF) {
                glyphs.emplace(code, static_cast<std::uint16_t>(glyph));
            }
        }
    }
}

// The font's PostScript name (name 6) when it is plain ASCII, which a PDF
// name takes as it is.
std::optional<std::string> ReadPostScriptName(const Reader& read, const Table& table) {
    const std::uint16_t count = read.U16(table.offset + 2);
    const std::size_t strings = table.offset + read.U16(table.offset + 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = table.offset + 6 + 12 * i;
        const std::uint16_t platform = read.U16(record);
        if (read.U16(record + 6) != 6) {
            continue;
        }
        // The text's offset counts from the table's string storage, not from the table.
        const std::string_view text =
            read.Bytes(strings + read.U16(record + 10), read.U16(record + 8));
        std::string name;
        // These platforms store two bytes a character, high byte first, so the loop starts at the
        // low byte and steps by two.
        const bool wide = platform == 0 || platform == 3;
        for (std::size_t c = wide ? 1 : 0; c < text.size(); c += wide ? 2 : 1) {
            const char letter = text[c];
            // Other characters are dropped and the rest kept: "DejaVu Sans" becomes "DejaVuSans".
            // A record left with nothing gives way to the next.
            if ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ||
                (letter >= '0' && letter <= '9') || letter == '-' || letter == '_') {
                name += letter;
            }
        }
        if (!name.empty()) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace

// The reader must view `bytes_`, since the argument has been moved from. The steps build on each
// other: the scale needs the units per em, and the widths and the character map need the glyph
// count.
TrueTypeFont::TrueTypeFont(std::string bytes, const std::string& name) : bytes_(std::move(bytes)) {
    const Reader read(bytes_, name);
    const std::uint32_t version = read.U32(0);
    if (version != 0x00010000 && version != 0x74727565) { // 1.0 or 'true'
        read.Refuse("його заголовок не той");
    }
    const Table head = NeedTable(read, "head");
    unitsPerEm_ = read.U16(head.offset + 18);
    // The lower bound also rules out a division by zero in every scaling.
    if (unitsPerEm_ < 16 || unitsPerEm_ > 16384) {
        read.Refuse("його розмір одиниці неможливий");
    }
    // Turns font units into thousandths of an em, dropping the fraction: 1536 units of 2048 give
    // 750.
    const auto scale = [&](int units) { return units * 1000 / unitsPerEm_; };
    for (int i = 0; i < 4; ++i) {
        box_[i] = scale(read.S16(head.offset + 36 + 2 * static_cast<std::size_t>(i)));
    }
    const Table hhea = NeedTable(read, "hhea");
    ascent_ = scale(read.S16(hhea.offset + 4));
    descent_ = scale(read.S16(hhea.offset + 6));
    // The ascent stands in unless the OS/2 table is of version 2 or later and long enough to hold
    // the capital height at bytes 88 and 89.
    capHeight_ = ascent_;
    if (const std::optional<Table> os2 = FindTable(read, "OS/2");
        os2 && read.U16(os2->offset) >= 2 && os2->length >= 90) {
        capHeight_ = scale(read.S16(os2->offset + 88));
    }
    const std::size_t metrics = read.U16(hhea.offset + 34);
    const std::size_t count = read.U16(NeedTable(read, "maxp").offset + 4);
    // Zero metrics would make `metrics - 1` below wrap round.
    if (metrics == 0 || metrics > count) {
        read.Refuse("його таблиця hmtx неможлива");
    }
    const Table hmtx = NeedTable(read, "hmtx");
    advances_.resize(count);
    for (std::size_t glyph = 0; glyph < count; ++glyph) {
        // Glyphs past the last metric share its advance: with 3 metrics and 5 glyphs, glyphs 3 and
        // 4 take the advance of glyph 2.
        advances_[glyph] = read.U16(hmtx.offset + 4 * std::min(glyph, metrics - 1));
    }

    // The Unicode cmap: the full one (3, 10; format 12) when there is one,
    // else the one of the basic plane (3, 1 or 0, *; format 4).
    const Table cmap = NeedTable(read, "cmap");
    std::optional<std::size_t> full;
    std::optional<std::size_t> basic;
    const std::uint16_t encodings = read.U16(cmap.offset + 2);
    for (std::size_t i = 0; i < encodings; ++i) {
        const std::size_t record = cmap.offset + 4 + 8 * i;
        const std::uint16_t platform = read.U16(record);
        const std::uint16_t encoding = read.U16(record + 2);
        const std::size_t at = cmap.offset + read.U32(record + 4);
        const std::uint16_t format = read.U16(at);
        if (format == 12 && (platform == 0 || (platform == 3 && encoding == 10))) {
            full = at;
        } else if (format == 4 && (platform == 0 || (platform == 3 && encoding == 1))) {
            basic = at;
        }
    }
    if (full) {
        ReadFormat12(read, *full, glyphs_);
    } else if (basic) {
        ReadFormat4(read, *basic, glyphs_);
    } else {
        read.Refuse("у ньому немає таблиці символів Unicode");
    }
    // Drops characters whose glyph the font does not have, so each glyph left in the map has an
    // entry in `advances_`.
    std::erase_if(glyphs_, [&](const auto& entry) { return entry.second >= count; });
    if (glyphs_.empty()) {
        read.Refuse("у ньому немає жодного символу");
    }
    // The name is optional: without a usable one `postScriptName_` stays as it was.
    if (const std::optional<Table> names = FindTable(read, "name")) {
        if (std::optional<std::string> postScript = ReadPostScriptName(read, *names)) {
            postScriptName_ = std::move(*postScript);
        }
    }
}

TrueTypeFont TrueTypeFont::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code failed;
    // Opening alone is not enough, since some systems let a directory be opened as a stream.
    if (!in || !std::filesystem::is_regular_file(path, failed)) {
        throw FontError("Не вдалося відкрити файл шрифту «" + path + "».");
    }
    // On an error file_size returns the largest value of its type, so a size that cannot be learnt
    // is refused here too.
    if (std::filesystem::file_size(path, failed) > kLargestFile) {
        throw FontError("Файл шрифту «" + path + "» завеликий для шрифту.");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        throw FontError("Не вдалося прочитати файл шрифту «" + path + "».");
    }
    return TrueTypeFont(std::move(bytes).str(), path);
}

// Gives 0, the missing glyph, for a character the font lacks; the map itself never holds 0.
std::uint16_t TrueTypeFont::Glyph(char32_t code) const {
    const auto found = glyphs_.find(code);
    return found == glyphs_.end() ? 0 : found->second;
}

// The width in thousandths of an em, fraction dropped: 1251 units of 2048 give 610. A glyph number
// past the font's last has width 0.
int TrueTypeFont::Advance(std::uint16_t glyph) const {
    const std::uint16_t units = glyph < advances_.size() ? advances_[glyph] : 0;
    return units * 1000 / unitsPerEm_;
}

} // namespace core::inline sheet
