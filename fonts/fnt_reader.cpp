/*
 * Turns the bytes of a bare FNT resource or of an NE font file into strikes with row-ordered
 * glyphs. ReadFonFile picks the path by the first two bytes: FontResources cuts an NE file into
 * slices, and ReadStrike parses each slice, or the whole input, through ReadHeader and ReadGlyph.
 * One glyph budget is carried through the strikes of a file, so its limit is for their sum. A
 * failure in one strike or in the resource table gives up the whole file; only vector resources
 * inside an NE file are passed over.
 */
#include "fonts/fnt_reader.h"

#include <algorithm>
#include <utility>

#include "fonts/byte_io.h"

namespace {

constexpr int FontResourceType = 0x8008;
constexpr std::size_t V2HeaderSize = 118;
constexpr std::size_t V3HeaderSize = 148;

// The fixed part of an FNT header, read field by field in file order.
bool ReadHeader(const ByteReader& in, FntStrike& s, std::uint32_t& faceOffset) {
    // These reads are dereferenced unchecked, so the caller must first know the header is whole.
    // The last field read here ends at byte 109, within the shorter header of 118.
    auto v16 = [&](std::uint64_t at) { return static_cast<int>(*in.u16(at)); };
    auto v8 = [&](std::uint64_t at) { return static_cast<int>(*in.u8(at)); };
    // The field is 60 bytes and may lack a NUL; find then gives npos and the whole field is kept.
    s.copyright = std::string(in.slice(6, 60));
    s.copyright = s.copyright.substr(0, s.copyright.find('\0'));
    s.points = v16(68);
    s.vertRes = v16(70);
    s.horizRes = v16(72);
    s.ascent = v16(74);
    s.internalLeading = v16(76);
    s.externalLeading = v16(78);
    s.italic = v8(80) != 0;
    s.underline = v8(81) != 0;
    s.strikeOut = v8(82) != 0;
    s.weight = v16(83);
    s.charSet = v8(85);
    s.pixWidth = v16(86);
    s.pixHeight = v16(88);
    s.pitchAndFamily = v8(90);
    s.avgWidth = v16(91);
    s.maxWidth = v16(93);
    s.firstChar = v8(95);
    s.lastChar = v8(96);
    // The file stores this byte and the next relative to firstChar: with a first character of 32,
    // a stored 96 means 128. The mask keeps the sum a byte, though it may still lie outside the
    // strike's range.
    s.defaultChar = (s.firstChar + v8(97)) & 0xFF;
    s.breakChar = (s.firstChar + v8(98)) & 0xFF;
    faceOffset = *in.u32(105);
    const int type = v16(66);
    // An odd type is a vector font. The height limit bounds each glyph's size, and the order of
    // the two characters makes the glyph count at least 1.
    return (type & 1) == 0 && s.pixHeight > 0 && s.pixHeight <= FntMaxPixels &&
           s.lastChar >= s.firstChar;
}

// The glyph bitmap at `offset`: byte columns of 8 pixels, each pixHeight bytes
// tall, one after the other; turned into rows.
std::optional<FntGlyph> ReadGlyph(const ByteReader& in, int width, std::uint64_t offset,
                                  int height) {
    // With width and height both at most 256, a glyph takes at most 32 * 256 = 8192 bytes. A width
    // of 0 is accepted and gives a glyph with no bits.
    if (width > FntMaxPixels)
        return std::nullopt;
    const int columns = (width + 7) / 8;
    const auto size = static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(height);
    if (!in.has(offset, size))
        return std::nullopt;
    const std::string_view source = in.slice(offset, size);
    FntGlyph g;
    g.width = width;
    g.bits.assign(static_cast<std::size_t>(size), '\0');
    // For a glyph 10 wide and 12 high there are 2 columns in 24 bytes; row 3 of column 1 is read
    // from byte 15 (1 * 12 + 3) and stored at byte 7 (3 * 2 + 1).
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < height; ++r)
            g.bits[static_cast<std::size_t>(r * columns + c)] =
                source[static_cast<std::size_t>(c * height + r)];
    }
    return g;
}

// The budget is what remains for the whole file; it is lowered here glyph by glyph and handed on
// to the next strike.
std::optional<FntStrike> ReadStrike(std::string_view bytes, std::size_t& budget) {
    const ByteReader in(bytes);
    const auto version = in.u16(0);
    if (!version || (*version != 0x200 && *version != 0x300))
        return std::nullopt;
    const bool v3 = *version == 0x300;
    const std::size_t headerSize = v3 ? V3HeaderSize : V2HeaderSize;
    // This must come before the size field below and ReadHeader, which both read without checking.
    if (!in.has(0, headerSize))
        return std::nullopt;

    // A resource shorter than the size its header gives has lost its end.
    if (*in.u32(2) > bytes.size())
        return std::nullopt;

    FntStrike s;
    s.version = static_cast<int>(*version);
    std::uint32_t faceOffset = 0;
    if (!ReadHeader(in, s, faceOffset))
        return std::nullopt;

    // A face name is short; looking no further than this keeps a read linear
    // in the file's size, however many strikes it holds.
    const auto faceName = in.text(faceOffset, FntMaxFaceBytes);
    if (!faceName)
        return std::nullopt;
    s.face = *faceName;

    // Both ends count: 32 to 255 is 224 glyphs, whose version 3 entries take 224 * 6 = 1344 bytes
    // straight after the header.
    const int count = s.lastChar - s.firstChar + 1;
    const std::size_t entrySize = v3 ? 6 : 4;
    if (!in.has(headerSize, static_cast<std::uint64_t>(count) * entrySize))
        return std::nullopt;
    s.glyphs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint64_t entry = headerSize + static_cast<std::uint64_t>(i) * entrySize;
        const int width = static_cast<int>(*in.u16(entry));
        // Version 3 widens the offset from 16 to 32 bits, hence the longer entry. In both versions
        // it counts from the start of the resource.
        const std::uint64_t offset = v3 ? *in.u32(entry + 2) : *in.u16(entry + 2);
        auto glyph = ReadGlyph(in, width, offset, s.pixHeight);
        // Each glyph is charged for its bookkeeping too, so that many empty
        // glyphs cannot add up to a huge allocation either.
        const std::size_t cost = sizeof(FntGlyph) + (glyph ? glyph->bits.size() : 0);
        // The cost is compared before it is subtracted, as the budget is unsigned and would wrap
        // to a huge value.
        if (!glyph || cost > budget)
            return std::nullopt;
        budget -= cost;
        s.glyphs.push_back(std::move(*glyph));
    }
    return s;
}

