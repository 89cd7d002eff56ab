/*
 * Checks the functions that read and write the settings, the call list and the personal details,
 * directly on files and without a window. Each test prepares a temporary program folder, points a
 * fresh ProgramState at it, calls the store functions and compares both the state and the bytes on
 * disk. Several tests force a write to fail, by an injected error, a process limit, a folder in
 * the way or a link leading outside, and check that the old content survives and that an error
 * text comes back.
 */
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>

#include "store/stores.h"
#include "tests/support/program_folder.h"
#include "tests/support/settings_file.h"

namespace {
// Every entry of the folder, hidden ones too, in byte order.
QStringList Entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Upper-case letters sort before lower-case ones here, which is why the expected lists below
    // name SCRIPTS and TEXT ahead of the bramtove file.
    names.sort();
    return names;
}

// Two complete lines, so loading this fills slots 1 and 2 and a test can add its own entry in slot
// 3.
const QByteArray kOldList = "Q0OLD\r\nQ0KEPT\r\n";
} // namespace

class StoresTest : public QObject {
    Q_OBJECT
private:
    // Kept out of the private slots, because QtTest would take a slot for a test. The folder path
    // is all that the store functions need to find their files.
    static ProgramState StateIn(const TestProgramFolder& folder) {
        ProgramState state;
        state.ProgramFolder = folder.path();
        return state;
    }

private slots:
    void readSettingsAlwaysRewrites_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("size");
        QTest::newRow("missing") << false << QByteArray() << QByteArray("9");
        // The size counts because the end marker follows it. The lines "x" and "lost" do not
        // survive, since the file is rewritten in its standard form.
        QTest::newRow("valid, lf only")
            << true << QByteArray("x\nFONTSIZE=17\n***EOF\nlost\n") << QByteArray("17");
        QTest::newRow("no end marker") << true << QByteArray("FONTSIZE=17\r\n") << QByteArray("9");
        // With the marker present but no size line, the size is empty rather than 9, and the
        // rewritten file carries that empty size.
        QTest::newRow("no size line") << true << QByteArray("***EOF\r\n") << QByteArray("");
    }
    void readSettingsAlwaysRewrites() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, size);
        TestProgramFolder folder;
        if (exists)
            folder.write("bramtove.ini", before);
        ProgramState state = StateIn(folder);
        ReadSettings(state);
        QCOMPARE(QByteArray::fromStdString(state.FontSizeSetting), size);
        QCOMPARE(folder.read("bramtove.ini"), SettingsFile(size));
    }

    void settingsFileAlreadyRightIsNotWrittenAgain() {
        TestProgramFolder folder;
        folder.write("bramtove.ini", SettingsFile("12"));
        QFile file(folder.file("bramtove.ini"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A time two days back makes a rewrite visible: writing the same bytes again would leave
        // the content equal but move the modification time to now.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        file.close();
        ProgramState state = StateIn(folder);
        ReadSettings(state);
        QCOMPARE(QFileInfo(folder.file("bramtove.ini")).lastModified(), old);
        QCOMPARE(folder.read("bramtove.ini"), SettingsFile("12"));
    }

    void settingsFileFoundIgnoringCase() {
        TestProgramFolder folder;
        folder.write("BRAMTOVE.INI", "FONTSIZE=12\r\n***EOF\r\n");
        ProgramState state = StateIn(folder);
        ReadSettings(state);
        QCOMPARE(state.FontSizeSetting, std::string("12"));
        // The rewrite goes to the name found on disk. A second file in lower case would leave two
        // settings files that both match when case is ignored.
        QCOMPARE(folder.read("BRAMTOVE.INI"), SettingsFile("12"));
        QVERIFY(!QFile::exists(folder.file("bramtove.ini")));
    }

    void callListKeepsEverythingOverSave() {
        TestProgramFolder folder;
        // Mixes the cases that saving has to tidy: a blank line, and an entry ended by a line feed
        // alone. With Q0B, Q0A and C3 to C2100 there are 2100 entries, 100 more than the state
        // holds.
        QByteArray file = "Q0B\r\n\r\nQ0A\n";
        for (int i = 3; i <= 2100; ++i)
            file += "C" + QByteArray::number(i) + "\r\n";
        folder.write("bramtove.dat", file);
        ProgramState state = StateIn(folder);
        LoadCallList(state);
        QCOMPARE(state.CallCount, 2000);
        // Slots count from 1, so entry C2000 sits in slot 2000 and slot 0 is not part of the list.
        QCOMPARE(state.CallList[1], std::string("Q0B"));
        QCOMPARE(state.CallList[2], std::string("Q0A"));
        QCOMPARE(state.CallList[2000], std::string("C2000"));
        QVERIFY(SaveCallList(state).ok);
        QByteArray expected = file;
        // Saving drops the blank line and gives Q0A a full line end, but C2001 to C2100 must still
        // be there although they never fitted into memory. Writing the slots alone would lose
        // them.
        expected.replace("\r\n\r\n", "\r\n").replace("Q0A\n", "Q0A\r\n");
        QCOMPARE(folder.read("bramtove.dat"), expected);
    }

    void callListMissingFileEmptiesSlots() {
        TestProgramFolder folder;
        ProgramState state = StateIn(folder);
        // Stale values put in beforehand show that loading clears the slots and the count even
        // when there is no file to read.
        state.CallList[1] = "OLD";
        state.CallCount = 1;
        LoadCallList(state);
        QCOMPARE(state.CallCount, 0);
        QVERIFY(state.CallList[1].empty());
        QVERIFY(SaveCallList(state).ok);
        QVERIFY(QFile::exists(folder.file("bramtove.dat")));
        QCOMPARE(folder.read("bramtove.dat"), QByteArray());
    }

    void callListSaveReportsFailure() {
        TestProgramFolder folder;
        // A folder bearing the list's name cannot be replaced by a file, so the save fails
        // whatever rights the test runs with.
        QVERIFY(QDir(folder.path()).mkdir("bramtove.dat"));
        ProgramState state = StateIn(folder);
        state.CallList[1] = "Q0A";
        state.CallCount = 1;
        const WriteResult saved = SaveCallList(state);
        QVERIFY(!saved.ok);
        QVERIFY(!saved.error.isEmpty());
        QVERIFY(QFileInfo(folder.file("bramtove.dat")).isDir());
    }

    // A list file too large to read is never replaced by the list in memory.
    void callListTooLargeIsKept() {
        TestProgramFolder folder;
        {
            QFile big(folder.file("bramtove.dat"));
            QVERIFY(big.open(QIODevice::WriteOnly));
            // One byte over the limit is the smallest size that must be refused. Resizing reaches
            // it without writing the content, and the enclosing block closes the file before the
            // load.
            QVERIFY(big.resize(static_cast<qint64>(CallListFileLimit) + 1));
        }
        ProgramState state = StateIn(folder);
        LoadCallList(state);
        QCOMPARE(state.CallCount, 0);
        // Gives the save something to write, so that its refusal comes from the size of the file
        // on disk and not from an empty list.
        state.CallList[1] = "Q0A";
        state.CallCount = 1;
        const WriteResult saved = SaveCallList(state);
        QVERIFY(!saved.ok);
        QVERIFY2(saved.error.contains(QStringLiteral("Too Large")), qPrintable(saved.error));
        QCOMPARE(QFileInfo(folder.file("bramtove.dat")).size(),
                 static_cast<qint64>(CallListFileLimit) + 1);
    }

    void personalDetailsReadNeverWritten() {
        TestProgramFolder folder;
        ProgramState state = StateIn(folder);
        // The old call must vanish when the file is missing: reading replaces the whole record
        // instead of filling in only what it finds.
        state.PersonalDetails.MyCall = "OLD";
        ReadPersonalDetails(state);
        QVERIFY(state.PersonalDetails == PersonalDetailsRecord{});
        QVERIFY(!QFile::exists(folder.file("personal.txt")));
        folder.write("Personal.TXT", "$MYCALL = Q0XYZ\r\n");
        ReadPersonalDetails(state);
        QCOMPARE(state.PersonalDetails.MyCall, std::string("Q0XYZ"));
    }

    // The settings and the list: a write that fails midway says so and leaves
    // the old file byte for byte with nothing beside it; a good one leaves a
    // hard link to the old file holding the old bytes.
    void storeWritesReplaceWholeOrNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("settings") << "bramtove.ini";
        QTest::newRow("call list") << "bramtove.dat";
    }
    void storeWritesReplaceWholeOrNothing() {
        QFETCH(QString, name);
        TestProgramFolder folder;
        const QByteArray old = name == "bramtove.ini" ? SettingsFile("12") : kOldList;
        folder.write(name, old);
        ProgramState state = StateIn(folder);
        // Loading comes before the new entry is set, because it resets the slots and the count. In
        // the settings row there is no list file, and the entry added below plays no part.
        LoadCallList(state);
        state.CallList[3] = "Q0NEW";
        state.CallCount = 3;
        state.FontSizeSetting = "17";
        auto save = [&] {
            return name == "bramtove.ini" ? WriteSettings(state) : SaveCallList(state);
        };
        {
            // The fault lasts as long as this block, so the save further down runs normally. The
            // error text must be the system's own message for a full disk.
            ScopedWriteFault fault(ScopedWriteFault::Step::Write, ENOSPC);
            const WriteResult failed = save();
            QVERIFY(!failed.ok);
            QCOMPARE(failed.error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        }
        QCOMPARE(folder.read(name), old);
        // A temporary file left behind by the failed write would show up here, even a hidden one.
        // This has to run before the extra link is made, which would add a name of its own.
        QCOMPARE(Entries(folder.path()), (QStringList{"SCRIPTS", "TEXT", name}));

        // Both names now share one file. Overwriting it in place would change "old" as well, while
        // putting a new file under the name leaves "old" with its former bytes.
        QCOMPARE(::link(QFile::encodeName(folder.file(name)).constData(),
                        QFile::encodeName(folder.file("old")).constData()),
                 0);
        QVERIFY(save().ok);
        QCOMPARE(folder.read("old"), old);
        QCOMPARE(folder.read(name),
                 name == "bramtove.ini" ? SettingsFile("17") : kOldList + "Q0NEW\r\n");
    }

    // A real disk-full path: the helper runs the store's write with a low
    // file-size limit, so write() fails with EFBIG part way through.
    void storeWritesUnderFileSizeLimit_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("limit");
        QTest::newRow("settings") << "settings"
                                  << "bramtove.ini"
                                  << "100";
        QTest::newRow("call list") << "calllist"
                                   << "bramtove.dat"
                                   << "4096";
    }
    void storeWritesUnderFileSizeLimit() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, limit);
        TestProgramFolder folder;
        const QByteArray old =
            kind == "settings" ? QByteArray("FONTSIZE=12\r\n***EOF\r\n") : kOldList;
        folder.write(name, old);
        QProcess helper;
        // A file-size limit holds for a whole process, so the write runs in a helper and the test
        // itself stays unlimited. The old files, 21 and 15 bytes long, are below both limits; it
        // is the new content that exceeds them.
        helper.start(QStringLiteral(BT_WRITE_LIMITED), {limit, folder.path(), kind, "2000"});
        QVERIFY(helper.waitForFinished(20000));
        // By default the system kills a process that passes its file-size limit with a signal. A
        // normal exit with code 1 shows that the failure came back as an error, whose text the
        // helper prints.
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(helper.readAllStandardOutput()),
                 QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(folder.read(name), old);
        QCOMPARE(Entries(folder.path()), (QStringList{"SCRIPTS", "TEXT", name}));
    }

    // The settings file linked out of the folder is never written: the size
    // read from it still applies, and the write says why.
    void settingsLinkedOutsideIsNotWritten() {
        TestProgramFolder folder;
        QTemporaryDir outside;
        QFile target(outside.filePath("elsewhere.ini"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("FONTSIZE=17\r\n***EOF\r\n");
        target.close();
        // The link sits in the program folder under the settings name, but its target lies in
        // another temporary folder.
        QVERIFY(QFile::link(outside.filePath("elsewhere.ini"), folder.file("bramtove.ini")));
        ProgramState state = StateIn(folder);
        ReadSettings(state);
        QCOMPARE(state.FontSizeSetting, std::string("17"));
        const WriteResult result = WriteSettings(state);
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains("Outside " + folder.path()), qPrintable(result.error));
        QVERIFY(target.open(QIODevice::ReadOnly));
        // Unchanged bytes prove that neither the rewrite that is part of ReadSettings nor the
        // explicit WriteSettings went through the link.
        QCOMPARE(target.readAll(), QByteArray("FONTSIZE=17\r\n***EOF\r\n"));
    }

    // A FIFO, a device or a folder in a file's place reads as a missing file,
    // at once; only the settings file is then written anew.
    void specialFilesReadAsMissing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("folder") << "folder";
    }
    void specialFilesReadAsMissing() {
        QFETCH(QString, kind);
        TestProgramFolder folder;
        for (const char* name : {"bramtove.dat", "personal.txt"}) {
            const QString path = folder.file(name);
            // Opening a FIFO for reading normally waits for a writer, and /dev/zero never reaches
            // an end, so a plain open and read would hang the program in these rows.
            if (kind == "fifo")
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            else if (kind == "zero")
                QVERIFY(QFile::link("/dev/zero", path));
            else
                QVERIFY(QDir(folder.path()).mkdir(name));
        }
        ProgramState state = StateIn(folder);
        // Old values in the list and the record make the difference visible between a read that
        // was skipped and one that treated the file as missing and cleared them.
        state.CallCount = 1;
        state.CallList[1] = "OLD";
        state.PersonalDetails.MyCall = "OLD";
        LoadCallList(state);
        ReadPersonalDetails(state);
        QCOMPARE(state.CallCount, 0);
        QVERIFY(state.PersonalDetails == PersonalDetailsRecord{});
    }
};

// No application object is created, so these tests cannot rely on a running event loop. The
// QProcess above manages without one because waitForFinished blocks until the helper ends.
QTEST_APPLESS_MAIN(StoresTest)
#include "stores.moc"
