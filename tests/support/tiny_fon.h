#pragma once

#include <string>
#include <vector>

#include "fonts/fnt_reader.h"

// A small bitmap font for tests: fixed-width strikes of bytes 0x20..0xFF in
// which only TinyFonInkedBytes carry ink, each with a pattern of its own per
// height, so a rendered string can be checked pixel by pixel.
inline constexpr unsigned char TinyFonInkedBytes[] = {'A', 'B', 'g', 0x80, 0xE4};

FntStrike TinyStrike(int height, int width, const std::string& face, int version = 0x300);

// Strikes of the given heights (8 pixels wide unless given).
std::vector<FntStrike> TinyStrikes(const std::vector<int>& heights, const std::string& face,
                                   int version = 0x300);

// The same as a .fon file.
std::string TinyFon(const std::vector<int>& heights, const std::string& face, int version = 0x300);
