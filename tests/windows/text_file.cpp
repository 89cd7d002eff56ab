#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/text_file.h"
#include "tests/support/controls.h"
#include "tests/support/program_folder.h"

namespace {
using Step = ScopedWriteFault::Step;

// Every entry of the folder, hidden ones too, in byte order.
QStringList Entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    names.sort();
    return names;
}

QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

int Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

const QStringList kEmptyFolder{QStringLiteral("SCRIPTS"), QStringLiteral("TEXT")};
} // namespace

class TextFileTest : public QObject {
    Q_OBJECT
private slots:
    // The new bytes take the old file's place; the old file itself is never
    // opened for writing, so a hard link to it keeps the old bytes, and the
    // file keeps its permissions.
    void goodWriteReplacesTheFileNotItsBytes() {
        TestProgramFolder folder;
        folder.write("a.txt", "old bytes, longer than the new ones");
        QVERIFY(QFile::setPermissions(folder.file("a.txt"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QCOMPARE(::link(QFile::encodeName(folder.file("a.txt")).constData(),
                        QFile::encodeName(folder.file("linked")).constData()),
                 0);
        const WriteResult written =
            WriteFileAtomic(folder.path(), folder.file("a.txt"), std::string("a\r\nb\0c", 6));
        QVERIFY(written.ok);
        QVERIFY(written.error.isEmpty());
        QCOMPARE(folder.read("a.txt"), QByteArray("a\r\nb\0c", 6));
        QCOMPARE(folder.read("linked"), QByteArray("old bytes, longer than the new ones"));
        QCOMPARE(Mode(folder.file("a.txt")), 0640);
        QCOMPARE(Entries(folder.path()), kEmptyFolder + QStringList({"a.txt", "linked"}));
    }

    // A write that fails at any step says why and leaves the old file byte
    // for byte, with nothing of the attempt beside it.
    void failedWriteKeepsTheOldFile_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("error");
        QTest::newRow("folder not writable") << int(Step::Create) << EACCES;
        QTest::newRow("disk full midway") << int(Step::Write) << ENOSPC;
        QTest::newRow("device fails on flush") << int(Step::Sync) << EIO;
        QTest::newRow("device fails on close") << int(Step::Close) << EIO;
        QTest::newRow("rename refused") << int(Step::Rename) << EPERM;
    }
    void failedWriteKeepsTheOldFile() {
        QFETCH(int, step);
        QFETCH(int, error);
        TestProgramFolder folder;
        const QByteArray old("old\r\nfile\r\n");
        folder.write("a.txt", old);
        {
            ScopedWriteFault fault(Step(step), error);
            const WriteResult written =
                WriteFileAtomic(folder.path(), folder.file("a.txt"), std::string(10000, 'n'));
            QVERIFY(!written.ok);
            QCOMPARE(written.error, OsText(error));
            // Nor does a file that is not there yet appear.
            QVERIFY(!WriteFileAtomic(folder.path(), folder.file("new.txt"), "x").ok);
        }
        QCOMPARE(folder.read("a.txt"), old);
        QCOMPARE(Entries(folder.path()), kEmptyFolder + QStringList{"a.txt"});
        // The fault gone, the same write goes through.
        QVERIFY(WriteFileAtomic(folder.path(), folder.file("a.txt"), "n").ok);
        QCOMPARE(folder.read("a.txt"), QByteArray("n"));
    }

    // A real failure of the operating system: under a low file-size limit
    // write() stops part way with EFBIG, as a full disk stops with ENOSPC.
    void fileSizeLimitMidwayIsReported_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("fits");
        QTest::newRow("10000 bytes, 4096 allowed") << 10000 << false;
        QTest::newRow("4096 bytes, 4096 allowed") << 4096 << true;
    }
    void fileSizeLimitMidwayIsReported() {
        QFETCH(int, size);
        QFETCH(bool, fits);
        TestProgramFolder folder;
        folder.write("file", "old");
        QProcess helper;
        helper.start(QStringLiteral(BT_WRITE_LIMITED),
                     {"4096", folder.path(), "bytes", QString::number(size)});
        QVERIFY(helper.waitForFinished(20000));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), fits ? 0 : 1);
        QCOMPARE(QString::fromLocal8Bit(helper.readAllStandardOutput()),
                 fits ? QString() : OsText(EFBIG));
        QCOMPARE(folder.read("file"), fits ? QByteArray(size, 'x') : QByteArray("old"));
        QCOMPARE(Entries(folder.path()), kEmptyFolder + QStringList{"file"});
    }

    // Nothing outside the program folder is written, whatever way a link
    // points there; the reason names where it leads.
    void linksOutOfTheFolderAreNotFollowed_data() {
        QTest::addColumn<QString>("link");    // made inside the folder
        QTest::addColumn<QString>("target");  // relative to the outside folder, or "../" inside
        QTest::addColumn<QString>("written"); // the name written through the link
        QTest::newRow("file") << "TEXT/Q0ABC.MES"
                              << "victim"
                              << "TEXT/Q0ABC.MES";
        QTest::newRow("dangling") << "TEXT/Q0ABC.MES"
                                  << "new"
                                  << "TEXT/Q0ABC.MES";
        QTest::newRow("folder") << "SCRIPTS"
                                << ""
                                << "SCRIPTS/Q0ABC.TXT";
        QTest::newRow("link to a link") << "bramtove.ini"
                                        << "hop"
                                        << "bramtove.ini";
    }
    void linksOutOfTheFolderAreNotFollowed() {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(QString, written);
        TestProgramFolder folder;
        QTemporaryDir outside;
        QFile victim(outside.filePath("victim"));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("theirs");
        victim.close();
        QVERIFY(QFile::link(outside.filePath("victim"), outside.filePath("hop")));
        QDir(folder.file(link)).removeRecursively();
        QVERIFY(QFile::link(outside.filePath(target), folder.file(link)));
        const WriteResult result = WriteFileAtomic(folder.path(), folder.file(written), "mine");
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QStringLiteral(", Outside ") + folder.path()),
                 qPrintable(result.error));
        QCOMPARE(Entries(outside.path()), (QStringList{"hop", "victim"}));
        QFile check(outside.filePath("victim"));
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("theirs"));
    }

    // Removing keeps to the folder as writing does: nothing is removed in a
    // folder that a link leads out to, and a link at the name itself goes as a
    // link, never what it names.
    void removalKeepsToTheFolder_data() {
        QTest::addColumn<QString>("link");    // made inside the folder
        QTest::addColumn<QString>("target");  // "outside/..." or a path inside
        QTest::addColumn<QString>("removed"); // the name removed
        QTest::addColumn<QString>("refusal"); // "" when it is removed
        QTest::newRow("a folder linked outside")
            << "SCRIPTS"
            << "outside/"
            << "SCRIPTS/victim"
            << "The Name Leads Through A Link To {outside}/victim, Outside {folder}, Where "
               "Nothing Is Removed.";
        QTest::newRow("a link at the name") << "TEXT/Q0ABC.MES"
                                            << "outside/victim"
                                            << "TEXT/Q0ABC.MES"
                                            << "";
        QTest::newRow("a link to a link") << "bramtove.ini"
                                          << "outside/hop"
                                          << "bramtove.ini"
                                          << "";
        QTest::newRow("a folder linked inside") << "inbox"
                                                << "TEXT"
                                                << "inbox/Q0A.MES"
                                                << "";
        QTest::newRow("the folder above") << ""
                                          << ""
                                          << "TEXT/.." << OsText(EINVAL);
    }
    void removalKeepsToTheFolder() {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(QString, removed);
        QFETCH(QString, refusal);
        TestProgramFolder folder;
        QTemporaryDir outside;
        QFile victim(outside.filePath("victim"));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("theirs");
        victim.close();
        QVERIFY(QFile::link(outside.filePath("victim"), outside.filePath("hop")));
        folder.write("TEXT/Q0A.MES", "mine");
        if (!link.isEmpty()) {
            QDir(folder.file(link)).removeRecursively();
            const QString to = target.startsWith("outside/") ? outside.filePath(target.mid(8))
                                                             : folder.file(target);
            QVERIFY(QFile::link(to, folder.file(link)));
        }
        const QString canonicalFolder = QDir(folder.path()).canonicalPath();
        const RemoveResult result = RemoveFileInside(folder.path(), folder.file(removed));
        QCOMPARE(result.error, QString(refusal)
                                   .replace("{outside}", QDir(outside.path()).canonicalPath())
                                   .replace("{folder}", canonicalFolder));
        QCOMPARE(result.ok, refusal.isEmpty());
        QCOMPARE(Entries(outside.path()), (QStringList{"hop", "victim"}));
        QFile check(outside.filePath("victim"));
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("theirs"));
        const QFileInfo entry(folder.file(removed));
        QCOMPARE(entry.exists() || entry.isSymLink(), !refusal.isEmpty());
        QCOMPARE(QFileInfo::exists(folder.file("TEXT/Q0A.MES")), !removed.startsWith("inbox/"));
    }

    // A link that stays inside is followed as before: the file it names gets
    // the bytes and the link stays a link.
    void linksInsideTheFolderAreFollowed() {
        TestProgramFolder folder;
        folder.write("TEXT/real.MES", "old");
        QVERIFY(QFile::link("real.MES", folder.file("TEXT/Q0ABC.MES")));
        QVERIFY(QFile::link("TEXT", folder.file("text2")));
        QVERIFY(WriteFileAtomic(folder.path(), folder.file("TEXT/Q0ABC.MES"), "new").ok);
        QVERIFY(WriteFileAtomic(folder.path(), folder.file("text2/other.MES"), "o").ok);
        QCOMPARE(folder.read("TEXT/real.MES"), QByteArray("new"));
        QVERIFY(QFileInfo(folder.file("TEXT/Q0ABC.MES")).isSymLink());
        QCOMPARE(Entries(folder.file("TEXT")), Sorted({"other.MES", "Q0ABC.MES", "real.MES"}));
    }

    // A write cut off midway (the writer killed inside write(), as a crash
    // stops it) leaves its hidden file behind. The next write of that file
    // removes it, and only it: not another file's leftover, nor names that
    // merely look like the writer's own.
    void leftoverOfACutOffWriteIsRemoved() {
        TestProgramFolder folder;
        folder.write("a.txt", "old");
        const QStringList lookAlikes{".a.txt.bramtove-12345", ".a.txt.bramtove-1234567",
                                     "a.txt.fRVint"};
        for (const QString& name : lookAlikes)
            folder.write(name, "left");
        QStringList leftovers; // the leftover of a.txt, then that of b.txt
        for (const char* name : {"a.txt", "b.txt"}) {
            const QStringList before = Entries(folder.path());
            QProcess helper;
            helper.start(
                QStringLiteral(BT_WRITE_LIMITED),
                {"--killed", "4096", folder.path(), "file", "10000", QString::fromLatin1(name)});
            QVERIFY(helper.waitForFinished(20000));
            QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
            QStringList added = Entries(folder.path());
            for (const QString& entry : before)
                added.removeOne(entry);
            QCOMPARE(added.size(), 1);
            QCOMPARE(QFileInfo(folder.file(added.front())).size(), 4096);
            leftovers << added.front();
        }
        QCOMPARE(folder.read("a.txt"), QByteArray("old"));
        QVERIFY(WriteFileAtomic(folder.path(), folder.file("a.txt"), "a").ok);
        QCOMPARE(folder.read("a.txt"), QByteArray("a"));
        QCOMPARE(Entries(folder.path()),
                 Sorted(lookAlikes + kEmptyFolder + QStringList{"a.txt", leftovers[1]}));
    }

    void namesThatCannotBeWritten() {
        TestProgramFolder folder;
        QVERIFY(!WriteFileAtomic(folder.path(), folder.file("missing/a.txt"), "x").ok);
        QVERIFY(!QFileInfo::exists(folder.file("missing")));
        // A folder standing at the file's name cannot be replaced; it stays.
        QDir(folder.path()).mkdir("b.txt");
        const WriteResult result = WriteFileAtomic(folder.path(), folder.file("b.txt"), "x");
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QVERIFY(QFileInfo(folder.file("b.txt")).isDir());
        QCOMPARE(Entries(folder.path()), kEmptyFolder + QStringList{"b.txt"});
    }

    // Only a regular file within its bound is read; anything else reads as
    // missing at once, so no start can wait on a FIFO or fill up on a device.
    void readerTakesRegularFilesWithinTheirBound() {
        TestProgramFolder folder;
        folder.write("four", "four");
        QCOMPARE(ReadFileBytes(folder.file("four"), 4), std::optional<std::string>("four"));
        QCOMPARE(ReadFileBytes(folder.file("four"), 3), std::nullopt);
        QCOMPARE(ReadFileBytes(folder.file("none"), 100), std::nullopt);
        QCOMPARE(ReadFileBytes(folder.file("TEXT"), 100), std::nullopt);
        QCOMPARE(::mkfifo(QFile::encodeName(folder.file("fifo")).constData(), 0600), 0);
        QCOMPARE(ReadFileBytes(folder.file("fifo"), 100), std::nullopt);
        QVERIFY(QFile::link("/dev/zero", folder.file("zero")));
        QCOMPARE(ReadFileBytes(folder.file("zero"), FontFileLimit), std::nullopt);
        QVERIFY(QFile::link("four", folder.file("link")));
        QCOMPARE(ReadFileBytes(folder.file("link"), 100), std::optional<std::string>("four"));
    }
};

QTEST_APPLESS_MAIN(TextFileTest)
#include "text_file.moc"
