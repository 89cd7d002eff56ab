#include <cstdio>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "composer/frm_main.h"
#include "platform/msgbox.h"
#include "platform/single_copy.h"
#include "platform/terminal_folder.h"
#include "platform/toolkit_ahead.h"
#include "program/command_line.h"
#include "program/first_run.h"
#include "program/program_folder.h"
#include "store/program_state.h"

namespace {
QString ProgramFileFolder(const char* argv0) {
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString target = self.symLinkTarget();
    return QFileInfo(target.isEmpty() ? QString::fromLocal8Bit(argv0) : target).absolutePath();
}

bool SameFolder(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return ca.isEmpty() || cb.isEmpty() ? a == b : ca == cb;
}

// A later start says nothing unless what it was asked for was not done; the
// status says whether the running copy took the request.
int TellHandOver(const SingleCopy::HandOver& handed, const QString& wantedFolder) {
    if (!handed.asked) {
        std::fputs("bramtove: a copy is already running and could not be asked to come to the "
                   "front.\n",
                   stderr);
        return 1;
    }
    if (!wantedFolder.isEmpty() && !handed.folder.isEmpty() &&
        !SameFolder(wantedFolder, handed.folder))
        std::fprintf(stderr,
                     "bramtove: the running copy was brought to the front; it uses the folder "
                     "%s.\n",
                     QFile::encodeName(handed.folder).constData());
    return 0;
}

// A box only where someone can answer it: on a display, not on the toolkit's
// platforms without one.
bool DisplayIsThere() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Without the lock no copy may run as if it held it: two copies would each
// save the call list over the other's.
int RefuseStart(const QString& why, int& argc, char* argv[]) {
    std::fprintf(stderr,
                 "bramtove: not started: only one copy may run, and the lock that decides it "
                 "cannot be taken: %s.\n",
                 why.toLocal8Bit().constData());
    if (DisplayIsThere()) {
        // Without a private folder the toolkit would warn and make its runtime
        // folder under a name anyone can guess; it gets a fresh one of its own
        // for the box.
        std::optional<QTemporaryDir> runtime;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtime.emplace(QDir::tempPath() + QStringLiteral("/bramtove-XXXXXX"));
            if (runtime->isValid())
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        }
        QApplication app(argc, argv);
        MsgBox(nullptr,
               QStringLiteral("BRAMTOve Was Not Started: Only One Copy May Run, And The Lock "
                              "That Decides It Cannot Be Taken.\n\n") +
                   why.left(1).toUpper() + why.mid(1) + QLatin1Char('.'),
               MsgBoxType::Stop, QStringLiteral("BRAMTOVE"));
    }
    return 1;
}
} // namespace

int main(int argc, char* argv[]) {
    // Read before the application object exists, so that --help and --version
    // work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ParseCommandLine(arguments);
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

    ProvideRuntimeFolder();
    // Decided before the display is opened: a later start only hands over.
    SingleCopy single;
    switch (single.Claim()) {
    case SingleCopy::Decision::ThisCopyRuns:
        break;
    case SingleCopy::Decision::AnotherCopyRuns:
        return TellHandOver(single.HandOverToRunningCopy(), line.folder);
    case SingleCopy::Decision::Undecided:
        return RefuseStart(single.whyUndecided(), argc, argv);
    }

    // Read while the application object connects to the display; nothing asks
    // the toolkit about a font before the wait below.
    FontConfigurationAhead fontConfiguration;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRAMTOVE"));
    QApplication::setApplicationVersion(QStringLiteral(BT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("bramtove"));
    (void)single.Listen();
    const PaintThreadsAhead paintThreads;

    const QString folder =
        ResolveProgramFolder(line.folder, ProgramFileFolder(argv[0]), UserSettingsFile(), [&] {
            fontConfiguration.Wait();
            return AskForProgramFolder();
        });
    if (folder.isEmpty())
        return 0;
    single.SetFolder(folder);

    fontConfiguration.Wait();
    ProgramState state;
    state.ProgramFolder = folder;
    FrmMain window(state);
    QObject::connect(&single, &SingleCopy::restoreRequested, &window, &FrmMain::BringToFront);
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
