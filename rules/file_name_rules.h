#pragma once

#include <string>
#include <string_view>

// The characters no file name may hold, here or on the terminal's side.
inline constexpr std::string_view ForbiddenNameCharacters = "/\\:*?\"<>|";

// Those characters as the operator is told them: "/ \ : * ? \" < > |".
std::string ForbiddenNameCharactersText();

// True for the bytes of a control character.
bool IsControlCharacter(char c);

// True when the text can stand as one plain file name inside a folder, both here
// and on the terminal's side: not empty, not "." or "..", and holding none of
// / \ : * ? " < > | nor a control character.
bool IsPlainFileName(std::string_view name);

// "*" and "?" wildcard match, ASCII letters compared ignoring case.
bool MatchesPattern(std::string_view name, std::string_view pattern);
