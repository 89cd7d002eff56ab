/*
 * Builds small bitmap fonts whose pixels follow from byte, height and position alone, so a test
 * can work out the same picture again. TinyStrike() draws one strike, TinyStrikes() one for each
 * height, and TinyFon() writes those as file bytes.
 */
#include "tests/support/tiny_fon.h"

#include <algorithm>

#include "tools/fon_writer.h"

namespace {

bool Inked(int byte) {
    return std::find(std::begin(TinyFonInkedBytes), std::end(TinyFonInkedBytes), byte) !=
           std::end(TinyFonInkedBytes);
}

// A fixed pseudo-random pattern, different for each byte, height and pixel.
bool Ink(int byte, int height, int x, int y) {
    // Unsigned, so that the multiplication below wraps instead of overflowing.
    unsigned h = static_cast<unsigned>(byte * 7919 + height * 104729 + x * 31 + y * 1009);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Blank only when both low bits are zero, which leaves about three pixels in four inked.
    return (h & 3) != 0;
}

} // namespace

FntStrike TinyStrike(int height, int width, const std::string& face, int version) {
    FntStrike s;
    s.version = version;
    s.face = face;
    s.copyright = "made by the tests";
    s.pixHeight = height;
    // Height 14 gives an ascent of 14 - 3 = 11 and, at 96 dpi, 14 * 3 / 4 = 10 points.
    s.ascent = height - height / 4;
    s.points = height * 3 / 4;
    s.pixWidth = width;
    s.avgWidth = width;
    s.maxWidth = width;
    s.pitchAndFamily = 0x30;
    s.firstChar = 0x20;
    s.lastChar = 0xFF;
    s.defaultChar = '?';
    s.breakChar = ' ';
    // Rows are padded to whole bytes: 8 pixels take one byte, 9 take two.
    const int rowBytes = (width + 7) / 8;
    for (int byte = s.firstChar; byte <= s.lastChar; ++byte) {
        FntGlyph g;
        g.width = width;
        g.bits.assign(static_cast<std::size_t>(rowBytes * height), '\0');
        for (int y = 0; y < height && Inked(byte); ++y) {
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel is the highest bit: x = 9 sets 0x40 in the row's second byte.
                if (Ink(byte, height, x, y))
                    g.bits[static_cast<std::size_t>(y * rowBytes + x / 8)] |=
                        static_cast<char>(0x80 >> (x % 8));
            }
        }
        s.glyphs.push_back(std::move(g));
    }
    return s;
}

std::vector<FntStrike> TinyStrikes(const std::vector<int>& heights, const std::string& face,
                                   int version) {
    std::vector<FntStrike> strikes;
    for (const int h : heights)
        strikes.push_back(TinyStrike(h, 8, face, version));
    return strikes;
}

std::string TinyFon(const std::vector<int>& heights, const std::string& face, int version) {
    return WriteFonFile(TinyStrikes(heights, face, version), face);
}
