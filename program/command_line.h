#pragma once

#include <QString>
#include <QStringList>

#include "rules/program_version.h"

// What the command line asks for.
struct CommandLine {
    enum class Action { Run, Help, Version, Error } action = Action::Run;
    QString folder;  // --folder as an absolute path without a trailing slash, or ""
    QString message; // the help or version text, or why the line was refused
};

// Reads the arguments, the program's name first. A --folder that is not an
// existing folder is refused here, before anything else happens.
CommandLine ParseCommandLine(const QStringList& arguments);
