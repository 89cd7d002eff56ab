#pragma once

#include <cstddef>

// Breaking long lines while the operator types into the message text: once a
// line holds LineLengthLimit characters, the next blank typed ends it.

inline constexpr std::size_t LineLengthLimit = 70;

// The characters typed since the last line break, as far as the key handler can
// tell. Only their number matters, so only the number is kept.
class LineBuffer {
public:
    // Takes one typed character code; true when a line break should follow the
    // key. The key itself always goes on to the box unchanged.
    bool KeyTyped(int keyAscii);

    // For when the program empties or replaces the whole message text.
    void Clear() { length_ = 0; }

    std::size_t length() const { return length_; }

private:
    std::size_t length_ = 0;
};
