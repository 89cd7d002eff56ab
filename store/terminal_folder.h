#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "platform/file_names.h"
#include "platform/text_file.h"

// True when the folder holds the terminal's message or script folder, its
// packet.ini or the program's settings, names compared ignoring case.
bool HoldsTerminalFiles(const QString& folder);

// The terminal's folder and every file the program reads, writes, lists or
// removes in it. Only this knows their names; each is found ignoring case,
// and every write and removal stays inside the folder.
class TerminalFolder {
public:
    explicit TerminalFolder(QString folder);

    // A folder and the pattern of the names a file list shows from it.
    struct Listing {
        QString folder;
        QString pattern;
    };

    // The message files waiting to be sent, one per call sign.
    [[nodiscard]] Listing WaitingMessages() const;
    // The pattern of a message file's name, for a file dialog's filter too.
    [[nodiscard]] static QString MessageFilePattern();
    // True when a message for the call sign waits; the folder is read afresh.
    [[nodiscard]] bool HasMessageFor(const QString& callSign) const;
    // Writes the message file of that name; a missing message folder is
    // refused, saying which folder it looked for.
    [[nodiscard]] WriteResult SaveMessage(const QString& messageName,
                                          const std::string& bytes) const;
    // The waiting message of that name, by the name's own bytes.
    [[nodiscard]] FileRead ReadMessage(std::string_view name, std::size_t limit) const;
    [[nodiscard]] RemoveResult RemoveMessage(std::string_view name) const;

    // The script file of a call sign, written into the terminal's script
    // folder, which the program never makes itself.
    [[nodiscard]] bool HasScriptsFolder() const;
    struct ScriptSaved {
        WriteResult written;
        QString path; // the file it was written to, or tried
    };
    [[nodiscard]] ScriptSaved SaveScript(std::string_view callSign, const std::string& bytes) const;

    // The signature files, beside the terminal's own files.
    [[nodiscard]] Listing Signatures() const;
    [[nodiscard]] NativePath SignatureFile(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> ReadSignature(std::string_view name,
                                                           std::size_t limit) const;
    // The terminal's time zone from its packet.ini, "" when there is none.
    [[nodiscard]] std::string TimeZoneText() const;

    // The files the shared values are kept in (store/stores.h).
    [[nodiscard]] QString SettingsFile() const;
    [[nodiscard]] static QString SettingsFileName();
    [[nodiscard]] QString CallListFile() const;
    [[nodiscard]] QString PersonalDetailsFile() const;
    // The terminal's bitmap font.
    [[nodiscard]] QString FontFile() const;

    // What interrupted writes left in the folder and in its message and
    // script folders.
    void RemoveWriteLeftovers() const;

private:
    [[nodiscard]] QString Inside(std::string_view name) const;

    QString folder_;
};
