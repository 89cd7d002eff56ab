/*
 * Turns the fixed names of the terminal's files into paths and does the reading, writing and
 * removing there through the platform functions. The object keeps only the folder's path: Inside
 * resolves a name anew at each call, so files that appear or change during the run are seen.
 * Writes and removals also pass folder_ itself along, as the folder they have to stay in.
 */
#include "store/terminal_folder.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

#include "platform/eight_bit.h"
#include "rules/message_file.h"
#include "rules/packet_ini.h"
#include "rules/script_save.h"
#include "rules/terminal_names.h"

namespace {
QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
} // namespace

// One match is enough. The settings file counts here, unlike in LooksLikeTerminalFolder, so a
// folder holding only bramtove.ini is accepted.
bool HoldsTerminalFiles(const QString& folder) {
    for (const std::string_view name : {MessagesFolderName, ScriptsFolderName})
        if (IsFolder(ResolveName(folder, Name(name))))
            return true;
    for (const std::string_view name : {PacketIniName, SettingsName})
        if (QFileInfo(ResolveName(folder, Name(name))).isFile())
            return true;
    return false;
}

TerminalFolder::TerminalFolder(QString folder) : folder_(std::move(folder)) {}

QString TerminalFolder::Inside(std::string_view name) const {
    return ResolveName(folder_, Name(name));
}

TerminalFolder::Listing TerminalFolder::WaitingMessages() const {
    return {Inside(MessagesFolderName), MessageFilePattern()};
}

QString TerminalFolder::MessageFilePattern() {
    return QLatin1Char('*') + FromEightBit(MessageEnding);
}

// The name comes from MessageNameOf, which works on 8-bit text, so the call sign is converted
// first.
bool TerminalFolder::HasMessageFor(const QString& callSign) const {
    return HasFileNamed(Inside(MessagesFolderName), MessageNameOf(ToEightBit(callSign)));
}

WriteResult TerminalFolder::SaveMessage(const QString& messageName,
                                        const std::string& bytes) const {
    const QString folder = Inside(MessagesFolderName);
    // Checked before the write so that the error can name the folder that was looked for.
    if (!IsFolder(folder))
        return {false, QStringLiteral("The Folder ") + QDir::toNativeSeparators(folder) +
                           QStringLiteral(" Does Not Exist.")};
    return WriteFileAtomic(folder_, ResolveName(folder, messageName), bytes);
}

// The name stays bytes all the way and is never turned into a QString, so no character conversion
// can alter it; RemoveMessage builds its path the same way.
FileRead TerminalFolder::ReadMessage(std::string_view name, std::size_t limit) const {
    return ReadFile(NativePathIn(Inside(MessagesFolderName), name), limit);
}

RemoveResult TerminalFolder::RemoveMessage(std::string_view name) const {
    return RemoveFileInside(folder_, NativePathIn(Inside(MessagesFolderName), name));
}

bool TerminalFolder::HasScriptsFolder() const {
    return IsFolder(Inside(ScriptsFolderName));
}

// Does not look whether the script folder is there; HasScriptsFolder answers that beforehand.
TerminalFolder::ScriptSaved TerminalFolder::SaveScript(std::string_view callSign,
                                                       const std::string& bytes) const {
    const QString path =
        ResolveName(Inside(ScriptsFolderName), FromEightBit(ScriptFileName(callSign)));
    // The path goes back even when the write failed, so the caller can say which file was tried.
    return {WriteFileAtomic(folder_, path, bytes), path};
}

TerminalFolder::Listing TerminalFolder::Signatures() const {
    return {folder_, Name(SignaturePattern)};
}

NativePath TerminalFolder::SignatureFile(std::string_view name) const {
    return NativePathIn(folder_, name);
}

std::optional<std::string> TerminalFolder::ReadSignature(std::string_view name,
                                                         std::size_t limit) const {
    return ReadFileBytes(SignatureFile(name), limit);
}

std::string TerminalFolder::TimeZoneText() const {
    const std::optional<std::string> bytes = ReadFileBytes(Inside(PacketIniName), SmallFileLimit);
    return bytes ? TimeZoneFromPacketIni(*bytes) : std::string();
}

QString TerminalFolder::SettingsFile() const {
    return Inside(SettingsName);
}

// Static because the bare name needs no folder: SaySettingsNotWritten has only a write result at
// hand.
QString TerminalFolder::SettingsFileName() {
    return Name(SettingsName);
}

QString TerminalFolder::CallListFile() const {
    return Inside(CallListName);
}

QString TerminalFolder::PersonalDetailsFile() const {
    return Inside(PersonalDetailsName);
}

QString TerminalFolder::FontFile() const {
    return Inside(FontName);
}

// The leading :: reaches the free function; without it the name would mean this member, which
// takes no arguments.
void TerminalFolder::RemoveWriteLeftovers() const {
    ::RemoveWriteLeftovers(folder_, {Name(MessagesFolderName), Name(ScriptsFolderName)});
}
