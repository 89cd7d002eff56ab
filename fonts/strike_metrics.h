#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/fnt_reader.h"

// What the written forms of a strike (PCF here, BDF in the font tool) say of
// its size, its name and its properties, and the bold that a bitmap font
// lacks, drawn from its regular strike.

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

// A glyph's width in thousandths of the em (the SWIDTH both written forms
// carry), in a strike of `points` at `resolution` dots per inch.
std::int64_t ScalableWidth(int width, int points, int resolution);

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

// The strike drawn bold the way a bold is drawn that a bitmap font lacks: each
// glyph overstruck one pixel to the right, and one pixel wider.
FntStrike EmboldenedStrike(const FntStrike& strike);
