/*
 * Carries bitmap fonts between FNT strikes and BDF text. Going out, a strike's byte range becomes
 * glyphs keyed by character and is written as hex rows. Coming in, a line-by-line parser fills a
 * BdfFont, which can be enlarged by a whole factor and then drawn into fixed-height cells to make
 * a strike. Glyph rows are packed alike throughout: top to bottom, (width + 7) / 8 bytes each,
 * leftmost pixel in the high bit. Functions that can refuse their input return nullopt rather than
 * a partial font.
 */
#include "tools/bdf_font.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // A quote inside the text is doubled, the form PropertyText undoes. Control characters are
        // dropped, since a newline would end the property line early. The unsigned cast keeps
        // bytes from 0x80 up, which may be negative as char.
        if (c == '"')
            out += "\"\"";
        else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            out.push_back(c);
    }
    return out + "\"";
}

const char* HexDigits = "0123456789ABCDEF";

// Takes digits of either case; on false, value is left as it was.
bool Hex(char c, int& value) {
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else
        return false;
    return true;
}

// The words are views into the line, so they are valid only as long as the text behind it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // Trailing blanks bring the loop here with nothing collected, so no empty word is added.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<long> Number(std::string_view word) {
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be a number: "12x" stops early and a value too big for long sets an
    // error, and both give nothing.
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// The rest of a property line after its name, without the quotes around it.
std::string PropertyText(std::string_view line, std::string_view name) {
    std::string_view rest = line.substr(name.size());
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
        rest.remove_suffix(1);
    // The size check keeps a lone quote from being taken as both the opening and the closing one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        rest = rest.substr(1, rest.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        out.push_back(rest[i]);
        // Of a doubled quote the first is copied and the second skipped, so a""b reads as a"b.
        if (rest[i] == '"' && i + 1 < rest.size() && rest[i + 1] == '"')
            ++i;
    }
    return out;
}

constexpr int BdfMaxPixels = 1024;

// A size or position of the font's grid. Anything past a few times the
// largest glyph is as far out of the cell as it can be, and kept there, so
// that sums of such values stay well inside an int.
int Coordinate(std::string_view word, int fallback) {
    constexpr long Far = 16 * BdfMaxPixels;
    const auto value = Number(word);
    // Clamping happens while the value is still a long, so the cast to int can't change it. The
    // fallback is for words that aren't numbers, not for values out of range.
    return value ? static_cast<int>(std::clamp(*value, -Far, Far)) : fallback;
}

} // namespace

std::string StrikeToBdf(const FntStrike& s, const ByteCharacters& characters,
                        std::string_view family) {
    const StrikeSizes sizes = SizesOf(s);
    const int height = s.pixHeight, descent = sizes.descent;
    const int res = sizes.resolution, points = sizes.points;
    int widest = 0;
    for (const FntGlyph& g : s.glyphs)
        widest = std::max(widest, g.width);
    // A strike that gives no average width uses its widest glyph instead.
    const int average = s.avgWidth > 0 ? s.avgWidth : widest;

    // Several bytes may map to one character, but a BDF encoding should appear once, so the lowest
    // byte with that character supplies the glyph. The glyphs are gathered before writing because
    // CHARS states their number ahead of them.
    std::set<char32_t> seen;
    std::vector<std::pair<char32_t, const FntGlyph*>> glyphs;
    for (int byte = s.firstChar; byte <= s.lastChar; ++byte) {
        const char32_t c = characters[static_cast<std::size_t>(byte)];
        if (seen.insert(c).second)
            glyphs.emplace_back(c, s.glyph(byte));
    }

    std::ostringstream out;
    out << "STARTFONT 2.1\n";
    out << "FONT " << StrikeXlfd(s, family, average) << '\n';
    out << "SIZE " << points << ' ' << res << ' ' << res << '\n';
    // Each glyph with a width is written as the full cell, so the box starts descent rows below
    // the baseline: height 16 and descent 4 give an offset of -4.
    out << "FONTBOUNDINGBOX " << widest << ' ' << height << " 0 " << -descent << '\n';
    const std::vector<FontProperty> properties = StrikeProperties(s, characters, family, average);
    out << "STARTPROPERTIES " << properties.size() << '\n';
    for (const FontProperty& p : properties) {
        out << p.name << ' ';
        if (p.isString)
            out << Quoted(p.text) << '\n';
        else
            out << p.value << '\n';
    }
    out << "ENDPROPERTIES\n";
    out << "CHARS " << glyphs.size() << '\n';
    for (const auto& [c, g] : glyphs) {
        const int width = g->width;
        // The name is in hex and the encoding in decimal, so the stream is set back to dec at
        // once: character 0x41 gives U+41 and then ENCODING 65.
        out << "STARTCHAR U+" << std::hex << std::uppercase << static_cast<unsigned long>(c)
            << std::dec << '\n';
        out << "ENCODING " << static_cast<unsigned long>(c) << '\n';
        out << "SWIDTH " << ScalableWidth(width, points, res) << " 0\n";
        out << "DWIDTH " << width << " 0\n";
        // A glyph without width has no row bytes, so it gets an empty box and no bitmap lines in
        // place of height blank ones.
        if (width == 0) {
            out << "BBX 0 0 0 0\nBITMAP\nENDCHAR\n";
            continue;
        }
        out << "BBX " << width << ' ' << height << " 0 " << -descent << "\nBITMAP\n";
        const int rowBytes = (width + 7) / 8;
        for (int r = 0; r < height; ++r) {
            for (int b = 0; b < rowBytes; ++b) {
                // The unsigned type keeps the shift below from giving a negative index into
                // HexDigits for bytes with the top bit set.
                const auto byte =
                    static_cast<unsigned char>(g->bits[static_cast<std::size_t>(r * rowBytes + b)]);
                out << HexDigits[byte >> 4] << HexDigits[byte & 0xF];
            }
            out << '\n';
        }
        out << "ENDCHAR\n";
    }
    out << "ENDFONT\n";
    return out.str();
}

