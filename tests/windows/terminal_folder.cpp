/*
 * Exercises TerminalFolder against real folders on disk, checking the paths it hands back and what
 * its saves and removals leave behind. Each test starts from a fresh TestProgramFolder, which
 * already holds TEXT and SCRIPTS, reshapes it, and then asks a TerminalFolder built on the same
 * path. Reshaping comes before writing, because LowerCaseFolders deletes the two folders with
 * their contents. Where a second spelling could slip in, the tests compare a whole listing, so one
 * extra entry fails them.
 */
#include <QtTest>

#include <QDir>

#include "store/terminal_folder.h"
#include "tests/support/program_folder.h"

namespace {
// Every entry of a folder, in byte order.
QStringList Entries(const QString& folder) {
    // Hidden entries count too, so a leftover temporary file would show up in a comparison.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    // QDir's default order ignores case; this sort puts capitals before small letters and so gives
    // one fixed order to compare with.
    names.sort();
    return names;
}

// The bytes read, or a text no file holds when nothing was read.
QByteArray Bytes(const std::optional<std::string>& read) {
    return read ? QByteArray::fromStdString(*read) : QByteArray("(nothing read)");
}

// The terminal's TEXT and SCRIPTS folders as another system left them: in lower case.
void LowerCaseFolders(const TestProgramFolder& folder) {
    // Removal must come first: otherwise both spellings would stand side by side, or mkdir would
    // fail where the file system ignores case. A failing QVERIFY returns from this helper only;
    // the calling test is marked failed but runs on.
    for (const char* name : {"TEXT", "SCRIPTS"}) {
        QVERIFY(QDir(folder.file(QString::fromLatin1(name))).removeRecursively());
        QVERIFY(QDir(folder.path()).mkdir(QString::fromLatin1(name).toLower()));
    }
}
} // namespace

