#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for.
struct CommandLine {
    enum class Action { Run, Help, Version, Error } action = Action::Run;
    QString folder;  // ProgramFolder, without a trailing slash
    QString message; // the help or version text, or why the line was refused
};

// `defaultFolder` is the folder of the program file.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& defaultFolder);

inline constexpr const char* VersionText = "BRAMTOve V" BT_VERSION;
