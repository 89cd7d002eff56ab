#include <QtTest>

#include <sys/stat.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/text_file.h"
#include "rules/settings_file.h"
#include "store/terminal_folder.h"
#include "tests/support/main_window.h"

namespace {
// The hidden files the writer made in a folder, by their names.
QStringList Leftovers(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".*.bramtove-??????")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System);
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}
} // namespace

// A save cut off by a crash leaves the writer's hidden file beside the file it
// was saving. The next start removes such files of every file the program
// saves, and nothing else.
class LeftoversTest : public QObject {
    Q_OBJECT
private slots:
    // The writer itself, killed by the kernel in the middle of the save.
    void leftoverOfAKilledSaveGoesAtTheNextStart_data() {
        QTest::addColumn<QString>("kind"); // as the writing helper takes it
        QTest::addColumn<QString>("file");
        QTest::newRow("a message") << "file"
                                   << "TEXT/Q0ABC.MES";
        QTest::newRow("a script") << "file"
                                  << "SCRIPTS/Q0ABC.TXT";
        QTest::newRow("the settings, already right") << "settings"
                                                     << "bramtove.ini";
        QTest::newRow("the call list") << "calllist"
                                       << "bramtove.dat";
    }
    void leftoverOfAKilledSaveGoesAtTheNextStart() {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        MainWindowFixture f;
        // Settings already in the form a start writes, so that the start has
        // no reason to write them again; the killed save was writing another size.
        const QByteArray old = kind == "settings"
                                   ? QByteArray::fromStdString(SettingsFileBytes("10"))
                                   : QByteArray("Q0OLD\r\n");
        f.folder.write(file, old);
        const QByteArray before = f.folder.read(file);
        const QString folder = QFileInfo(f.folder.file(file)).absolutePath();
        QProcess writer;
        writer.start(QStringLiteral(BT_WRITE_LIMITED),
                     {"--killed", "40", f.folder.path(), kind, "5000", file});
        QVERIFY(writer.waitForFinished(20000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        const QStringList left = Leftovers(folder);
        QCOMPARE(left.size(), 1);
        QCOMPARE(QFileInfo(folder + '/' + left.front()).size(), 40);
        QCOMPARE(f.folder.read(file), before);

        f.start();
        QTRY_COMPARE(Leftovers(folder), QStringList());
        QCOMPARE(f.folder.read(file), before);
    }

    // Only regular files of the writer's pattern go, and only in the program
    // folder and its TEXT and SCRIPTS folders while they are inside it.
    void onlyTheWritersOwnFilesGo() {
        MainWindowFixture f;
        QTemporaryDir outside;
        const QString victim = outside.filePath(QStringLiteral(".Q0ABC.MES.bramtove-AbC123"));
        Write(victim, "theirs");
        // TEXT found ignoring case.
        QVERIFY(QDir(f.folder.path()).rename(QStringLiteral("TEXT"), QStringLiteral("text")));
        const QStringList gone{"text/.Q0ABC.MES.bramtove-AbC123",
                               "SCRIPTS/.Q0ABC.TXT.bramtove-zz9ZZ9",
                               ".bramtove.ini.bramtove-000000", ".bramtove.dat.bramtove-QWERTY"};
        const QStringList kept{".packet.ini.bramtove-ABCDE",  // five letters
                               ".packet.ini.bramtove-ABC-EF", // not a letter or digit
                               "packet.ini.bramtove-ABCDEF",  // not hidden
                               ".bramtove-ABCDEF",            // no file's name
                               "other/.x.bramtove-ABCDEF"};   // not a folder it saves in
        QVERIFY(QDir(f.folder.path()).mkpath(QStringLiteral("other")));
        for (const QString& name : gone + kept)
            Write(f.folder.file(name), "left");
        // A link of that name goes nowhere, nor does what it names, nor a folder.
        const QString link = f.folder.file(QStringLiteral(".personal.txt.bramtove-LINKED"));
        QVERIFY(QFile::link(victim, link));
        QVERIFY(QDir(f.folder.path()).mkpath(QStringLiteral("SCRIPTS/.a.bramtove-FOLDER")));

        f.start();
        QTRY_VERIFY(!QFileInfo::exists(f.folder.file(gone.front())));
        for (const QString& name : gone)
            QVERIFY2(!QFileInfo::exists(f.folder.file(name)), qPrintable(name));
        for (const QString& name : kept)
            QCOMPARE(Read(f.folder.file(name)), QByteArray("left"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Read(victim), QByteArray("theirs"));
        QVERIFY(QFileInfo(f.folder.file(QStringLiteral("SCRIPTS/.a.bramtove-FOLDER"))).isDir());
    }

    // A TEXT that leads out of the program folder is not looked into.
    void nothingGoesThroughALinkOut() {
        TestProgramFolder folder;
        QTemporaryDir outside;
        const QString victim = outside.filePath(QStringLiteral(".Q0ABC.MES.bramtove-AbC123"));
        Write(victim, "theirs");
        QVERIFY(QDir(folder.file(QStringLiteral("TEXT"))).removeRecursively());
        QVERIFY(QFile::link(outside.path(), folder.file(QStringLiteral("TEXT"))));
        TerminalFolder(folder.path()).RemoveWriteLeftovers();
        QCOMPARE(Read(victim), QByteArray("theirs"));
    }
};

QTEST_MAIN(LeftoversTest)
#include "leftovers.moc"
