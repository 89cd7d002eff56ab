#pragma once

// The character codes key handlers see for the keys they treat specially.
enum KeyCode : int {
    KeyBackspace = 8,
    KeyLineFeed = 10,
    KeyEnter = 13,
    KeyEsc = 27,
    KeyBlank = 32,
};
