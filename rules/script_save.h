#pragma once

#include <string>
#include <string_view>

// Why the call sign cannot name its script file, as told to the operator, or
// "" when it is one plain file name. A call sign that is not would write
// outside SCRIPTS, make a hidden ".TXT" or put a wildcard into the KILL line.
std::string ScriptNameProblem(std::string_view callSign);

// The script's file name inside SCRIPTS: the call sign as stored and ".TXT".
std::string ScriptFileName(std::string_view callSign);

// The bytes of the script file: the review text with CR LF line ends and one
// CR LF more, so an unedited script ends with an empty last line.
[[nodiscard]] std::string ScriptFileBytes(std::string_view reviewText);

// The operator's message when the program folder has no SCRIPTS folder; the
// wizard never makes one, since it belongs to the terminal.
std::string NoScriptsFolderText(std::string_view programFolder);

// The operator's message for a script file that could not be written.
std::string ScriptNotWrittenText(std::string_view path, std::string_view why);
