#pragma once

#include <functional>

#include <QString>

// Which folder is the terminal's (ProgramFolder), in this order: the folder
// given with --folder; the program's own folder when it holds the terminal's
// files, as when the program was unpacked beside the terminal; the folder the
// user chose before, while it still exists; else the user is asked.
enum class FolderSource { CommandLine, OwnFolder, Remembered, Ask };

// What the rule looks at, gathered beforehand.
struct FolderFacts {
    QString commandLine; // --folder, or ""
    QString own;         // the folder of the program file
    bool ownHoldsTerminalFiles = false;
    QString remembered; // the folder chosen before, or ""
    bool rememberedIsFolder = false;
};

struct FolderChoice {
    FolderSource source = FolderSource::Ask;
    QString folder; // "" when the user is to be asked
};

FolderChoice ChooseProgramFolder(const FolderFacts& facts);

// Asks the user for the terminal's folder; "" when the user cancels.
using FolderAsker = std::function<QString()>;

// The whole rule: the facts gathered, the user asked when no folder is known
// (the answer then remembered; --folder never changes what is remembered).
// "" when the user cancelled: the program then ends with nothing written.
QString ResolveProgramFolder(const QString& commandLineFolder, const QString& ownFolder,
                             const QString& settingsFile, const FolderAsker& ask);
