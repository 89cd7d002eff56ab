#pragma once

#include <string_view>

// True when the text can stand as one plain file name inside a folder, both here
// and on the terminal's side: not empty, not "." or "..", and holding none of
// / \ : * ? " < > | nor a control character.
bool IsPlainFileName(std::string_view name);

// Case-insensitive equality of two 8-bit names, folding ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// "*" and "?" wildcard match, ASCII letters compared ignoring case.
bool MatchesPattern(std::string_view name, std::string_view pattern);
