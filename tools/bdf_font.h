#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/fnt_reader.h"
#include "fonts/strike_metrics.h"

// BDF, the text form of a bitmap font, both ways: written from an FNT strike so
// that the toolkit can draw it, and read so that a strike can be made from one.

// The strike as a BDF font of family `family`, each byte's glyph under the
// character `characters` gives for that byte.
std::string StrikeToBdf(const FntStrike& strike, const ByteCharacters& characters,
                        std::string_view family);

struct BdfGlyph {
    int advance = 0;                                     // DWIDTH
    int width = 0, height = 0, xOffset = 0, yOffset = 0; // BBX
    std::string bits; // rows top to bottom, (width + 7) / 8 bytes each
};

struct BdfFont {
    std::string family;
    std::string copyright;
    int ascent = 0;
    int descent = 0;
    bool bold = false;
    std::optional<char32_t> defaultChar;
    std::map<char32_t, BdfGlyph> glyphs; // by character (ENCODING)
};

// Reads a BDF font; nothing when it is not one or is broken.
[[nodiscard]] std::optional<BdfFont> ReadBdf(std::string_view text);

// The font drawn `factor` times as large, each pixel a square of pixels;
// nothing when it would pass the largest glyph a font may have.
[[nodiscard]] std::optional<BdfFont> ScaledBdf(const BdfFont& font, int factor);

struct StrikeOptions {
    std::string face;
    std::string copyright;
    int firstChar = 0x20;
    int lastChar = 0xFF;
    int height = 0; // the cell's height; 0 keeps the font's own, more adds blank rows
    int version = 0x200;
};

// An FNT strike of the bytes firstChar..lastChar drawn from `font`: each byte
// gets the glyph of its character, or the font's default glyph, or a blank.
// Nothing when the font is too large for a strike or smaller than its cell.
[[nodiscard]] std::optional<FntStrike>
StrikeFromBdf(const BdfFont& font, const ByteCharacters& characters, const StrikeOptions& options);
