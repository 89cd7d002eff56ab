#include <cstdio>

#include <QApplication>
#include <QFileInfo>

#include "composer/frm_main.h"
#include "platform/single_copy.h"
#include "program/command_line.h"
#include "store/program_state.h"

namespace {
QString ProgramFileFolder(const char* argv0) {
    // Known before the application object exists, so that --help and --version
    // work without a display.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString target = self.symLinkTarget();
    return QFileInfo(target.isEmpty() ? QString::fromLocal8Bit(argv0) : target).absolutePath();
}
} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ParseCommandLine(arguments, ProgramFileFolder(argv[0]));
    switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fputs(line.message.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "bramtove: %s\nTry 'bramtove --help'.\n",
                     line.message.toLocal8Bit().constData());
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRAMTOVE"));
    QApplication::setApplicationVersion(QStringLiteral(BT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("bramtove"));

    SingleCopy single;
    if (single.HandOverToRunningCopy())
        return 0;
    single.Listen();

    ProgramState state;
    state.ProgramFolder = line.folder;
    FrmMain window(state);
    QObject::connect(&single, &SingleCopy::restoreRequested, &window, &FrmMain::BringToFront);
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
