#include "store/terminal_folder.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

#include "platform/eight_bit.h"
#include "rules/message_file.h"
#include "rules/packet_ini.h"
#include "rules/script_save.h"

namespace {
// The names inside the terminal's folder. A message's and a script's own file
// names follow from the call sign by the rules of those files.
constexpr const char* MessagesFolderName = "TEXT";
constexpr const char* ScriptsFolderName = "SCRIPTS";
constexpr const char* PacketIniName = "packet.ini";
constexpr const char* SettingsName = "bramtove.ini";
constexpr const char* CallListName = "bramtove.dat";
constexpr const char* PersonalDetailsName = "personal.txt";
constexpr const char* FontName = "tarnvek.fon";
constexpr const char* SignaturePattern = "*.sig";
} // namespace

bool HoldsTerminalFiles(const QString& folder) {
    for (const char* name : {MessagesFolderName, ScriptsFolderName})
        if (IsFolder(ResolveName(folder, QString::fromLatin1(name))))
            return true;
    for (const char* name : {PacketIniName, SettingsName})
        if (QFileInfo(ResolveName(folder, QString::fromLatin1(name))).isFile())
            return true;
    return false;
}

TerminalFolder::TerminalFolder(QString folder) : folder_(std::move(folder)) {}

QString TerminalFolder::Inside(const char* name) const {
    return ResolveName(folder_, QString::fromLatin1(name));
}

TerminalFolder::Listing TerminalFolder::WaitingMessages() const {
    return {Inside(MessagesFolderName), MessageFilePattern()};
}

QString TerminalFolder::MessageFilePattern() {
    return QLatin1Char('*') + FromEightBit(MessageEnding);
}

bool TerminalFolder::HasMessageFor(const QString& callSign) const {
    return HasFileNamed(Inside(MessagesFolderName), MessageNameOf(ToEightBit(callSign)));
}

WriteResult TerminalFolder::SaveMessage(const QString& messageName,
                                        const std::string& bytes) const {
    const QString folder = Inside(MessagesFolderName);
    if (!IsFolder(folder))
        return {false, QStringLiteral("The Folder ") + QDir::toNativeSeparators(folder) +
                           QStringLiteral(" Does Not Exist.")};
    return WriteFileAtomic(folder_, ResolveName(folder, messageName), bytes);
}

FileRead TerminalFolder::ReadMessage(std::string_view name, std::size_t limit) const {
    return ReadFile(NativePathIn(Inside(MessagesFolderName), name), limit);
}

RemoveResult TerminalFolder::RemoveMessage(std::string_view name) const {
    return RemoveFileInside(folder_, NativePathIn(Inside(MessagesFolderName), name));
}

bool TerminalFolder::HasScriptsFolder() const {
    return IsFolder(Inside(ScriptsFolderName));
}

TerminalFolder::ScriptSaved TerminalFolder::SaveScript(std::string_view callSign,
                                                       const std::string& bytes) const {
    const QString path =
        ResolveName(Inside(ScriptsFolderName), FromEightBit(ScriptFileName(callSign)));
    return {WriteFileAtomic(folder_, path, bytes), path};
}

TerminalFolder::Listing TerminalFolder::Signatures() const {
    return {folder_, QString::fromLatin1(SignaturePattern)};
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

QString TerminalFolder::SettingsFileName() {
    return QString::fromLatin1(SettingsName);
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

void TerminalFolder::RemoveWriteLeftovers() const {
    ::RemoveWriteLeftovers(
        folder_, {QString::fromLatin1(MessagesFolderName), QString::fromLatin1(ScriptsFolderName)});
}