// The FONT resources named by an NE resource table, each as its bytes.
std::optional<std::vector<std::string_view>> FontResources(std::string_view bytes) {
    const ByteReader in(bytes);
    const auto neOffset = in.u32(0x3C);
    // A slice past the end is empty and so fails this comparison too.
    if (!neOffset || in.slice(*neOffset, 2) != "NE")
        return std::nullopt;
    const auto tableOffset = in.u16(*neOffset + 0x24);
    if (!tableOffset)
        return std::nullopt;
    // The table's offset counts from the NE header, not from the start of the file.
    std::uint64_t at = static_cast<std::uint64_t>(*neOffset) + *tableOffset;
    const auto shift = in.u16(at);
    // Offsets and lengths below are 16-bit counts of units of 1 << shift bytes: with a shift of 4,
    // 0x20 means 0x200. A shift of at most 16 keeps them within 32 bits, so the range check cannot
    // wrap.
    if (!shift || *shift > 16)
        return std::nullopt;
    at += 2;

    // Each resource once, however many entries name it.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> seen;
    std::vector<std::string_view> fonts;
    // Each block is an 8-byte head with a type and a count, then 12 bytes per entry. A zero type
    // ends the table; running out of bytes before it is a failure.
    for (;;) {
        const auto type = in.u16(at);
        if (!type)
            return std::nullopt;
        if (*type == 0)
            break;
        const auto count = in.u16(at + 2);
        if (!count || !in.has(at + 8, static_cast<std::uint64_t>(*count) * 12))
            return std::nullopt;
        at += 8;
        // The step is in the loop's head so that entries skipped by continue are still stepped
        // over and the next block is found.
        for (std::uint32_t i = 0; i < *count; ++i, at += 12) {
            if (*type != FontResourceType)
                continue;
            const std::uint64_t offset = static_cast<std::uint64_t>(*in.u16(at)) << *shift;
            const std::uint64_t length = static_cast<std::uint64_t>(*in.u16(at + 2)) << *shift;
            if (!in.has(offset, length))
                return std::nullopt;
            const std::pair place{offset, length};
            if (std::find(seen.begin(), seen.end(), place) != seen.end())
                continue;
            // The limit also keeps the linear search above short.
            if (seen.size() == FntMaxStrikes)
                return std::nullopt;
            seen.push_back(place);
            fonts.push_back(in.slice(offset, length));
        }
    }
    return fonts;
}

} // namespace

bool LooksLikeWindowsFont(std::string_view bytes) {
    // The length is given because these literals begin with a NUL, at which a plain conversion
    // would stop and give an empty view.
    return bytes.substr(0, 2) == "MZ" || bytes.substr(0, 2) == std::string_view("\0\2", 2) ||
           bytes.substr(0, 2) == std::string_view("\0\3", 2);
}

std::optional<std::vector<FntStrike>> ReadFonFile(std::string_view bytes) {
    std::size_t budget = FntMaxGlyphBytes;
    std::vector<FntStrike> strikes;
    if (bytes.substr(0, 2) != "MZ") {
        auto strike = ReadStrike(bytes, budget);
        if (!strike)
            return std::nullopt;
        strikes.push_back(std::move(*strike));
        return strikes;
    }
    const auto resources = FontResources(bytes);
    if (!resources)
        return std::nullopt;
    for (const std::string_view resource : *resources) {
        const ByteReader in(resource);
        // A resource too short to have a type is not skipped as a vector font; it goes on to
        // ReadStrike, which refuses it.
        const auto type = in.u16(66);
        if (type && (*type & 1))
            continue; // a vector font: nothing to draw from here
        auto strike = ReadStrike(resource, budget);
        if (!strike)
            return std::nullopt;
        strikes.push_back(std::move(*strike));
    }
    if (strikes.empty())
        return std::nullopt;
    return strikes;
}

int StrikeEm(const FntStrike& s) {
    const int height = s.pixHeight;
    // A cell of 16 with a leading of 3 has an em of 13. A leading of 0, or one as large as the
    // cell, gives the whole height, so the em stays positive for a cell that is.
    return s.internalLeading > 0 && s.internalLeading < height ? height - s.internalLeading
                                                               : height;
}
