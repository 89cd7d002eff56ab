/*
 * Turns the arguments into one CommandLine holding an action and either a folder or a message;
 * nothing is printed here. The checks run in a fixed order and each returns at once: parse errors,
 * stray arguments, help, version, then the folder. So --help wins over --version, and either is
 * answered even when --folder names a folder that does not exist.
 */
#include "program/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {
const QString ProgramName = QStringLiteral("bramtove");

// The first argument the parser did not know, as typed ("--colour", "-x"),
// without a value given with "=".
QString UnknownOptionAsTyped(const QStringList& arguments) {
    const QStringList longs{QStringLiteral("--folder"), QStringLiteral("--help"),
                            QStringLiteral("--version")};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // After a bare "--" the rest is positional, so no unknown option can follow.
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
            continue;
        // Only the part before "=" is compared and reported: "--colour=red" gives "--colour".
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (name == QLatin1String("--folder")) {
            // With "--folder=DIR" the two differ and nothing more is skipped. In "--folder -x" the
            // "-x" is the folder's value and must not be reported as an option.
            if (name == argument)
                ++i; // its value follows
            continue;
        }
        if (longs.contains(name))
            continue;
        // Single letters may come together: -hv.
        const bool knownLetters =
            !name.startsWith(QLatin1String("--")) &&
            name.mid(1).count(QLatin1Char('h')) + name.mid(1).count(QLatin1Char('v')) ==
                name.size() - 1;
        // For "-hv" one h and one v make 2, the size 3 less 1, so it is known; "-hx" counts 1
        // against 2 and is returned whole.
        if (!knownLetters)
            return name;
    }
    return {};
}
} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes personal messages and sends scripts for a packet terminal."));
    const QCommandLineOption folder(
        QStringLiteral("folder"),
        QStringLiteral("Use DIR as the terminal's folder (default: the program's folder when it "
                       "holds the terminal's files, else the folder chosen at the first start)."),
        QStringLiteral("DIR"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(folder);
    parser.addOption(help);
    parser.addOption(version);

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Error;
        // Parsing also fails for other reasons, such as --folder without a value; there are then
        // no unknown names, and the parser's own text is used.
        const QString unknown =
            parser.unknownOptionNames().isEmpty() ? QString() : UnknownOptionAsTyped(arguments);
        result.message = unknown.isEmpty() ? parser.errorText()
                                           : QStringLiteral("Unknown option '%1'.").arg(unknown);
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Error;
        result.message = QStringLiteral("Unexpected argument '%1'.")
                             .arg(parser.positionalArguments().constFirst());
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        // Read before the application exists, the parser cannot know the
        // program's name.
        QString text = parser.helpText();
        const QString placeholder = QStringLiteral("<executable_name>");
        const qsizetype at = text.indexOf(placeholder);
        if (at >= 0)
            text.replace(at, placeholder.size(), ProgramName);
        result.message = text;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.message =
            QString::fromLatin1(VersionText) + QLatin1Char('\n') + QString::fromLatin1(LicenceText);
        return result;
    }
    // Without --folder the action stays Run and the folder empty.
    if (!parser.isSet(folder))
        return result;
    const QString dir = parser.value(folder);
    const QFileInfo info(dir);
    // "--folder=" gives an empty value, which is refused here, not taken as if the option were
    // absent.
    if (dir.isEmpty() || !info.exists()) {
        result.action = CommandLine::Action::Error;
        result.message = QStringLiteral("The folder '%1' does not exist.").arg(dir);
        return result;
    }
    if (!info.isDir()) {
        result.action = CommandLine::Action::Error;
        result.message = QStringLiteral("'%1' is not a folder.").arg(dir);
        return result;
    }
    // The path is tidied as text, without resolving links: started in /home/u, "x/../bt/" becomes
    // "/home/u/bt".
    result.folder = QDir::cleanPath(info.absoluteFilePath());
    return result;
}
