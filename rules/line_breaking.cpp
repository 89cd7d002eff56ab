#include "rules/line_breaking.h"
#include "rules/key_codes.h"

bool LineBuffer::KeyTyped(int keyAscii) {
    switch (keyAscii) {
    case Ascii(KeyCode::KeyBackspace):
        // Backing over a line break lands in a line of unknown length: count it
        // as full, so the next blank ends it.
        length_ = length_ > 0 ? length_ - 1 : LineLengthLimit;
        return false;
    case Ascii(KeyCode::KeyLineFeed):
    case Ascii(KeyCode::KeyEnter):
        length_ = 0;
        return false;
    default:
        ++length_;
        if (length_ >= LineLengthLimit && keyAscii == Ascii(KeyCode::KeyBlank)) {
            length_ = 0;
            return true;
        }
        return false;
    }
}
