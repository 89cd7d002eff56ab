#include <QtTest>

#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/single_copy.h"
#include "platform/terminal_folder.h"
#include "store/terminal_folder.h"
#include "tests/support/main_window.h"
#include "tests/support/readout.h"

namespace {
const QString kProgram = QStringLiteral(BT_PROGRAM_FILE);

// Names, sizes and times of every file below the folder.
QStringList Snapshot(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries << info.filePath() + QLatin1Char(' ') + QString::number(info.size()) +
                       QLatin1Char(' ') + info.lastModified().toString(Qt::ISODateWithMs);
    }
    entries.sort();
    return entries;
}

struct Run {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// The program with this process's environment (its private folders) and no display.
void Prepare(QProcess& process) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
}

Run RunProgram(const QStringList& arguments) {
    QProcess process;
    Prepare(process);
    process.start(kProgram, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, {}};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A client of the running copy made by hand, to send it what a real start would not.
int Connect(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True once the other side has closed the connection (without reading it).
bool ClosedByPeer(int fd) {
    pollfd p{fd, POLLRDHUP, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLRDHUP | POLLHUP));
}

// Plants a socket bound and then abandoned, as a crash leaves it.
void PlantDeadSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

int ModeOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
} // namespace

class ProgramProcessTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home_;

    QString runtime() const { return home_->filePath(QStringLiteral("runtime")); }
    QString cache() const { return home_->filePath(QStringLiteral("cache")); }

