#pragma once

#include <string>
#include <string_view>

// The characters no file name may hold, here or on the terminal's side.
inline constexpr std::string_view ForbiddenNameCharacters = "/\\:*?\"<>|";

// Those characters as the operator is told them: "/ \ : * ? \" < > |".
std::string ForbiddenNameCharactersText();

// True for the bytes of a control character.
bool IsControlCharacter(char c);

// True for a name the terminal's own system keeps for a device: CON, PRN, AUX,
// NUL, COM1 to COM9 or LPT1 to LPT9, in any case and with any extension
// ("con.mes", "Com1.a.b"), blanks before the extension ignored as that system
// ignores them. The terminal cannot open a file of such a name.
bool IsDeviceName(std::string_view name);

// The device names as the operator is told them.
inline constexpr std::string_view DeviceNamesText =
    "CON, PRN, AUX, NUL, COM1 To COM9 And LPT1 To LPT9";

// Why a text cannot stand as one plain file name, the first fault found.
enum class NameFault { None, Empty, DotName, ControlCharacter, ForbiddenCharacter, DeviceName };
struct NameProblem {
    NameFault fault = NameFault::None;
    char character = 0; // the byte at fault, for the two character faults
};
NameProblem FileNameProblem(std::string_view name);

// True when the text can stand as one plain file name inside a folder, both here
// and on the terminal's side: not empty, not "." or "..", holding none of
// / \ : * ? " < > | nor a control character, and not a device name.
bool IsPlainFileName(std::string_view name);

// "*" and "?" wildcard match, ASCII letters compared ignoring case.
bool MatchesPattern(std::string_view name, std::string_view pattern);
