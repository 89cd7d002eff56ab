#include "rules/file_name_rules.h"

#include "rules/case_fold.h"

bool IsControlCharacter(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c < 32 || c == 127;
}

std::string ForbiddenNameCharactersText() {
    std::string text;
    for (const char c : ForbiddenNameCharacters) {
        if (!text.empty())
            text += ' ';
        text += c;
    }
    return text;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name)
        if (IsControlCharacter(c) || ForbiddenNameCharacters.find(c) != std::string_view::npos)
            return false;
    return true;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative glob with one backtrack point for the last "*".
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || FoldAscii(pattern[p]) == FoldAscii(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
