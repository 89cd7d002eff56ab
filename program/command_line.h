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

// Said after the version by --version.
inline constexpr const char* LicenceText =
    "Copyright (C) 2026 BRAMTOve developers.\n"
    "Licence GPL-3.0-or-later: the GNU General Public License, version 3 or any later\n"
    "version <https://www.gnu.org/licenses/gpl-3.0.html>. This is free software: you\n"
    "are free to change and share it. There is NO WARRANTY, to the extent permitted\n"
    "by law.\n";