// A single pass in which each line is either a bitmap row or a keyword with its values. Glyph
// fields collect in `glyph` from STARTCHAR to ENDCHAR, and unknown keywords are passed over. The
// metrics stay optional until the end, because the fallback for a missing ascent or descent
// depends on the bounding box.
std::optional<BdfFont> ReadBdf(std::string_view text) {
    BdfFont font;
    std::optional<int> boxHeight, boxY;
    std::optional<int> ascent, descent;
    std::optional<long> defaultChar;
    bool started = false, ended = false;

    long encoding = -1; // -1 until the glyph names its character
    BdfGlyph glyph;
    int bitmapRows = -1; // rows still to read, -1 outside a bitmap
    bool inChar = false;

    std::size_t pos = 0;
    while (pos < text.size() && !ended) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // When the last line has no newline this goes one past the end of the text, which the loop
        // condition ends on.
        pos = end + 1;
        // Lines ending in CR LF leave the CR behind, and it would otherwise become part of the
        // last word.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto words = Words(line);
        if (words.empty())
            continue;
        const std::string_view key = words[0];

        // Rows are tested before keywords, as a row is bare hex and has no keyword of its own.
        // Blank lines have been skipped by now and don't count as rows.
        if (bitmapRows > 0) {
            const int rowBytes = (glyph.width + 7) / 8;
            std::string row(static_cast<std::size_t>(rowBytes), '\0');
            // A row with too few digits keeps zero bytes at its right, and digits beyond the
            // glyph's width are ignored. The row thus adds exactly rowBytes, which the row
            // arithmetic elsewhere relies on.
            for (int b = 0; b < rowBytes && static_cast<std::size_t>(b * 2 + 1) < key.size(); ++b) {
                int hi = 0, lo = 0;
                if (!Hex(key[static_cast<std::size_t>(b * 2)], hi) ||
                    !Hex(key[static_cast<std::size_t>(b * 2 + 1)], lo))
                    return std::nullopt;
                row[static_cast<std::size_t>(b)] = static_cast<char>(hi << 4 | lo);
            }
            glyph.bits += row;
            --bitmapRows;
            continue;
        }
        // The first line that isn't blank must be STARTFONT; other text is turned away here.
        if (!started) {
            if (key != "STARTFONT")
                return std::nullopt;
            started = true;
        } else if (key == "FONTBOUNDINGBOX" && words.size() >= 5) {
            boxHeight = Coordinate(words[2], 0);
            boxY = Coordinate(words[4], 0);
        } else if (key == "FONT_ASCENT" && words.size() >= 2) {
            ascent = Coordinate(words[1], 0);
        } else if (key == "FONT_DESCENT" && words.size() >= 2) {
            descent = Coordinate(words[1], 0);
        } else if (key == "DEFAULT_CHAR" && words.size() >= 2) {
            defaultChar = Number(words[1]);
        } else if (key == "FAMILY_NAME") {
            font.family = PropertyText(line, key);
        } else if (key == "COPYRIGHT") {
            font.copyright = PropertyText(line, key);
        } else if (key == "WEIGHT_NAME") {
            // The match is case-sensitive and anywhere in the name, so "SemiBold" counts as bold
            // and "bold" does not.
            font.bold = PropertyText(line, key).find("Bold") != std::string::npos;
        } else if (key == "STARTCHAR") {
            inChar = true;
            // Starting from a fresh glyph keeps the box and rows of the previous one out of this
            // one.
            glyph = BdfGlyph{};
            encoding = -1;
        } else if (inChar && key == "ENCODING" && words.size() >= 2) {
            encoding = Number(words[1]).value_or(-1);
        } else if (inChar && key == "DWIDTH" && words.size() >= 2) {
            glyph.advance = Coordinate(words[1], 0);
        } else if (inChar && key == "BBX" && words.size() >= 5) {
            // A width or height that isn't a number becomes -1 and fails the check below, while a
            // bad offset just counts as 0. The upper limit also bounds what one row can allocate.
            glyph.width = Coordinate(words[1], -1);
            glyph.height = Coordinate(words[2], -1);
            glyph.xOffset = Coordinate(words[3], 0);
            glyph.yOffset = Coordinate(words[4], 0);
            if (glyph.width < 0 || glyph.height < 0 || glyph.width > BdfMaxPixels ||
                glyph.height > BdfMaxPixels)
                return std::nullopt;
        } else if (inChar && key == "BITMAP") {
            // The number of rows comes from the BBX read before. With a height of 0 no rows are
            // awaited and the next line is read as a keyword.
            bitmapRows = glyph.height;
        } else if (inChar && key == "ENDCHAR") {
            if (bitmapRows > 0)
                return std::nullopt;
            bitmapRows = -1;
            inChar = false;
            // A glyph with no usable encoding, or with an advance outside 0 to BdfMaxPixels, is
            // left out without failing the font. With emplace, the first glyph for a character
            // stays and later duplicates are ignored.
            if (encoding >= 0 && glyph.advance >= 0 && glyph.advance <= BdfMaxPixels)
                font.glyphs.emplace(static_cast<char32_t>(encoding), glyph);
        } else if (key == "ENDFONT") {
            ended = true;
        }
    }
    // Text that stops before ENDFONT, or reaches it inside a glyph, is refused as cut short.
    if (!ended || inChar)
        return std::nullopt;
    // Without the properties the bounding box supplies the metrics: height 16 with y offset -4
    // gives ascent 12 and descent 4.
    font.ascent = ascent.value_or(boxHeight && boxY ? *boxHeight + *boxY : 0);
    font.descent = descent.value_or(boxY ? -*boxY : 0);
    if (font.ascent < 0 || font.descent < 0 || font.ascent + font.descent <= 0)
        return std::nullopt;
    // A negative DEFAULT_CHAR means the font has none.
    if (defaultChar && *defaultChar >= 0)
        font.defaultChar = static_cast<char32_t>(*defaultChar);
    return font;
}

