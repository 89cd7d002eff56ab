#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <QApplication>
#include <QDir>
#include <QFile>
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

// The help or the version, written whole or reported: "> /dev/full" fails.
int WriteOut(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) ==
            static_cast<size_t>(bytes.size()) &&
        std::fflush(stdout) == 0)
        return 0;
    const int error = errno;
    std::fprintf(stderr, "bramtove: cannot write to standard output: %s\n",
                 error ? std::strerror(error) : "write error");
    return 1;
}

// Whether the toolkit will be told which platform to use; else it opens the X
// display in DISPLAY.
bool PlatformChosen(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return true;
    return false;
}

// While the application object connects to the display: the toolkit's own
// complaint and abort become one line and status 1.
QByteArray displayComplaint;
void DisplayMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
            if (displayComplaint.isEmpty())
                displayComplaint = message.toLocal8Bit();
            return;
        }
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr, "bramtove: cannot open its window on the display %s (%s)\n",
                 display.isEmpty() ? "(none)" : display.constData(),
                 displayComplaint.isEmpty() ? "the toolkit found no usable platform"
                                            : displayComplaint.constData());
    std::_Exit(1);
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
        return WriteOut(line.message);
    case CommandLine::Action::Error:
        std::fprintf(stderr, "bramtove: %s\nTry 'bramtove --help'.\n",
                     line.message.toLocal8Bit().constData());
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    // Checked before anything is claimed: without a display the toolkit aborts.
    if (!PlatformChosen(argc, argv) && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                       ? "bramtove: no display to open its window on (DISPLAY is not set); start "
                         "it in a desktop session, or without one under xvfb-run.\n"
                       : "bramtove: it needs an X display (DISPLAY is not set); in a Wayland "
                         "session it runs through XWayland.\n",
                   stderr);
        return 1;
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
    const QtMessageHandler toolkitMessages = qInstallMessageHandler(DisplayMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(toolkitMessages);
    QApplication::setApplicationName(QStringLiteral("BRAMTOVE"));
    QApplication::setApplicationVersion(QStringLiteral(BT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("bramtove"));
    // The lock alone decides who runs; without the socket a later start
    // cannot bring this copy to the front, and is told so itself.
    if (!single.Listen())
        std::fprintf(stderr,
                     "bramtove: no socket could be made in %s: a later start cannot bring this "
                     "copy to the front.\n",
                     QFile::encodeName(single.folder()).constData());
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
