/*
 * Checks and compares 8-bit file names byte by byte. Equality and wildcard matching share one fold
 * to upper case, so bytes above 127 match only themselves.
 */
#include "platform/file_name_rules.h"

namespace {
char Fold(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char ch : name) {
        // Without the cast, bytes from 128 up would be negative where char is signed and count as
        // control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 127)
            return false;
        switch (c) {
        case '/':
        case '\\':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            return false;
        default:
            break;
        }
    }
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return true;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative glob with one backtrack point for the last "*".
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // The last star takes one more character and matching resumes after it. With name AAB
            // and pattern *AB, B fails against the second A, so starN goes from 0 to 1 and AB then
            // matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Left-over stars may match nothing, so A* matches A but A? does not.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
