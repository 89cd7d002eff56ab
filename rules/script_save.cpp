#include "rules/script_save.h"

#include "rules/file_name_rules.h"
#include "rules/text_lines.h"

namespace {
constexpr std::string_view NotSaved = "The Script File Was Not Saved. ";
} // namespace

std::string ScriptNameProblem(std::string_view callSign) {
    if (IsPlainFileName(callSign))
        return {};
    std::string why(NotSaved);
    if (callSign.empty())
        return why + "There Is No Call Sign To Name It. Go Back And Enter The Call Sign.";
    if (callSign == "." || callSign == "..")
        return why + "The Call Sign \"" + std::string(callSign) + "\" Cannot Name A File.";
    for (const char ch : callSign) {
        if (IsControlCharacter(ch))
            return why + "The Call Sign Holds A Control Character, Which A File Name Cannot Hold.";
        if (ForbiddenNameCharacters.find(ch) != std::string_view::npos)
            return why + "The Call Sign Holds \"" + ch + "\", Which A File Name Cannot Hold.";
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
