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
#include <QProcess>
#include <QTemporaryDir>

#include "platform/single_copy.h"
#include "platform/terminal_folder.h"
#include "tests/support/main_window.h"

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
        QVERIFY(!probe.Claim());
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
        QVERIFY(!probe.Claim());
        QVERIFY(probe.HandOverToRunningCopy().asked);
        QCOMPARE(next.state(), QProcess::Running);
        next.kill();
        QVERIFY(next.waitForFinished());
    }

    void aStaleSocketIsReplaced() {
        SingleCopy single;
        PlantDeadSocket(single.socketPath());
        QVERIFY(single.Claim());
        QVERIFY(single.Listen());
        SingleCopy second;
        QSignalSpy restored(&single, &SingleCopy::restoreRequested);
        QVERIFY(!second.Claim());
        // The running copy answers from this same thread, so the request is
        // sent without waiting for the answer.
        const int fd = Connect(second.socketPath());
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
        const int fd = Connect(single.socketPath());
        QVERIFY(fd >= 0);
        QCOMPARE(::send(fd, request.constData(), std::size_t(request.size()), MSG_NOSIGNAL),
                 ssize_t(request.size()));
        QTRY_VERIFY(ClosedByPeer(fd));
        ::close(fd);
        QCOMPARE(restored.count(), 0);
        // The socket is for this user only.
        QCOMPARE(QFileInfo(single.socketPath()).permissions() &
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
        const int slow = Connect(single.socketPath());
        const int silent = Connect(single.socketPath());
        QVERIFY(slow >= 0 && silent >= 0);
        QCOMPARE(::send(slow, "RES", 3, MSG_NOSIGNAL), 3);
        bool slowStillConnected = false;
        connect(&single, &SingleCopy::restoreRequested, this,
                [&] { slowStillConnected = !ClosedByPeer(slow) && !ClosedByPeer(silent); });
        QSignalSpy restored(&single, &SingleCopy::restoreRequested);
        const int prompt = Connect(single.socketPath());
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
        QVERIFY(single.Claim());
        QCOMPARE(single.folder(), deep);
        QVERIFY(!single.Listen());
        SingleCopy again;
        QVERIFY(!again.Claim());
        QVERIFY(!again.HandOverToRunningCopy().asked);

        TestProgramFolder folder;
        const Run run = RunProgram({QStringLiteral("--folder"), folder.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray("bramtove: a copy is already running and could not be "
                                     "asked to come to the front.\n"));
    }
};

QTEST_MAIN(ProgramProcessTest)
#include "program_process.moc"
