/*
 * Compares call signs through a table that gives each of the 256 byte values its folded character.
 * The table is built from the 8-bit mapping on first use and kept. CallSignLess looks up both
 * bytes at each position, and SortCallSigns uses it as the order of a stable sort.
 */
#include "rules/call_sign_order.h"

#include <algorithm>
#include <array>

#include "rules/eight_bit.h"

namespace {
// The case-folded character of one 8-bit character: the simple folding, one
// character for one (so "ß" stays itself).
char32_t Folded(char32_t c) {
    // 0xD7 is the multiplication sign, which lies among the capitals but has no small form. "À",
    // 0xC0, becomes 0xE0.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    switch (c) {
    case 0x0160: // Š
    case 0x0152: // Œ
    case 0x017D: // Ž
        // These three capitals stand directly before their small letters in Unicode: 0x0160
        // becomes 0x0161.
        return c + 1;
    case 0x0178: // Ÿ
        return 0xFF;
    case 0xB5: // µ
        return 0x03BC;
    default:
        return c;
    }
}

using FoldTable = std::array<char32_t, 256>;

FoldTable MakeFoldTable() {
    FoldTable table{};
    const EightBitTable& characters = EightBitCharacters();
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = Folded(characters[byte]);
    return table;
}

const FoldTable& FoldOfByte() {
    static const FoldTable table = MakeFoldTable();
    return table;
}
} // namespace

bool CallSignLess(std::string_view a, std::string_view b) {
    const FoldTable& fold = FoldOfByte();
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Without the cast a byte from 0x80 up would be a negative index where char is signed.
        const char32_t x = fold[static_cast<unsigned char>(a[i])];
        const char32_t y = fold[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

void SortCallSigns(std::vector<std::string>& callSigns) {
    std::stable_sort(callSigns.begin(), callSigns.end(),
                     [](const std::string& a, const std::string& b) { return CallSignLess(a, b); });
}