// Works on a copy whose metrics are multiplied in place, while the pixels are read from the
// untouched original.
std::optional<BdfFont> ScaledBdf(const BdfFont& font, int factor) {
    if (factor < 1 || factor > 8)
        return std::nullopt;
    BdfFont out = font;
    out.ascent *= factor;
    out.descent *= factor;
    for (auto& [c, g] : out.glyphs) {
        const BdfGlyph& source = font.glyphs.at(c);
        g.advance *= factor;
        g.width *= factor;
        g.height *= factor;
        g.xOffset *= factor;
        g.yOffset *= factor;
        // Checked before the bitmap is allocated; one glyph over the limit refuses the whole font.
        if (g.width > BdfMaxPixels || g.height > BdfMaxPixels || g.advance > BdfMaxPixels)
            return std::nullopt;
        const int rowBytes = (g.width + 7) / 8;
        const int sourceRowBytes = (source.width + 7) / 8;
        g.bits.assign(static_cast<std::size_t>(rowBytes * g.height), '\0');
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                // Each target pixel looks up the source pixel that covers it. With factor 2, x = 5
                // falls on source column 2, which is bit 5 of its byte.
                const std::size_t from =
                    static_cast<std::size_t>(y / factor * sourceRowBytes + x / factor / 8);
                // Pixels past the end of the stored rows count as blank, as a glyph may hold fewer
                // bytes than its box calls for.
                if (from < source.bits.size() &&
                    (static_cast<unsigned char>(source.bits[from]) >> (7 - x / factor % 8)) & 1)
                    g.bits[static_cast<std::size_t>(y * rowBytes + x / 8)] |=
                        static_cast<char>(0x80 >> (x % 8));
            }
    }
    return out;
}

