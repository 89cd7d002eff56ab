/*
 * Names and fills the script file and words the messages for the operator when it cannot be saved.
 * ScriptFileName takes the call sign unchecked, so ScriptNameProblem has to give an empty string
 * for it first. The messages share the NotSaved text as their beginning.
 */
#include "rules/script_save.h"

#include "rules/file_name_rules.h"
#include "rules/text_lines.h"

namespace {
// The blank at the end belongs to the text, since the rest of a message is joined straight onto
// it.
constexpr std::string_view NotSaved = "The Script File Was Not Saved. ";
} // namespace

std::string ScriptNameProblem(std::string_view callSign) {
    const NameProblem problem = FileNameProblem(callSign);
    const std::string why(NotSaved);
    const std::string call(callSign);
    // Without a default, compilers that warn about unhandled enumerators point out a fault added
    // later; the return after the switch covers a value that has no case.
    switch (problem.fault) {
    case NameFault::None:
        return {};
    case NameFault::Empty:
        return why + "There Is No Call Sign To Name It. Go Back And Enter The Call Sign.";
    case NameFault::DotName:
        return why + "The Call Sign \"" + call + "\" Cannot Name A File.";
    case NameFault::ControlCharacter:
        return why + "The Call Sign Holds A Control Character, Which A File Name Cannot Hold.";
    case NameFault::ForbiddenCharacter:
        return why + "The Call Sign Holds \"" + problem.character +
               "\", Which A File Name Cannot Hold.";
    case NameFault::DeviceName:
        return why + "The Call Sign \"" + call + "\" Is A Device Name (" +
               std::string(DeviceNamesText) + "), Which The Terminal Cannot Open As A File.";
    }
    return why + "The Call Sign Cannot Name A File.";
}

std::string ScriptFileName(std::string_view callSign) {
    return std::string(callSign) + ".TXT";
}

std::string ScriptFileBytes(std::string_view reviewText) {
    return ToCrLf(reviewText) + "\r\n";
}

std::string NoScriptsFolderText(std::string_view programFolder) {
    return std::string(NotSaved) + "There Is No SCRIPTS Folder In " + std::string(programFolder) +
           ".";
}

std::string ScriptNotWrittenText(std::string_view path, std::string_view why) {
    return std::string(NotSaved) + std::string(path) + ": " + std::string(why);
}
