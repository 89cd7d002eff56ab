#include "rules/line_breaking.h"

namespace {
constexpr int Backspace = 8;
constexpr int LineFeed = 10;
constexpr int CarriageReturn = 13;
constexpr int Blank = 32;
} // namespace

bool LineBuffer::KeyTyped(int keyAscii) {
    switch (keyAscii) {
    case Backspace:
        // Backing over a line break lands in a line of unknown length: count it
        // as full, so the next blank ends it.
        length_ = length_ > 0 ? length_ - 1 : LineLengthLimit;
        return false;
    case LineFeed:
    case CarriageReturn:
        length_ = 0;
        return false;
    default:
        ++length_;
        if (length_ >= LineLengthLimit && keyAscii == Blank) {
            length_ = 0;
            return true;
        }
        return false;
    }
}
