#include "program/program_folder.h"

#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/file_names.h"
#include "platform/text_file.h"

namespace {
const QString FolderKey = QStringLiteral("TerminalFolder");
} // namespace

FolderChoice ChooseProgramFolder(const FolderFacts& facts) {
    if (!facts.commandLine.isEmpty())
        return {FolderSource::CommandLine, facts.commandLine};
    if (facts.ownHoldsTerminalFiles)
        return {FolderSource::OwnFolder, facts.own};
    if (!facts.remembered.isEmpty() && facts.rememberedIsFolder)
        return {FolderSource::Remembered, facts.remembered};
    return {};
}

bool HoldsTerminalFiles(const QString& folder) {
    for (const char* name : {"TEXT", "SCRIPTS"})
        if (IsFolder(ResolveName(folder, QString::fromLatin1(name))))
            return true;
    for (const char* name : {"packet.ini", "bramtove.ini"})
        if (QFileInfo(ResolveName(folder, QString::fromLatin1(name))).isFile())
            return true;
    return false;
}

QString UserSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/bramtove/bramtove.conf");
}

QString RememberedFolder(const QString& settingsFile) {
    return QSettings(settingsFile, QSettings::IniFormat).value(FolderKey).toString();
}

bool RememberFolder(const QString& settingsFile, const QString& folder) {
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(FolderKey, folder);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString ResolveProgramFolder(const QString& commandLineFolder, const QString& ownFolder,
                             const QString& settingsFile, const FolderAsker& ask) {
    FolderFacts facts;
    facts.commandLine = commandLineFolder;
    facts.own = ownFolder;
    if (facts.commandLine.isEmpty()) {
        facts.ownHoldsTerminalFiles = HoldsTerminalFiles(ownFolder);
        if (!facts.ownHoldsTerminalFiles) {
            facts.remembered = RememberedFolder(settingsFile);
            facts.rememberedIsFolder = !facts.remembered.isEmpty() && IsFolder(facts.remembered);
        }
    }
    const FolderChoice choice = ChooseProgramFolder(facts);
    if (choice.source != FolderSource::Ask)
        return choice.folder;
    const QString chosen = ask();
    if (chosen.isEmpty())
        return {};
    const QString folder = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    if (!RememberFolder(settingsFile, folder))
        std::fprintf(stderr, "bramtove: the chosen folder could not be remembered in %s\n",
                     QFile::encodeName(settingsFile).constData());
    return folder;
}
