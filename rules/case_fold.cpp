/*
 * Folds case byte by byte, without consulting a locale, in two strengths. FoldAscii, behind
 * EqualsIgnoringCase, changes only a to z; UpperCaseChar, behind UpperCase and UpperCaseEquals,
 * also changes accented letters.
 */
#include "rules/case_fold.h"

char FoldAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    return true;
}

char UpperCaseChar(char ch) {
    // The ranges below need the unsigned value, since accented letters are negative where char is
    // signed.
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 0x20);
    // à..þ without ÷; ß has no one-byte capital and stays.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<char>(c - 0x20);
    switch (c) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        // These stand 0x10 above their capitals, not 0x20: 0x9A becomes 0x8A.
        return static_cast<char>(c - 0x10);
    case 0xFF: // ÿ
        return static_cast<char>(0x9F);
    default:
        return ch;
    }
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = UpperCaseChar(c);
    return out;
}

bool UpperCaseEquals(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size())
        return false;
    // Only the first text is folded, so a small letter in `upper` can never match.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (UpperCaseChar(text[i]) != upper[i])
            return false;
    return true;
}
