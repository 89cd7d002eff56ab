#pragma once

#include <string>
#include <string_view>

#include <QString>

// The windows' road to the rules: the program's 8-bit bytes (rules/eight_bit.h)
// as QString and back. A character with no 8-bit form is written as '?'.
QString FromEightBit(std::string_view bytes);
std::string ToEightBit(const QString& text);
// The same for a text document's raw text, its paragraph and line separators
// as LF: what ToEightBit gives for RawPlainText, in one pass.
std::string DocumentToEightBit(const QString& raw);
// One character's byte, or '?' when it has none.
char ToEightBitChar(QChar c);

// A rule of 8-bit text applied to a QString, each character with no 8-bit
// form kept in its place; for rules that keep the beginning of a text
// character for character (upper-casing, adding or taking off an ending).
using EightBitRule = std::string (*)(std::string_view);
QString ApplyEightBitRule(const QString& text, EightBitRule rule);

// The text as the 8-bit files will hold it, shown so before it is saved: a
// letter and the accents that follow it as one letter where the 8-bit set has
// it ("e" and a combining acute as "é"), every other character with no 8-bit
// form (a pair of surrogates too) as one '?'. Line breaks stay as they are.
QString EightBitShape(const QString& text);

// True when every character of the text is one the 8-bit files hold as it
// is, so that EightBitShape would give it back unchanged: always so for text
// made from 8-bit bytes. One pass, nothing copied.
bool IsEightBitAsIs(const QString& text);

// Upper case letter for letter by the 8-bit rule, so the text keeps its length.
QString UpperCaseEightBit(const QString& text);