std::optional<FntStrike> StrikeFromBdf(const BdfFont& font, const ByteCharacters& characters,
                                       const StrikeOptions& options) {
    const int natural = font.ascent + font.descent;
    const int height = options.height > 0 ? options.height : natural;
    // The cell may grow but not shrink below ascent plus descent. The range check keeps each byte
    // a valid index into `characters` and makes sure there is at least one glyph.
    if (height < natural || height > FntMaxPixels || options.firstChar < 0 ||
        options.lastChar > 255 || options.firstChar > options.lastChar)
        return std::nullopt;
    const int extra = height - natural;
    // An odd spare row goes on top: a 13-row font in a 16-row cell gets 2 rows above and 1 below.
    const int top = (extra + 1) / 2;

    const BdfGlyph* fallback = nullptr;
    if (font.defaultChar) {
        const auto it = font.glyphs.find(*font.defaultChar);
        if (it != font.glyphs.end())
            fallback = &it->second;
    }
    const auto space = font.glyphs.find(U' ');
    // Bytes with neither a glyph nor a default glyph become blanks as wide as the font's space, or
    // of no width if it has none.
    const int blankWidth = space != font.glyphs.end() ? space->second.advance : 0;

    FntStrike s;
    s.version = options.version;
    s.face = options.face.empty() ? font.family : options.face;
    s.copyright = options.copyright.empty() ? font.copyright : options.copyright;
    s.pixHeight = height;
    // The baseline moves down with the rows added on top.
    s.ascent = font.ascent + top;
    // The added rows count as part of the em, so the strike's size in points
    // is its whole height.
    s.internalLeading = 0;
    s.weight = font.bold ? 700 : 400;
    s.firstChar = options.firstChar;
    s.lastChar = options.lastChar;

    std::optional<int> fixedWidth;
    bool fixed = true;
    long widthSum = 0;
    int defaultByte = -1;
    for (int byte = s.firstChar; byte <= s.lastChar; ++byte) {
        const char32_t c = characters[static_cast<std::size_t>(byte)];
        const auto it = font.glyphs.find(c);
        const BdfGlyph* source = it != font.glyphs.end() ? &it->second : fallback;
        // Remembers a byte that maps to the default character; if several do, the last one stands.
        if (font.defaultChar && c == *font.defaultChar)
            defaultByte = byte;
        FntGlyph g;
        g.width = source ? source->advance : blankWidth;
        if (g.width > FntMaxPixels)
            return std::nullopt;
        const int rowBytes = (g.width + 7) / 8;
        g.bits.assign(static_cast<std::size_t>(rowBytes * height), '\0');
        if (source) {
            const int srcRowBytes = (source->width + 7) / 8;
            // The glyph's top edge lies yOffset + height rows above the baseline. With top 2,
            // ascent 12, yOffset -3 and height 10 the first row is 2 + 12 - 7 = 7.
            const int firstRow = top + font.ascent - (source->yOffset + source->height);
            for (int r = 0; r < source->height; ++r) {
                const int y = firstRow + r;
                // Ink above or below the cell is clipped, as are columns outside the advance width
                // further down, because the strike's glyph has room for nothing else.
                if (y < 0 || y >= height)
                    continue;
                for (int x = 0; x < source->width; ++x) {
                    const std::size_t at = static_cast<std::size_t>(r * srcRowBytes + x / 8);
                    if (at >= source->bits.size() ||
                        !((static_cast<unsigned char>(source->bits[at]) >> (7 - x % 8)) & 1))
                        continue;
                    const int cx = source->xOffset + x;
                    if (cx < 0 || cx >= g.width)
                        continue;
                    g.bits[static_cast<std::size_t>(y * rowBytes + cx / 8)] |=
                        static_cast<char>(0x80 >> (cx % 8));
                }
            }
        }
        // Comparing each width with the one before is enough, since a single difference marks the
        // strike as proportional for good.
        if (fixedWidth && *fixedWidth != g.width)
            fixed = false;
        fixedWidth = g.width;
        widthSum += g.width;
        s.maxWidth = std::max(s.maxWidth, g.width);
        s.glyphs.push_back(std::move(g));
    }
    const int count = s.lastChar - s.firstChar + 1;
    // A pixWidth of 0 marks a proportional strike, and the font writer picks its version 3 flag by
    // it.
    s.pixWidth = fixed ? s.maxWidth : 0;
    // The proportional average is rounded to the nearest pixel: widths 5, 6 and 6 give 17 / 3, so
    // 6.
    s.avgWidth = fixed ? s.maxWidth : static_cast<int>(std::lround(double(widthSum) / count));
    s.pitchAndFamily = fixed ? 0x30 : 0x31;
    // At a vertRes of 96, a 16-row cell comes to 12 points.
    s.points = static_cast<int>(std::lround((height - s.internalLeading) * 72.0 / s.vertRes));
    const auto inRange = [&](int byte) { return byte >= s.firstChar && byte <= s.lastChar; };
    // The byte of the font's own default character comes first, then '?', then the first byte, so
    // the result lies within the strike's range.
    s.defaultChar = defaultByte >= 0 ? defaultByte : inRange('?') ? '?' : s.firstChar;
    s.breakChar = inRange(' ') ? ' ' : s.firstChar;
    return s;
}
