#pragma once

#include <array>
#include <optional>
#include <string_view>

// The six text sizes of the message text and how a size asked for in points is
// turned into one of the terminal font's fixed heights.

struct SizeButtonInfo {
    std::string_view name;    // the button's control name
    std::string_view caption; // its caption
    double points;            // the size it asks for
    std::string_view stored;  // what it stores in FontSizeSetting
};

inline constexpr std::array<SizeButtonInfo, 6> SizeButtons = {{
    {"Command3D3", "8 Point Text", 8, "8"},
    {"Command3D4", "9 Point Text", 9, "9"},
    {"Command3D5", "11 Point Text", 11, "11"},
    {"Command3D6", "12 Point Text", 12, "12"},
    {"Command3D7", "17 Point Text", 17, "17"},
    {"Command3D8", "20 Point Text", 20, "20"},
}};

// The terminal font's heights in screen pixels, smallest first.
inline constexpr std::array<int, 6> TerminalFontHeights = {10, 12, 14, 16, 22, 27};

// The terminal font's face as the program asks for it.
inline constexpr std::string_view TerminalFace = "TARNVEK";

// For the terminal face (any case), the candidate size nearest to `size`,
// the smaller of two equally near ones; any other face gets `size` back.
// A size 100 points or more away from every candidate gives 0.
double NearestFontSize(double size, std::string_view face, double twipsPerPixel);

// The pixels of the em that a size in points takes at `twipsPerPixel`, rounded.
int PointsToPixels(double points, double twipsPerPixel);

// The index into SizeButtons of the button whose size equals the stored
// setting read as a number (leading blanks skipped, reading stops at the first
// character that cannot continue the number), or nothing.
std::optional<std::size_t> SizeButtonForSetting(std::string_view setting);
