/*
 * Builds the bytes of a PCF font file from one bitmap strike. StrikeToPcf pairs the strike's
 * glyphs with their characters, sorts them and drops duplicates; metrics, widths, bitmap offsets
 * and encodings then refer to a glyph by its place in that one list, so its order must not change
 * once the tables are begun. Each table is built in its own buffer, starting with a little-endian
 * format word and going on in big-endian as that word declares. The buffers are joined last,
 * behind a little-endian directory of their sizes and offsets.
 */
#include "fonts/pcf_font.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "fonts/byte_io.h"

namespace {

// Table types and the format used for every table: rows padded to 4 bytes,
// most significant byte and bit first (what font compilers write by default).
enum : std::uint32_t {
    Properties = 1u << 0,
    Accelerators = 1u << 1,
    Metrics = 1u << 2,
    Bitmaps = 1u << 3,
    BdfEncodings = 1u << 5,
    Swidths = 1u << 6,
    BdfAccelerators = 1u << 8,
};
constexpr std::uint32_t Format = 0x0000000E; // pad index 2, MSByte, MSBit
constexpr int RowPad = 4;

struct Metric {
    int left = 0, right = 0, width = 0, ascent = 0, descent = 0;
};

// Five 16-bit numbers and a zero attribute word, 12 bytes in all; the order of the fields is fixed
// by the format.
void WriteMetric(ByteWriter& out, const Metric& m) {
    out.be16(Bits(m.left));
    out.be16(Bits(m.right));
    out.be16(Bits(m.width));
    out.be16(Bits(m.ascent));
    out.be16(Bits(m.descent));
    out.be16(0);
}

// Names and string values are pooled in one block that goes at the end, and the records before it
// point into it by offset. A first property FONT has its name at 0 and its text at 5, after the
// name's NUL.
std::string PropertiesTable(const std::vector<FontProperty>& props) {
    std::string strings;
    ByteWriter out;
    out.le32(Format);
    out.be32(static_cast<std::uint32_t>(props.size()));
    std::vector<std::pair<std::size_t, std::size_t>> offsets;
    for (const FontProperty& p : props) {
        const std::size_t nameAt = strings.size();
        strings += p.name;
        strings.push_back('\0');
        std::size_t textAt = 0;
        if (p.isString) {
            textAt = strings.size();
            strings += p.text;
            strings.push_back('\0');
        }
        offsets.emplace_back(nameAt, textAt);
    }
    for (std::size_t i = 0; i < props.size(); ++i) {
        out.be32(static_cast<std::uint32_t>(offsets[i].first));
        out.u8(props[i].isString ? 1 : 0);
        // This field is an offset into the pool for a string and the number itself otherwise; the
        // byte before it tells which.
        out.be32(Bits(props[i].isString ? static_cast<std::int64_t>(offsets[i].second)
                                        : props[i].value));
    }
    // A record is 9 bytes, so the padding depends on the count: 5 records take 45 bytes and 3
    // zeros make 48. Without the test, a multiple of four would get 4 bytes too many.
    if (props.size() % 4)
        for (std::size_t i = 0; i < 4 - props.size() % 4; ++i)
            out.u8(0);
    out.be32(static_cast<std::uint32_t>(strings.size()));
    out.bytes += strings;
    return out.bytes;
}

std::string AcceleratorTable(bool fixed, int ascent, int descent, const Metric& minBounds,
                             const Metric& maxBounds) {
    ByteWriter out;
    out.le32(Format);
    out.u8(1);             // no overlap
    out.u8(fixed ? 1 : 0); // constant metrics
    out.u8(fixed ? 1 : 0); // terminal font
    out.u8(fixed ? 1 : 0); // constant width
    out.u8(1);             // ink inside
    out.u8(0);             // ink metrics
    out.u8(0);             // left to right
    out.u8(0);
    out.be32(Bits(ascent));
    out.be32(Bits(descent));
    out.be32(0); // max overlap
    // The format word announces no separate ink bounds, so the table ends after these two metrics.
    WriteMetric(out, minBounds);
    WriteMetric(out, maxBounds);
    return out.bytes;
}

} // namespace

