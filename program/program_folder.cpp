/*
 * Settles which folder the program works on, in two steps. ResolveProgramFolder does the lookups
 * and fills FolderFacts; ChooseProgramFolder ranks those facts using nothing but its argument. The
 * asker runs only when the ranking names no folder, and only its answer is written to the settings
 * file.
 */
#include "program/program_folder.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/file_names.h"
#include "platform/terminal_folder.h"
#include "store/terminal_folder.h"

FolderChoice ChooseProgramFolder(const FolderFacts& facts) {
    if (!facts.commandLine.isEmpty())
        return {FolderSource::CommandLine, facts.commandLine};
    if (facts.ownHoldsTerminalFiles)
        return {FolderSource::OwnFolder, facts.own};
    if (!facts.remembered.isEmpty() && facts.rememberedIsFolder)
        return {FolderSource::Remembered, facts.remembered};
    return {};
}

QString ResolveProgramFolder(const QString& commandLineFolder, const QString& ownFolder,
                             const QString& settingsFile, const FolderAsker& ask) {
    FolderFacts facts;
    facts.commandLine = commandLineFolder;
    facts.own = ownFolder;
    // Each lookup is made only while the facts before it leave the choice open, so a folder given
    // on the command line costs none.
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
    // Made absolute before it is remembered: a relative path would mean another folder when a
    // later start has a different working directory.
    const QString folder = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    if (!RememberFolder(settingsFile, folder))
        std::fprintf(stderr, "bramtove: the chosen folder could not be remembered in %s\n",
                     QFile::encodeName(settingsFile).constData());
    return folder;
}
