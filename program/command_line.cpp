#include "program/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

CommandLine ParseCommandLine(const QStringList& arguments, const QString& defaultFolder) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes personal messages and send scripts for a packet terminal."));
    const QCommandLineOption folder(
        QStringLiteral("folder"),
        QStringLiteral("Use DIR as the terminal's folder (default: the program's folder)."),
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
        result.message = parser.errorText();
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
        result.message = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.message = QString::fromLatin1(VersionText) + QLatin1Char('\n');
        return result;
    }
    const QString dir = parser.isSet(folder) ? parser.value(folder) : defaultFolder;
    const QFileInfo info(dir);
    if (dir.isEmpty() || !info.isDir()) {
        result.action = CommandLine::Action::Error;
        result.message = QStringLiteral("The folder '%1' does not exist.").arg(dir);
        return result;
    }
    result.folder = QDir::cleanPath(info.absoluteFilePath());
    return result;
}
