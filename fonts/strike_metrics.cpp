/*
 * Derives the size, XLFD name and property list of a bitmap strike, and draws a bold strike from a
 * regular one. StrikeXlfd and StrikeProperties both take their figures from SizesOf, so the name
 * and the properties agree on size, weight and spacing. The caller supplies the average width in
 * pixels. EmboldenedStrike returns a changed copy, which can go through the same functions as its
 * source.
 */
#include "fonts/strike_metrics.h"

#include <algorithm>

namespace {

// Fields of an XLFD name may not hold its separator.
std::string XlfdField(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '-', ' ');
    return out;
}

// Needs a width of at least 1, since column width - 1 is read; EmboldenedStrike skips empty glyphs
// before calling it.
bool InkInLastColumn(const FntGlyph& g, int height) {
    for (int y = 0; y < height; ++y)
        if (g.pixel(g.width - 1, y))
            return true;
    return false;
}

} // namespace

// For example, 8 pixels at 10 points and 96 dpi give 8 * 72000 / 960 = 600. If points or
// resolution is not positive, the divisor 72 avoids a division by zero and the result is width *
// 1000.
std::int64_t ScalableWidth(int width, int points, int resolution) {
    // A crafted header may give both at 65535: their product passes an int.
    const std::int64_t em =
        points > 0 && resolution > 0 ? static_cast<std::int64_t>(points) * resolution : 72;
    return static_cast<std::int64_t>(width) * 72000 / em;
}

StrikeSizes SizesOf(const FntStrike& s) {
    StrikeSizes sizes;
    sizes.em = StrikeEm(s);
    // Clamped so that ascent and descent are both non-negative and add up to the cell height.
    sizes.ascent = std::clamp(s.ascent, 0, s.pixHeight);
    sizes.descent = s.pixHeight - sizes.ascent;
    sizes.resolution = s.vertRes > 0 ? s.vertRes : 96;
    // Without a stated point size it is worked out from the em, rounded to nearest: 13 pixels at
    // 96 dpi give (936 + 48) / 96 = 10.
    sizes.points =
        s.points > 0 ? s.points : (sizes.em * 72 + sizes.resolution / 2) / sizes.resolution;
    sizes.bold = s.weight >= BoldWeight;
    sizes.fixed = s.pixWidth > 0;
    return sizes;
}

// Point size and average width are written in tenths, so 10 points become 100. A hyphen in the
// family would shift every later field, hence XlfdField; StrikeProperties keeps the family as
// given.
std::string StrikeXlfd(const FntStrike& s, std::string_view family, int averageWidth) {
    const StrikeSizes sizes = SizesOf(s);
    return "-FNT-" + XlfdField(family) + '-' + (sizes.bold ? "Bold" : "Medium") + '-' +
           (s.italic ? "I" : "R") + "-Normal--" + std::to_string(sizes.em) + '-' +
           std::to_string(sizes.points * 10) + '-' + std::to_string(sizes.resolution) + '-' +
           std::to_string(sizes.resolution) + '-' + (sizes.fixed ? "C" : "P") + '-' +
           std::to_string(averageWidth * 10) + "-ISO10646-1";
}

std::vector<FontProperty> StrikeProperties(const FntStrike& s, const ByteCharacters& characters,
                                           std::string_view family, int averageWidth) {
    const StrikeSizes sizes = SizesOf(s);
    // The mask keeps the index inside the 256-entry table.
    const char32_t defaultChar = characters[static_cast<std::size_t>(s.defaultChar & 0xFF)];
    return {
        {"FOUNDRY", true, "FNT", 0},
        {"FAMILY_NAME", true, std::string(family), 0},
        {"WEIGHT_NAME", true, sizes.bold ? "Bold" : "Medium", 0},
        {"SLANT", true, s.italic ? "I" : "R", 0},
        {"SETWIDTH_NAME", true, "Normal", 0},
        {"ADD_STYLE_NAME", true, "", 0},
        {"PIXEL_SIZE", false, {}, sizes.em},
        {"POINT_SIZE", false, {}, sizes.points * 10},
        {"RESOLUTION_X", false, {}, sizes.resolution},
        {"RESOLUTION_Y", false, {}, sizes.resolution},
        {"SPACING", true, sizes.fixed ? "C" : "P", 0},
        {"AVERAGE_WIDTH", false, {}, averageWidth * 10},
        {"CHARSET_REGISTRY", true, "ISO10646", 0},
        {"CHARSET_ENCODING", true, "1", 0},
        {"FONT_ASCENT", false, {}, sizes.ascent},
        {"FONT_DESCENT", false, {}, sizes.descent},
        {"DEFAULT_CHAR", false, {}, static_cast<long long>(defaultChar)},
        {"COPYRIGHT", true, s.copyright, 0},
        {"WEIGHT", false, {}, sizes.bold ? 700 : 400},
    };
}

FntStrike EmboldenedStrike(const FntStrike& strike) {
    FntStrike bold = strike;
    bold.weight = 700;
    // Rebuilt below from the new glyph widths.
    bold.maxWidth = 0;
    for (FntGlyph& g : bold.glyphs) {
        // Rows are read from the source strike, because g.bits is overwritten; the glyph's index
        // plus firstChar gives its character code.
        const FntGlyph& plain =
            *strike.glyph(strike.firstChar + static_cast<int>(&g - bold.glyphs.data()));
        if (plain.width == 0)
            continue;
        // A proportional glyph whose last column is blank takes the overstrike
        // in that column and keeps its advance, as a bold drawn to the same
        // spacing does; any other grows by the pixel. A fixed pitch stays fixed.
        const bool roomInCell = strike.pixWidth == 0 && !InkInLastColumn(plain, strike.pixHeight);
        g.width = plain.width + (roomInCell ? 0 : 1);
        const int rowBytes = (g.width + 7) / 8;
        const int plainBytes = (plain.width + 7) / 8;
        // Row length may change: a width of 8 growing to 9 takes two bytes a row instead of one.
        g.bits.assign(static_cast<std::size_t>(rowBytes * strike.pixHeight), '\0');
        // Each row ORed with itself one pixel to the right, a byte at a time.
        for (int y = 0; y < strike.pixHeight; ++y) {
            // Starts at zero for each row, so ink from the end of one row cannot enter the next.
            unsigned carry = 0;
            for (int b = 0; b < rowBytes; ++b) {
                // The extra byte of a widened row has no source byte and reads as zero, not as the
                // next row's first byte.
                unsigned byte = b < plainBytes
                                    ? static_cast<unsigned char>(
                                          plain.bits[static_cast<std::size_t>(y * plainBytes + b)])
                                    : 0u;
                // Bits past the glyph's width are no ink, whatever a file holds there.
                if (b == plainBytes - 1 && plain.width % 8)
                    byte &= 0xFFu << (8 - plain.width % 8);
                // The highest bit is the leftmost pixel. A row 0x81 of width 8 becomes 0xC1, and
                // its lowest bit carries over as 0x80 into the second byte, the ninth column.
                g.bits[static_cast<std::size_t>(y * rowBytes + b)] =
                    static_cast<char>((byte | (byte >> 1) | carry) & 0xFF);
                carry = (byte & 1u) << 7;
            }
        }
        bold.maxWidth = std::max(bold.maxWidth, g.width);
    }
    // Zero marks a proportional strike and must stay zero; a fixed pitch grows by the same pixel
    // as its glyphs.
    if (bold.pixWidth > 0)
        bold.pixWidth += 1;
    if (bold.avgWidth > 0)
        bold.avgWidth += 1;
    return bold;
}
