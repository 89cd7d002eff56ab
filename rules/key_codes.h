#pragma once

// The character codes key handlers see for the keys they treat specially.
enum class KeyCode : int {
    KeyBackspace = 8,
    KeyLineFeed = 10,
    KeyEnter = 13,
    KeyEsc = 27,
    KeyBlank = 32,
};

// The key's character code, as a handler's keyAscii holds it.
constexpr int Ascii(KeyCode key) {
    return static_cast<int>(key);
}
