#pragma once

#include <string>
#include <string_view>

// Case rules for the program's 8-bit (Windows-1252) texts.

// ASCII letters folded to upper case; every other byte stays.
char FoldAscii(char c);
// Equality of two 8-bit texts, folding ASCII letters only, as names are compared.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The upper case of one 8-bit character: ASCII letters and the accented
// letters that have a one-byte capital. Every other byte stays, so
// upper-casing never changes the length of a text.
char UpperCaseChar(char c);
std::string UpperCase(std::string_view text);
// True when `text` upper-cased by UpperCaseChar is `upper`, without building a copy.
bool UpperCaseEquals(std::string_view text, std::string_view upper);
