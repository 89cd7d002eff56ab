/*
 * Decides whether a text can be a file name and whether a name fits a wildcard pattern.
 * FileNameProblem runs the checks in a fixed order and returns the first fault; IsPlainFileName
 * reduces that to yes or no. MatchesPattern stands apart and does not check that the name is
 * valid.
 */
#include "rules/file_name_rules.h"

#include "rules/case_fold.h"

bool IsControlCharacter(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    // Read as unsigned, bytes from 0x80 up are not taken for control characters.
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

bool IsDeviceName(std::string_view name) {
    // Without a dot, find gives npos and the whole name is the stem. "con .mes" gives "con ", then
    // "con" once the blank is dropped.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    for (const std::string_view device : {"CON", "PRN", "AUX", "NUL"})
        if (EqualsIgnoringCase(stem, device))
            return true;
    // The length must be exactly four, so "COM10" is no device name, and neither is "COM0".
    if (stem.size() != 4 || stem[3] < '1' || stem[3] > '9')
        return false;
    return EqualsIgnoringCase(stem.substr(0, 3), "COM") ||
           EqualsIgnoringCase(stem.substr(0, 3), "LPT");
}

NameProblem FileNameProblem(std::string_view name) {
    if (name.empty())
        return {NameFault::Empty};
    if (name == "." || name == "..")
        return {NameFault::DotName};
    // Characters come before the device test, so "con?" is reported for its "?". Within the name
    // the leftmost bad byte wins.
    for (const char c : name) {
        if (IsControlCharacter(c))
            return {NameFault::ControlCharacter, c};
        if (ForbiddenNameCharacters.find(c) != std::string_view::npos)
            return {NameFault::ForbiddenCharacter, c};
    }
    if (IsDeviceName(name))
        return {NameFault::DeviceName};
    return {};
}

bool IsPlainFileName(std::string_view name) {
    return FileNameProblem(name).fault == NameFault::None;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // "*" and an ending with no wildcard ("*.mes"): the name's ending alone,
    // the common case of a whole folder listed.
    if (pattern.starts_with('*') && pattern.find_first_of("*?", 1) == std::string_view::npos) {
        // For "*" alone the ending is empty, which fits every name, the empty one included.
        const std::string_view ending = pattern.substr(1);
        if (name.size() < ending.size())
            return false;
        const std::string_view tail = name.substr(name.size() - ending.size());
        for (std::size_t i = 0; i < ending.size(); ++i)
            if (FoldAscii(tail[i]) != FoldAscii(ending[i]))
                return false;
        return true;
    }
    // Iterative glob with one backtrack point for the last "*".
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || FoldAscii(pattern[p]) == FoldAscii(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for no characters; its place and the name position are kept
            // for a retry.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes just after
            // it. With "a*bc" and "abbc", "c" fails against the second "b"; the star then takes
            // the first "b" and the rest fits. Earlier stars need no retry, since the last one can
            // take up whatever they would.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which can stand for
    // nothing.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
