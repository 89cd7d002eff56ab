#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fnt_reader.h"

// BDF, the text form of a bitmap font, both ways: written from an FNT strike so
// that the toolkit can draw it, and read so that a strike can be made from one.

// The character each byte stands for.
using ByteCharacters = std::array<char32_t, 256>;

// What both written forms say of a strike's size.
struct StrikeSizes {
    int em = 0;      // pixels
    int ascent = 0;  // pixels above the baseline, within the cell
    int descent = 0; // pixels below it
    int resolution = 96;
    int points = 0;
    bool bold = false;
    bool fixed = false;
};
StrikeSizes SizesOf(const FntStrike& strike);

// One property of a bitmap font, as both written forms carry it.
struct FontProperty {
    std::string name;
    bool isString;
    std::string text; // when isString
    long long value;  // otherwise
};

// The font's XLFD name and its properties, in the order they are written.
// `averageWidth` is in pixels.
std::string StrikeXlfd(const FntStrike& strike, std::string_view family, int averageWidth);
std::vector<FontProperty> StrikeProperties(const FntStrike& strike,
                                           const ByteCharacters& characters,
                                           std::string_view family, int averageWidth);

// The strike as a BDF font of family `family`, each byte's glyph under the
// character `characters` gives for that byte.
std::string StrikeToBdf(const FntStrike& strike, const ByteCharacters& characters,
                        std::string_view family);

// The strike drawn bold the way a bold is drawn that a bitmap font lacks: each
// glyph overstruck one pixel to the right, and one pixel wider.
FntStrike EmboldenedStrike(const FntStrike& strike);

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
std::optional<BdfFont> ReadBdf(std::string_view text);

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
std::optional<FntStrike> StrikeFromBdf(const BdfFont& font, const ByteCharacters& characters,
                                       const StrikeOptions& options);
