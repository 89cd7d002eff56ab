#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/single_copy.h"
#include "tests/support/main_window.h"

namespace {
const QString kProgram = QStringLiteral(BT_BINARY_DIR "/program/bramtove");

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

Run RunProgram(const QStringList& arguments, const QString& runtimeDir) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    process.setProcessEnvironment(env);
    process.start(kProgram, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, {}};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
} // namespace

class ProgramProcessTest : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("BRAMTOve V1.20\n")
                                 << QByteArray();
        QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("--folder <DIR>")
                              << QByteArray();
        QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << QByteArray()
                                        << QByteArray("Unknown option 'colour'");
        QTest::newRow("missing folder") << QStringList{"--folder", "/no/such/folder"} << 2
                                        << QByteArray() << QByteArray("does not exist");
        QTest::newRow("stray argument")
            << QStringList{"extra"} << 2 << QByteArray() << QByteArray("extra");
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QTemporaryDir runtime;
        QTemporaryDir folder;
        const QStringList before = Snapshot(folder.path());
        const Run run = RunProgram(arguments, runtime.path());
        QCOMPARE(run.exitCode, exitCode);
        if (!out.isEmpty())
            QVERIFY2(run.out.contains(out), run.out.constData());
        if (!err.isEmpty())
            QVERIFY2(run.err.contains(err), run.err.constData());
        QCOMPARE(Snapshot(folder.path()), before);
    }

    // This process plays the running copy; the real program is the second start.
    void secondStartRestoresTheFirst() {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        SingleCopy single;
        QVERIFY(single.Listen());
        MainWindowFixture f;
        FrmMain& w = f.start();
        connect(&single, &SingleCopy::restoreRequested, &w, &FrmMain::BringToFront);
        w.showMinimized();
        QVERIFY(w.isMinimized());
        const QStringList before = Snapshot(f.folder.path());

        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(env);
        second.start(kProgram, {QStringLiteral("--folder"), f.folder.path()});
        QVERIFY(second.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 15000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY(!w.isMinimized());
        QVERIFY(w.isVisible());
        QCOMPARE(Snapshot(f.folder.path()), before);
    }

    void onlyTheRestoreRequestIsUnderstood() {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        SingleCopy single;
        QVERIFY(single.Listen());
        QSignalSpy restored(&single, &SingleCopy::restoreRequested);
        QLocalSocket socket;
        socket.connectToServer(single.socketPath());
        QVERIFY(socket.waitForConnected(2000));
        socket.write("OPEN /etc/passwd\n");
        QVERIFY(socket.waitForBytesWritten(2000));
        QTest::qWait(200);
        QCOMPARE(restored.count(), 0);
        // The socket is for this user only.
        QCOMPARE(QFileInfo(single.socketPath()).permissions() &
                     (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup |
                      QFileDevice::WriteGroup),
                 QFileDevice::Permissions());
    }

    void aStaleSocketDoesNotStopTheNextStart() {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        SingleCopy probe;
        {
            // A socket bound and then abandoned, as a crash leaves it.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(probe.socketPath());
            std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
            QVERIFY(QFileInfo::exists(probe.socketPath()));
        }
        SingleCopy single;
        QVERIFY(!single.HandOverToRunningCopy());
        QVERIFY(single.Listen());
        SingleCopy second;
        QSignalSpy restored(&single, &SingleCopy::restoreRequested);
        QVERIFY(second.HandOverToRunningCopy() || restored.count() > 0);
        QTRY_COMPARE(restored.count(), 1);
    }
};

QTEST_MAIN(ProgramProcessTest)
#include "program_process.moc"
