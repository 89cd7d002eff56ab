#pragma once

#include <array>
#include <string>
#include <string_view>

// The program's 8-bit character mapping (Windows-1252). Its five undefined
// bytes map to the control characters of the same number, so every byte
// survives a round trip; a character with no 8-bit form is written as '?'.

// The character each byte stands for.
using EightBitTable = std::array<char32_t, 256>;
const EightBitTable& EightBitCharacters();

char32_t CharacterOfByte(char byte);
// The byte of one character, or '?' when it has none.
char ByteOfCharacter(char32_t character);