// The strike must have a glyph for each byte from firstChar to lastChar, and characters must have
// an entry for each of those bytes and for the default one.
std::string StrikeToPcf(const FntStrike& s, const ByteCharacters& characters,
                        std::string_view family) {
    const StrikeSizes sizes = SizesOf(s);
    const int height = s.pixHeight, ascent = sizes.ascent, descent = sizes.descent;
    const int res = sizes.resolution, points = sizes.points;
    const bool fixed = sizes.fixed;

    // One glyph per character: where two bytes stand for one character the
    // first keeps it.
    std::vector<std::pair<char32_t, const FntGlyph*>> glyphs;
    for (int byte = s.firstChar; byte <= s.lastChar; ++byte) {
        const char32_t c = characters[static_cast<std::size_t>(byte)];
        // The encoding table addresses a character by two bytes, so one above 0xFFFF has no place
        // in it and its glyph is left out.
        if (c <= 0xFFFF)
            glyphs.emplace_back(c, s.glyph(byte));
    }
    // The sort must be stable: equal characters stay in byte order, and unique, which only
    // compares neighbours, then keeps the lowest byte's glyph.
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    glyphs.erase(std::unique(glyphs.begin(), glyphs.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 glyphs.end());

    // The high start lets the first glyph set the minimum; with no glyphs it must be 0, as nothing
    // would lower it before it is written to the bounds.
    int widest = 0, narrowest = glyphs.empty() ? 0 : 1 << 30, average = 0;
    for (const auto& [c, g] : glyphs) {
        widest = std::max(widest, g->width);
        narrowest = std::min(narrowest, g->width);
    }
    // A strike that gives no average width gets its widest glyph's instead.
    average = s.avgWidth > 0 ? s.avgWidth : widest;

    const char32_t defaultChar = characters[static_cast<std::size_t>(s.defaultChar & 0xFF)];
    std::vector<FontProperty> props = StrikeProperties(s, characters, family, average);
    props.insert(props.begin(), {"FONT", true, StrikeXlfd(s, family, average), 0});

    // Row bytes of a glyph as stored: padded to RowPad.
    auto paddedRow = [](int width) { return ((width + 7) / 8 + RowPad - 1) / RowPad * RowPad; };
    // This sum must match what the copying loop below steps through, since that loop writes into a
    // buffer of this size without checking. A glyph 10 wide and 16 high takes 2 bytes a row,
    // padded to 4, so 64 bytes.
    std::size_t bitsSize = 0;
    for (const auto& [c, g] : glyphs)
        if (g->width > 0)
            bitsSize += static_cast<std::size_t>(paddedRow(g->width)) *
                        static_cast<std::size_t>(std::max(height, 0));

    ByteWriter metrics, bitmaps, encodings, swidths;
    metrics.bytes.reserve(8 + 12 * glyphs.size());
    swidths.bytes.reserve(8 + 4 * glyphs.size());
    metrics.le32(Format);
    metrics.be32(static_cast<std::uint32_t>(glyphs.size()));
    swidths.le32(Format);
    swidths.be32(static_cast<std::uint32_t>(glyphs.size()));
    // Written in place: the padding is already zero.
    std::string bits(bitsSize, '\0');
    std::vector<std::int64_t> offsets;
    offsets.reserve(glyphs.size());
    std::size_t at = 0;
    for (const auto& [c, g] : glyphs) {
        const int width = g->width;
        // The box is the whole cell rather than the inked part: it starts at 0 and is as wide as
        // the advance, which agrees with the full rows stored as its bitmap.
        WriteMetric(metrics, {0, width, width, ascent, descent});
        swidths.be32(Bits(ScalableWidth(width, points, res)));
        // Recorded before the skip below, so a glyph of no width still has its entry and later
        // glyphs keep their index.
        offsets.push_back(static_cast<std::int64_t>(at));
        if (width <= 0)
            continue;
        const auto rowBytes = static_cast<std::size_t>((width + 7) / 8);
        const auto padded = static_cast<std::size_t>(paddedRow(width));
        // Rows are a byte or two: copied byte by byte, not by a call each.
        const char* from = g->bits.data();
        // The source moves by the bare row and the target by the padded one; the bytes between
        // stay zero.
        for (int r = 0; r < height; ++r, at += padded, from += rowBytes)
            for (std::size_t k = 0; k < rowBytes; ++k)
                bits[at + k] = from[k];
    }
    bitmaps.bytes.reserve(8 + 4 * offsets.size() + 16 + bits.size());
    bitmaps.le32(Format);
    bitmaps.be32(static_cast<std::uint32_t>(glyphs.size()));
    for (const std::int64_t offset : offsets)
        bitmaps.be32(Bits(offset));
    // The sizes the bitmaps would have at each row padding (1, 2, 4, 8 bytes).
    for (const int pad : {1, 2, 4, 8}) {
        std::int64_t size = 0;
        for (const auto& [c, g] : glyphs)
            if (g->width > 0)
                size +=
                    static_cast<std::int64_t>(((g->width + 7) / 8 + pad - 1) / pad * pad) * height;
        // For a single glyph 10 wide and 16 high the four sizes are 32, 32, 64 and 128. The third
        // is the one in use, by the pad index in Format, and equals the length of the bits
        // appended next.
        bitmaps.be32(Bits(size));
    }
    bitmaps.bytes += bits;

    // Characters by their high byte and low byte; 0xFFFF where there is none.
    int minHigh = 0xFF, maxHigh = 0, minLow = 0xFF, maxLow = 0;
    for (const auto& [c, g] : glyphs) {
        minHigh = std::min(minHigh, static_cast<int>(c >> 8));
        maxHigh = std::max(maxHigh, static_cast<int>(c >> 8));
        minLow = std::min(minLow, static_cast<int>(c & 0xFF));
        maxLow = std::max(maxLow, static_cast<int>(c & 0xFF));
    }
    // Without glyphs the starting values would give negative spans; zeros give a table of one
    // cell, marked as having no glyph.
    if (glyphs.empty())
        minHigh = maxHigh = minLow = maxLow = 0;
    const int lows = maxLow - minLow + 1;
    // The table is a full rectangle of high bytes by low bytes. Characters 0x20 to 0xFF with
    // 0x20AC added need 33 * 224 = 7392 cells, and 0x20AC falls in cell 32 * 224 + 140 = 7308.
    std::vector<int> index(static_cast<std::size_t>((maxHigh - minHigh + 1) * lows), 0xFFFF);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t c = glyphs[i].first;
        index[static_cast<std::size_t>((int(c >> 8) - minHigh) * lows + int(c & 0xFF) - minLow)] =
            static_cast<int>(i);
    }
    encodings.le32(Format);
    encodings.be16(Bits(minLow));
    encodings.be16(Bits(maxLow));
    encodings.be16(Bits(minHigh));
    encodings.be16(Bits(maxHigh));
    // A default character that does not fit 16 bits is written as 0.
    encodings.be16(defaultChar <= 0xFFFF ? defaultChar : 0);
    std::string table(index.size() * 2, '\0');
    for (std::size_t i = 0; i < index.size(); ++i) {
        // High byte first, as Format declares; the cells are written directly rather than through
        // the writer.
        table[2 * i] = static_cast<char>(index[i] >> 8);
        table[2 * i + 1] = static_cast<char>(index[i] & 0xFF);
    }
    encodings.bytes += table;

    // Ascent and descent are the same for each glyph, so the two bounds differ only in width.
    const Metric minBounds{0, narrowest, narrowest, ascent, descent};
    const Metric maxBounds{0, widest, widest, ascent, descent};
    const std::string accel = AcceleratorTable(fixed, ascent, descent, minBounds, maxBounds);
    // The accelerators are stored twice, under both of their types, with the same bytes. The
    // tables stand in rising order of type.
    std::vector<std::pair<std::uint32_t, std::string>> tables = {
        {Properties, PropertiesTable(props)},
        {Accelerators, accel},
        {Metrics, std::move(metrics.bytes)},
        {Bitmaps, std::move(bitmaps.bytes)},
        {BdfEncodings, std::move(encodings.bytes)},
        {Swidths, std::move(swidths.bytes)},
        {BdfAccelerators, accel},
    };

    ByteWriter file;
    // The file head is 8 bytes and each directory entry 16, so with these seven tables the first
    // one starts at 120.
    std::size_t fileSize = 8 + 16 * tables.size();
    for (const auto& [type, data] : tables)
        fileSize += (data.size() + 3) / 4 * 4;
    file.bytes.reserve(fileSize);
    file.le32(0x70636601); // "\1fcp"
    file.le32(static_cast<std::uint32_t>(tables.size()));
    std::uint32_t offset = 8 + 16 * static_cast<std::uint32_t>(tables.size());
    for (auto& [type, data] : tables) {
        // The padding must come before the size and offset are taken: the directory gives padded
        // sizes, and the next table's offset is reckoned from them.
        while (data.size() % 4)
            data.push_back('\0');
        file.le32(type);
        file.le32(Format);
        file.le32(static_cast<std::uint32_t>(data.size()));
        file.le32(offset);
        offset += static_cast<std::uint32_t>(data.size());
    }
    // The data must follow in the same order as the directory, as the offsets were added up in
    // that order.
    for (const auto& [type, data] : tables)
        file.bytes += data;
    return file.bytes;
}