// The terminal folder finds each of its files by the name the folder holds it
// under, whatever its case, so that a folder copied from another system is
// read and replaced in place rather than given a second file beside the first.
class TerminalFolderTest : public QObject {
    Q_OBJECT
private slots:
    void eachFileFoundIgnoringCase_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("onDisk");
        // Mixed case on purpose: trying just the all-lower and all-upper spellings would miss this
        // file.
        QTest::newRow("settings") << "settings"
                                  << "Bramtove.INI";
        QTest::newRow("call list") << "call list"
                                   << "BRAMTOVE.DAT";
        QTest::newRow("personal details") << "personal details"
                                          << "Personal.Txt";
        QTest::newRow("font") << "font"
                              << "TARNVEK.FON";
        QTest::newRow("waiting messages") << "waiting messages"
                                          << "text";
        QTest::newRow("the files it does not hold yet") << "settings"
                                                        << "";
    }
    void eachFileFoundIgnoringCase() {
        QFETCH(QString, file);
        QFETCH(QString, onDisk);
        TestProgramFolder folder;
        // This row looks for a folder, not a file, so nothing is written for it.
        if (file == "waiting messages")
            LowerCaseFolders(folder);
        else if (!onDisk.isEmpty())
            folder.write(onDisk, "x\r\n");
        const TerminalFolder terminal(folder.path());
        // The last branch takes any unlisted value, so a new kind of file needs its own branch
        // here as well as its row.
        const QString found = file == "settings"           ? terminal.SettingsFile()
                              : file == "call list"        ? terminal.CallListFile()
                              : file == "personal details" ? terminal.PersonalDetailsFile()
                              : file == "font"             ? terminal.FontFile()
                                                           : terminal.WaitingMessages().folder;
        // A file not there yet is made under the program's own spelling.
        QCOMPARE(found, folder.file(onDisk.isEmpty() ? QStringLiteral("bramtove.ini") : onDisk));
    }

    void messagesKeptInALowerCaseFolder() {
        TestProgramFolder folder;
        LowerCaseFolders(folder);
        folder.write("text/q0abc.mes", "old\r\n");
        const TerminalFolder terminal(folder.path());
        QVERIFY(terminal.HasMessageFor(QStringLiteral("Q0ABC")));
        QVERIFY(!terminal.HasMessageFor(QStringLiteral("Q0XYZ")));
        // The name is given in capitals while the disk holds q0abc.mes; the listing below would
        // show two entries if the save went by the given spelling.
        QVERIFY(terminal.SaveMessage(QStringLiteral("Q0ABC.MES"), "new\r\n").ok);
        QCOMPARE(Entries(folder.file("text")), QStringList{"q0abc.mes"});
        QCOMPARE(Bytes(terminal.ReadMessage("q0abc.mes", 100).bytes), QByteArray("new\r\n"));
        QVERIFY(terminal.RemoveMessage("q0abc.mes").ok);
        QVERIFY(Entries(folder.file("text")).isEmpty());
        // Neither the save nor the removal may bring back a TEXT folder in capitals.
        QCOMPARE(Entries(folder.path()), (QStringList{"scripts", "text"}));
    }

    void messageRefusedWithoutItsFolder() {
        TestProgramFolder folder;
        QVERIFY(QDir(folder.file("TEXT")).removeRecursively());
        const WriteResult written =
            TerminalFolder(folder.path()).SaveMessage(QStringLiteral("Q0ABC.MES"), "x\r\n");
        QVERIFY(!written.ok);
        // With no folder on disk to match, the message names it in capitals.
        QCOMPARE(written.error, QStringLiteral("The Folder ") +
                                    QDir::toNativeSeparators(folder.file("TEXT")) +
                                    QStringLiteral(" Does Not Exist."));
        // The refused save must not create the folder it lacked.
        QCOMPARE(Entries(folder.path()), QStringList{"SCRIPTS"});
    }

    void scriptSavedInALowerCaseFolder() {
        TestProgramFolder folder;
        LowerCaseFolders(folder);
        folder.write("scripts/q0abc.txt", "old\r\n");
        const TerminalFolder terminal(folder.path());
        QVERIFY(terminal.HasScriptsFolder());
        const TerminalFolder::ScriptSaved saved = terminal.SaveScript("Q0ABC", "new\r\n");
        QVERIFY(saved.written.ok);
        // The script was named Q0ABC, without an extension; the path returned carries the spelling
        // and extension found on disk.
        QCOMPARE(saved.path, folder.file("scripts/q0abc.txt"));
        QCOMPARE(folder.read("scripts/q0abc.txt"), QByteArray("new\r\n"));
        QCOMPARE(Entries(folder.file("scripts")), QStringList{"q0abc.txt"});
        // The same object must notice the folder going, so an answer remembered from the earlier
        // call would fail here.
        QVERIFY(QDir(folder.file("scripts")).removeRecursively());
        QVERIFY(!terminal.HasScriptsFolder());
    }

    void timeZoneFromPacketIni_data() {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("zone");
        QTest::newRow("as the terminal names it")
            << "packet.ini" << QByteArray("TIME_ZONE=UTC\r\n") << "UTC";
        QTest::newRow("in upper case") << "PACKET.INI" << QByteArray("TIME_ZONE=GMT\r\n") << "GMT";
        QTest::newRow("missing") << "" << QByteArray() << "";
    }
    void timeZoneFromPacketIni() {
        QFETCH(QString, onDisk);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, zone);
        TestProgramFolder folder;
        // An empty name means no file at all, not an empty one; the zone then reads as empty text.
        if (!onDisk.isEmpty())
            folder.write(onDisk, bytes);
        // Only the value comes back: "TIME_ZONE=UTC\r\n" gives "UTC", without the key or the line
        // end.
        QCOMPARE(QString::fromStdString(TerminalFolder(folder.path()).TimeZoneText()), zone);
    }

    void signaturesBesideTheTerminalFiles() {
        TestProgramFolder folder;
        folder.write("Home.SIG", "73\r\n");
        const TerminalFolder terminal(folder.path());
        QCOMPARE(terminal.Signatures().folder, folder.path());
        QCOMPARE(terminal.Signatures().pattern, QStringLiteral("*.sig"));
        QCOMPARE(Bytes(terminal.ReadSignature("Home.SIG", 100)), QByteArray("73\r\n"));
        // A missing signature gives no value, which differs from an empty signature.
        QVERIFY(!terminal.ReadSignature("Gone.sig", 100));
    }
};

QTEST_MAIN(TerminalFolderTest)
#include "terminal_folder.moc"
