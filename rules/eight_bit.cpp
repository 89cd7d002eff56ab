/*
 * Converts between bytes and Unicode characters. Table is computed at compile time and serves the
 * direction from byte to character. The way back needs only the 32 entries of High, because every
 * other byte equals its character's number.
 */
#include "rules/eight_bit.h"

namespace {
// Bytes 0x80..0x9F; the undefined ones (81, 8D, 8F, 90, 9D) map to themselves.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr EightBitTable MakeTable() {
    EightBitTable table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = (b >= 0x80 && b < 0xA0) ? High[b - 0x80] : static_cast<char32_t>(b);
    return table;
}
constexpr EightBitTable Table = MakeTable();
} // namespace

const EightBitTable& EightBitCharacters() {
    return Table;
}

char32_t CharacterOfByte(char byte) {
    return Table[static_cast<unsigned char>(byte)];
}

char ByteOfCharacter(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The position found gives the byte: 0x20AC is entry 0 and becomes 0x80, and the undefined
    // 0x81 is entry 1 and becomes 0x81 again.
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}
