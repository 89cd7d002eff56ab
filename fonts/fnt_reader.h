#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Windows bitmap fonts: FNT strikes (versions 2 and 3), alone or as the FONT
// resources of an NE executable (a .fon file). Pure reading: bytes in, strikes
// out; every offset and size is checked against the bytes there are.

struct FntGlyph {
    int width = 0;
    // The glyph's rows top to bottom, (width + 7) / 8 bytes each, the leftmost
    // pixel in the high bit.
    std::string bits;

    bool pixel(int x, int y) const {
        const int rowBytes = (width + 7) / 8;
        const auto byte =
            static_cast<unsigned char>(bits[static_cast<std::size_t>(y * rowBytes + x / 8)]);
        return (byte >> (7 - x % 8)) & 1;
    }
    bool operator==(const FntGlyph&) const = default;
};

// The weight from which a strike is drawn as bold (a strike of less is
// regular).
inline constexpr int BoldWeight = 600;

struct FntStrike {
    int version = 0x300; // 0x200 or 0x300
    std::string copyright;
    std::string face;
    int points = 0;
    int vertRes = 96;
    int horizRes = 96;
    int ascent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int weight = 400;
    int charSet = 0;
    int pixWidth = 0; // 0 for a proportional font
    int pixHeight = 0;
    int pitchAndFamily = 0;
    int avgWidth = 0;
    int maxWidth = 0;
    int firstChar = 0;
    int lastChar = 0;
    int defaultChar = 0; // the byte shown for one the font lacks
    int breakChar = 0;   // the byte that separates words
    // One glyph per byte from firstChar to lastChar, all pixHeight rows high.
    std::vector<FntGlyph> glyphs;

    const FntGlyph* glyph(int byte) const {
        if (byte < firstChar || byte > lastChar)
            return nullptr;
        return &glyphs[static_cast<std::size_t>(byte - firstChar)];
    }
    bool operator==(const FntStrike&) const = default;
};

// The strike's em in pixels (its cell less the internal leading): a size asked
// for in points names the em, and it is by the em that a strike is chosen.
int StrikeEm(const FntStrike& strike);

// Limits beyond which a font counts as broken rather than large.
inline constexpr int FntMaxPixels = 256;                  // height and glyph width
inline constexpr std::size_t FntMaxGlyphBytes = 4u << 20; // all glyphs of one file
inline constexpr std::size_t FntMaxStrikes = 64;          // distinct strikes of one file
inline constexpr std::size_t FntMaxFaceBytes = 256;       // a face name and its NUL

// The bitmap strikes of a .fon file (or of one bare FNT resource), in the order
// of its resource table. Nothing when the file is no such font, holds no bitmap
// strike, or is broken anywhere: a truncated file, an offset past the end, an
// absurd size, more strikes than any real font has. Entries of the resource
// table that name the same bytes give one strike.
[[nodiscard]] std::optional<std::vector<FntStrike>> ReadFonFile(std::string_view bytes);

// True when the bytes begin like a .fon file or an FNT resource, so that no
// other font reader should be tried on them.
bool LooksLikeWindowsFont(std::string_view bytes);
