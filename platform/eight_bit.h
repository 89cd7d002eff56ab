#pragma once

#include <string>
#include <string_view>

#include <QString>

// The program's 8-bit character mapping (Windows-1252). Its five undefined
// bytes map to the control characters of the same number, so every byte
// survives a round trip; a character with no 8-bit form is written as '?'.
QString FromEightBit(std::string_view bytes);
std::string ToEightBit(const QString& text);
// One character's byte, or '?' when it has none.
char ToEightBitChar(QChar c);