private slots:
    // Each test has private runtime, cache and configuration folders of its own.
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(home_->path()).mkdir(QStringLiteral("runtime")));
        QVERIFY(QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->filePath(QStringLiteral("config"))));
    }
    void cleanup() { home_.reset(); }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QString readme = QStringLiteral(BT_SOURCE_DIR "/README.md");
        QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("BRAMTOve V1.20\n")
                                 << QByteArray();
        QTest::newRow("help names the program")
            << QStringList{"--help"} << 0 << QByteArray("Usage: bramtove [options]\n")
            << QByteArray();
        QTest::newRow("help lists the folder option")
            << QStringList{"-h"} << 0 << QByteArray("--folder <DIR>") << QByteArray();
        QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << QByteArray()
                                        << QByteArray("Unknown option '--colour'.\n");
        QTest::newRow("unknown option with a value")
            << QStringList{"--colour=red"} << 2 << QByteArray()
            << QByteArray("Unknown option '--colour'.\n");
        QTest::newRow("unknown letter")
            << QStringList{"-x"} << 2 << QByteArray() << QByteArray("Unknown option '-x'.\n");
        QTest::newRow("unknown after a folder")
            << QStringList{"--folder", "-h", "--fast"} << 2 << QByteArray()
            << QByteArray("Unknown option '--fast'.\n");
        QTest::newRow("missing folder")
            << QStringList{"--folder", "/no/such/folder"} << 2 << QByteArray()
            << QByteArray("The folder '/no/such/folder' does not exist.");
        QTest::newRow("a file for the folder")
            << QStringList{"--folder", readme} << 2 << QByteArray()
            << ("'" + readme.toLocal8Bit() + "' is not a folder.\n");
        QTest::newRow("stray argument")
            << QStringList{"extra"} << 2 << QByteArray() << QByteArray("'extra'");
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QTemporaryDir folder;
        const QStringList before = Snapshot(folder.path());
        const Run run = RunProgram(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.out.contains(out), run.out.constData());
        QVERIFY2(run.err.contains(err), run.err.constData());
        QCOMPARE(run.out.isEmpty(), out.isEmpty());
        QCOMPARE(run.err.isEmpty(), err.isEmpty());
        QCOMPARE(Snapshot(folder.path()), before);
    }

    // This process plays the running copy; the real program is the second
    // start. One asking for another folder is told which one the running copy uses.
    void secondStartRestoresTheFirst_data() {
        QTest::addColumn<bool>("otherFolder");
        QTest::newRow("same folder") << false;
        QTest::newRow("other folder") << true;
    }
    void secondStartRestoresTheFirst() {
        QFETCH(bool, otherFolder);
        SingleCopy single;
        QVERIFY(single.Listen());
        MainWindowFixture f;
        FrmMain& w = f.start();
        single.SetFolder(f.folder.path());
        connect(&single, &SingleCopy::restoreRequested, &w, &FrmMain::BringToFront);
        w.showMinimized();
        QVERIFY(w.isMinimized());
        QTemporaryDir other;
        const QStringList before = Snapshot(f.folder.path());
        const QStringList beforeOther = Snapshot(other.path());

        QProcess second;
        Prepare(second);
        second.start(kProgram,
                     {QStringLiteral("--folder"), otherFolder ? other.path() : f.folder.path()});
        QVERIFY(second.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 15000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY(!w.isMinimized());
        QVERIFY(w.isVisible());
        QCOMPARE(QString::fromLocal8Bit(second.readAllStandardError()),
                 otherFolder ? QStringLiteral("bramtove: the running copy was brought to the "
                                              "front; it uses the folder ") +
                                   f.folder.path() + QStringLiteral(".\n")
                             : QString());
        QCOMPARE(Snapshot(f.folder.path()), before);
        QCOMPARE(Snapshot(other.path()), beforeOther);
    }

    // Ten starts at the same moment: one runs, every other ends with status 0.
    void simultaneousStartsLeaveOneCopy() {
        TestProgramFolder folder;
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < 10; ++i) {
            starts.push_back(std::make_unique<QProcess>());
            Prepare(*starts.back());
        }
        for (auto& start : starts)
            start->start(kProgram, {QStringLiteral("--folder"), folder.path()});
        const auto ended = [&] {
            return std::count_if(starts.begin(), starts.end(),
                                 [](const auto& p) { return p->state() == QProcess::NotRunning; });
        };
        QTRY_COMPARE_WITH_TIMEOUT(ended(), 9, 60000);
        QProcess* running = nullptr;
        for (auto& start : starts) {
            if (start->state() != QProcess::NotRunning) {
                running = start.get();
                continue;
            }
            QCOMPARE(start->exitStatus(), QProcess::NormalExit);
            QCOMPARE(start->exitCode(), 0);
            QCOMPARE(start->readAllStandardError(), QByteArray());
        }
        QVERIFY(running);
        // The one left is the running copy: it holds the lock and answers.
        SingleCopy probe;
        QCOMPARE(probe.Claim(), SingleCopy::Decision::AnotherCopyRuns);
        const SingleCopy::HandOver handed = probe.HandOverToRunningCopy();
        QVERIFY(handed.asked);
        QCOMPARE(handed.folder, folder.path());
        QCOMPARE(ended(), 9);
        running->kill();
        QVERIFY(running->waitForFinished());
    }

    // A copy killed outright leaves its lock file and socket behind; the next
    // start takes both over and runs.
    void aCrashedCopyDoesNotStopTheNextStart() {
        TestProgramFolder folder;
        const QStringList arguments{QStringLiteral("--folder"), folder.path()};
        QProcess first;
        Prepare(first);
        first.start(kProgram, arguments);
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runtime() + "/bramtove.sock"), 15000);
        first.kill();
        QVERIFY(first.waitForFinished());
        QVERIFY(QFileInfo::exists(runtime() + "/bramtove.lock"));
        QVERIFY(QFileInfo::exists(runtime() + "/bramtove.sock"));

        QProcess next;
        Prepare(next);
        next.start(kProgram, arguments);
        QVERIFY(next.waitForStarted());
        // Listening again: the crash's socket answered nobody.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const int fd = Connect(runtime() + "/bramtove.sock");
                if (fd >= 0)
                    ::close(fd);
                return fd >= 0;
            }(),
            15000);
        SingleCopy probe;
        QCOMPARE(probe.Claim(), SingleCopy::Decision::AnotherCopyRuns);
        QVERIFY(probe.HandOverToRunningCopy().asked);
        QCOMPARE(next.state(), QProcess::Running);
        next.kill();
        QVERIFY(next.waitForFinished());
    }

    void aStaleSocketIsReplaced() {
        SingleCopy single;
        PlantDeadSocket(SocketPathOf(single));
        QCOMPARE(single.Claim(), SingleCopy::Decision::ThisCopyRuns);
        QVERIFY(single.Listen());
        SingleCopy second;
        QSignalSpy restored(&single, &SingleCopy::restoreRequested);
        QCOMPARE(second.Claim(), SingleCopy::Decision::AnotherCopyRuns);
        // The running copy answers from this same thread, so the request is
        // sent without waiting for the answer.
        const int fd = Connect(SocketPathOf(second));
        QVERIFY(fd >= 0);
        QCOMPARE(::send(fd, "RESTORE\n", 8, MSG_NOSIGNAL), 8);
        QTRY_COMPARE(restored.count(), 1);
        ::close(fd);
    }

    void onlyTheRestoreRequestIsUnderstood_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("another request") << QByteArray("OPEN /etc/passwd\n");
        QTest::newRow("more than the request") << QByteArray("RESTORE\nRESTORE\n");
        QTest::newRow("without its line end") << QByteArray("RESTORE");
    }
    void onlyTheRestoreRequestIsUnderstood() {
        QFETCH(QByteArray, request);
        SingleCopy single;
        QVERIFY(single.Listen());
        QSignalSpy restored(&single, &SingleCopy::restoreRequested);
        const int fd = Connect(SocketPathOf(single));
        QVERIFY(fd >= 0);
        QCOMPARE(::send(fd, request.constData(), std::size_t(request.size()), MSG_NOSIGNAL),
                 ssize_t(request.size()));
        QTRY_VERIFY(ClosedByPeer(fd));
        ::close(fd);
        QCOMPARE(restored.count(), 0);
        // The socket is for this user only.
        QCOMPARE(QFileInfo(SocketPathOf(single)).permissions() &
                     (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup |
                      QFileDevice::WriteGroup),
                 QFileDevice::Permissions());
    }

    // A client that sends its request slowly, or not at all, holds nothing up:
    // another start is answered while it is still connected, and it is dropped
    // after a short time.
    void aSlowClientHoldsNothingUp() {
        SingleCopy single;
        single.SetFolder(QStringLiteral("/t/terminal"));
        QVERIFY(single.Listen());
        const int slow = Connect(SocketPathOf(single));
        const int silent = Connect(SocketPathOf(single));
        QVERIFY(slow >= 0 && silent >= 0);
        QCOMPARE(::send(slow, "RES", 3, MSG_NOSIGNAL), 3);
        bool slowStillConnected = false;
        connect(&single, &SingleCopy::restoreRequested, this,
                [&] { slowStillConnected = !ClosedByPeer(slow) && !ClosedByPeer(silent); });
        QSignalSpy restored(&single, &SingleCopy::restoreRequested);
        const int prompt = Connect(SocketPathOf(single));
        QCOMPARE(::send(prompt, "RESTORE\n", 8, MSG_NOSIGNAL), 8);
        QTRY_COMPARE(restored.count(), 1);
        QVERIFY(slowStillConnected);
        char answer[64] = {};
        QCOMPARE(::recv(prompt, answer, sizeof answer, 0), ssize_t(12));
        QCOMPARE(QByteArray(answer), QByteArray("/t/terminal\n"));
        QTRY_VERIFY(ClosedByPeer(slow));
        QTRY_VERIFY(ClosedByPeer(silent));
        QCOMPARE(restored.count(), 1);
        for (const int fd : {slow, silent, prompt})
            ::close(fd);
    }

    // The lock and the socket live only in a folder of this user's with mode
    // 0700 that is not a link; without such a runtime folder, the program's own
    // folder under the cache folder serves, made so.
    void privateFolder_data() {
        QTest::addColumn<QString>("runtimeCase");
        QTest::addColumn<bool>("usesRuntime");
        QTest::newRow("private runtime folder") << "private" << true;
        QTest::newRow("runtime folder open to others") << "open" << false;
        QTest::newRow("runtime folder a link") << "link" << false;
        QTest::newRow("no runtime folder set") << "unset" << false;
        QTest::newRow("runtime folder missing") << "missing" << false;
    }
    void privateFolder() {
        QFETCH(QString, runtimeCase);
        QFETCH(bool, usesRuntime);
        const QString link = home_->filePath(QStringLiteral("link"));
        if (runtimeCase == QLatin1String("open"))
            QVERIFY(QFile::setPermissions(runtime(), QFile::permissions(runtime()) |
                                                         QFileDevice::ReadOther |
                                                         QFileDevice::ExeOther));
        if (runtimeCase == QLatin1String("link")) {
            QVERIFY(QFile::link(runtime(), link));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(link));
        }
        if (runtimeCase == QLatin1String("unset"))
            qunsetenv("XDG_RUNTIME_DIR");
        if (runtimeCase == QLatin1String("missing"))
            qputenv("XDG_RUNTIME_DIR", "/no/such/runtime");
        const QString own = cache() + QStringLiteral("/bramtove");
        QCOMPARE(PrivateRuntimeFolder(), usesRuntime ? runtime() : own);
        QCOMPARE(QFileInfo::exists(own), !usesRuntime);
        if (!usesRuntime)
            QCOMPARE(ModeOf(own), 0700);
    }

    // The own folder under the cache folder is narrowed when it is this user's,
    // and not used when it is a link.
    void cacheFolderChecked() {
        qunsetenv("XDG_RUNTIME_DIR");
        const QString own = cache() + QStringLiteral("/bramtove");
        QVERIFY(QDir().mkpath(own));
        QVERIFY(::chmod(QFile::encodeName(own).constData(), 0755) == 0);
        QCOMPARE(PrivateRuntimeFolder(), own);
        QCOMPARE(ModeOf(own), 0700);

        QVERIFY(QDir(own).removeRecursively());
        QVERIFY(QFile::link(runtime(), own));
        QCOMPARE(PrivateRuntimeFolder(), QString());
        QCOMPARE(ModeOf(runtime()), 0700);
    }

    // Started by name through PATH, the program's own folder is the one that
    // holds the program file, never the folder it was started from: a
    // terminal folder there is not taken, and the remembered one is used.
    void startedThroughPathFromATerminalFolder() {
        TestProgramFolder here; // holds TEXT/ and SCRIPTS/
        TestProgramFolder remembered;
        QVERIFY(RememberFolder(UserSettingsFile(), remembered.path()));
        QVERIFY(!HoldsTerminalFiles(QFileInfo(kProgram).absolutePath()));
        QProcess process;
        Prepare(process);
        QProcessEnvironment env = process.processEnvironment();
        env.insert(QStringLiteral("PATH"), QFileInfo(kProgram).absolutePath() + QLatin1Char(':') +
                                               env.value(QStringLiteral("PATH")));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(here.path());
        // The shell starts it as a user's shell does, with argv[0] the bare name.
        process.start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("exec ") + QFileInfo(kProgram).fileName()});
        QVERIFY(process.waitForStarted());
        // Every start writes the settings file of the folder it uses.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(remembered.file("bramtove.ini")) ||
                                     QFile::exists(here.file("bramtove.ini")) ||
                                     process.state() == QProcess::NotRunning,
                                 20000);
        const bool running = process.state() == QProcess::Running;
        process.kill();
        process.waitForFinished();
        QVERIFY2(running, process.readAllStandardError().constData());
        QVERIFY(!QFile::exists(here.file("bramtove.ini")));
        QVERIFY(QFile::exists(remembered.file("bramtove.ini")));
    }

    // Without a runtime folder both copies meet in the cache folder, and the
    // second start prints no toolkit warning.
    void noRuntimeFolderSetStillOneCopy() {
        qunsetenv("XDG_RUNTIME_DIR");
        SingleCopy single;
        QVERIFY(single.Listen());
        QCOMPARE(single.folder(), cache() + QStringLiteral("/bramtove"));
        QSignalSpy restored(&single, &SingleCopy::restoreRequested);
        TestProgramFolder folder;
        QProcess second;
        Prepare(second);
        second.start(kProgram, {QStringLiteral("--folder"), folder.path()});
        QVERIFY(second.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 15000);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardError(), QByteArray());
        QCOMPARE(restored.count(), 1);
    }

    // A runtime path too long for a socket's name still lets one copy run: the
    // lock decides; the request to come to the front is skipped.
    void longRuntimePathStillOneCopy() {
        QString deep = runtime();
        while (deep.size() < 200)
            deep += QStringLiteral("/a-rather-long-folder-name");
        QVERIFY(QDir().mkpath(deep));
        QVERIFY(::chmod(QFile::encodeName(deep).constData(), 0700) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
        SingleCopy single;
        QCOMPARE(single.Claim(), SingleCopy::Decision::ThisCopyRuns);
        QCOMPARE(single.folder(), deep);
        QVERIFY(!single.Listen());
        SingleCopy again;
        QCOMPARE(again.Claim(), SingleCopy::Decision::AnotherCopyRuns);
        QVERIFY(!again.HandOverToRunningCopy().asked);

        TestProgramFolder folder;
        const Run run = RunProgram({QStringLiteral("--folder"), folder.path()});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("bramtove: a copy is already running and could not be "
                                     "asked to come to the front.\n"));
    }

    // A copy that runs but cannot listen (its socket's name would be too long)
    // says so on standard error, and goes on running.
    void aCopyThatCannotListenSaysSo() {
        QString deep = runtime();
        while (deep.size() < 200)
            deep += QStringLiteral("/a-rather-long-folder-name");
        QVERIFY(QDir().mkpath(deep));
        QVERIFY(::chmod(QFile::encodeName(deep).constData(), 0700) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
        TestProgramFolder folder;
        QProcess first;
        Prepare(first);
        first.start(kProgram, {QStringLiteral("--folder"), folder.path()});
        QVERIFY(first.waitForStarted());
        const QByteArray said = "bramtove: no socket could be made in " + QFile::encodeName(deep) +
                                ": a later start cannot bring this copy to the front.\n";
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += first.readAllStandardError()).contains(said), 15000);
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
    }

    // Clients that connect and send nothing, however many, never keep a
    // later start from bringing the running copy to the front.
    void idleClientsHoldNoStartOut_data() {
        QTest::addColumn<int>("idle");
        QTest::newRow("15 idle clients") << 15;
        QTest::newRow("16 idle clients") << 16;
        QTest::newRow("40 idle clients") << 40;
    }
    void idleClientsHoldNoStartOut() {
        QFETCH(int, idle);
        SingleCopy single;
        QVERIFY(single.Listen());
        MainWindowFixture f;
        FrmMain& w = f.start();
        single.SetFolder(f.folder.path());
        connect(&single, &SingleCopy::restoreRequested, &w, &FrmMain::BringToFront);
        w.showMinimized();
        QVERIFY(w.isMinimized());
        QSignalSpy restored(&single, &SingleCopy::restoreRequested);
        std::vector<int> clients;
        for (int i = 0; i < idle; ++i) {
            clients.push_back(Connect(SocketPathOf(single)));
            QVERIFY(clients.back() >= 0);
        }
        QProcess later;
        Prepare(later);
        later.start(kProgram, {QStringLiteral("--folder"), f.folder.path()});
        QVERIFY(later.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(later.state() == QProcess::NotRunning, 15000);
        QCOMPARE(later.readAllStandardError(), QByteArray());
        QCOMPARE(later.exitCode(), 0);
        QCOMPARE(restored.count(), 1);
        QTRY_VERIFY(!w.isMinimized());
        for (const int fd : clients)
            ::close(fd);
    }

    // A copy holds the lock but takes no request: a later start says so and
    // ends with a status that is not 0, in a few seconds.
    void aStartThatCannotHandOverSaysSo() {
        SingleCopy holder;
        QCOMPARE(holder.Claim(), SingleCopy::Decision::ThisCopyRuns);
        // Listening, as a copy stuck in a long task is, but never accepting.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(SocketPathOf(holder));
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(fd, 4), 0);
        TestProgramFolder folder;
        QElapsedTimer clock;
        clock.start();
        const Run run = RunProgram({QStringLiteral("--folder"), folder.path()});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("bramtove: a copy is already running and could not be "
                                     "asked to come to the front.\n"));
        QVERIFY2(clock.elapsed() < 15000, QByteArray::number(clock.elapsed()).constData());
        ::close(fd);
    }

    // Whatever stands at the lock's name, twenty starts at once give one
    // running copy (the others hand over to it), or all twenty refuse and say
    // why; nothing a link names is touched. As root every file opens, so the
    // starts then run as another user.
    void brokenLockStillOneCopy_data() {
        QTest::addColumn<QString>("lockCase");
        QTest::addColumn<QString>("refusal"); // "" when one copy runs; {runtime} and {cache}
        QTest::newRow("a folder with nothing in it") << "empty folder"
                                                     << "";
        QTest::newRow("a folder holding a file")
            << "full folder"
            << "{runtime}/bramtove.lock is a folder holding files, not a lock file";
        QTest::newRow("a link to /dev/null") << "null link"
                                             << "";
        QTest::newRow("a link to another file") << "file link"
                                                << "";
        QTest::newRow("a link to a missing file") << "missing link"
                                                  << "";
        QTest::newRow("not readable") << "unreadable"
                                      << "";
        QTest::newRow("a FIFO") << "fifo"
                                << "";
        if (::geteuid() == 0)
            QTest::newRow("another user's file") << "foreign"
                                                 << "";
        QTest::newRow("no runtime folder, the cache folder a link")
            << "cache link"
            << "there is no private folder for it: $XDG_RUNTIME_DIR is not set, and "
               "{cache}/bramtove is a link, not a folder";
    }
    void brokenLockStillOneCopy() {
        QFETCH(QString, lockCase);
        QFETCH(QString, refusal);
        TestProgramFolder folder;
        const QString lock = runtime() + QStringLiteral("/bramtove.lock");
        const QString other = home_->filePath(QStringLiteral("other"));
        const QByteArray otherBytes("not a lock\r\n");
        {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(otherBytes);
        }
        const QByteArray lockBytes = QFile::encodeName(lock);
        if (lockCase == "empty folder" || lockCase == "full folder")
            QVERIFY(QDir().mkdir(lock));
        if (lockCase == "full folder")
            QVERIFY(QFile::copy(other, lock + QStringLiteral("/kept")));
        if (lockCase == "null link")
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), lock));
        if (lockCase == "file link")
            QVERIFY(QFile::link(other, lock));
        if (lockCase == "missing link")
            QVERIFY(QFile::link(other + QStringLiteral(".gone"), lock));
        if (lockCase == "unreadable" || lockCase == "foreign") {
            QVERIFY(QFile::copy(other, lock));
            QCOMPARE(::chmod(lockBytes.constData(), 0), 0);
        }
        if (lockCase == "fifo")
            QCOMPARE(::mkfifo(lockBytes.constData(), 0600), 0);
        if (lockCase == "cache link") {
            qunsetenv("XDG_RUNTIME_DIR");
            QVERIFY(QDir().mkpath(cache()));
            QVERIFY(QFile::link(runtime(), cache() + QStringLiteral("/bramtove")));
        }
        // Root opens any file: the starts run as another user, who owns
        // everything made here but the foreign file.
        QString program = kProgram;
        QStringList prefix;
        if (::geteuid() == 0) {
            const QString nobody = QStringLiteral("65534");
            program = QStringLiteral("setpriv");
            prefix = {"--reuid=" + nobody, "--regid=" + nobody, QStringLiteral("--clear-groups"),
                      QStringLiteral("--"), kProgram};
            QCOMPARE(QProcess::execute(QStringLiteral("chown"),
                                       {QStringLiteral("-hR"), nobody + ":" + nobody, home_->path(),
                                        folder.path()}),
                     0);
            if (lockCase == "foreign")
                QCOMPARE(::chown(lockBytes.constData(), 0, 0), 0);
        }
        // What the cache link names, or what the folder at the lock's name holds.
        const QString watched = lockCase == "cache link" ? runtime() : lock;
        const QStringList before = Snapshot(watched);
        const QStringList arguments =
            prefix + QStringList{QStringLiteral("--folder"), folder.path()};
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < 20; ++i) {
            starts.push_back(std::make_unique<QProcess>());
            Prepare(*starts.back());
        }
        for (auto& start : starts)
            start->start(program, arguments);
        const auto ended = [&] {
            return std::count_if(starts.begin(), starts.end(),
                                 [](const auto& p) { return p->state() == QProcess::NotRunning; });
        };
        const bool refused = !refusal.isEmpty();
        QTRY_COMPARE_WITH_TIMEOUT(ended(), refused ? 20 : 19, 90000);
        const QByteArray said =
            "bramtove: not started: only one copy may run, and the lock that "
            "decides it cannot be taken: " +
            QFile::encodeName(
                QString(refusal).replace("{runtime}", runtime()).replace("{cache}", cache())) +
            ".\n";
        QProcess* running = nullptr;
        for (auto& start : starts) {
            if (start->state() != QProcess::NotRunning) {
                running = start.get();
                continue;
            }
            QCOMPARE(start->exitStatus(), QProcess::NormalExit);
            QCOMPARE(start->readAllStandardError(), refused ? said : QByteArray());
            QCOMPARE(start->exitCode(), refused ? 1 : 0);
        }
        QCOMPARE(running != nullptr, !refused);
        if (running) {
            // The one left is the running copy: one more start hands over to it.
            QProcess more;
            Prepare(more);
            more.start(program, arguments);
            QVERIFY(more.waitForFinished(20000));
            QCOMPARE(more.readAllStandardError(), QByteArray());
            QCOMPARE(more.exitCode(), 0);
            QCOMPARE(running->state(), QProcess::Running);
            running->kill();
            QVERIFY(running->waitForFinished());
        }
        // What a link named, or a folder held, is as it was.
        struct stat null;
        QVERIFY(::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode));
        QFile kept(lockCase == "full folder" ? lock + QStringLiteral("/kept") : other);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), otherBytes);
        QVERIFY(!QFileInfo::exists(other + QStringLiteral(".gone")));
        if (lockCase == "cache link" || lockCase == "full folder")
            QCOMPARE(Snapshot(watched), before);
    }
};

QTEST_MAIN(ProgramProcessTest)
#include "program_process.moc"
