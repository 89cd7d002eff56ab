#include <QtTest>

#include "store/stores.h"
#include "tests/support/program_folder.h"

class StoresTest : public QObject {
    Q_OBJECT
private:
    static ProgramState StateIn(const TestProgramFolder& folder) {
        ProgramState state;
        state.ProgramFolder = folder.path();
        return state;
    }
    static QByteArray Settings(const QByteArray& size) {
        return "This is the INI file for BRAMTOve.\r\n"
               "It is best left alone unless you know what you are doing.\r\n"
               "All changes are best made from within BRAMTOve.\r\n"
               "----------------------------------------------\r\n"
               "[FONT]\r\nFONTSIZE=" +
               size + "\r\n***EOF\r\n";
    }

private slots:
    void readSettingsAlwaysRewrites_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("size");
        QTest::newRow("missing") << false << QByteArray() << QByteArray("9");
        QTest::newRow("valid, lf only")
            << true << QByteArray("x\nFONTSIZE=17\n***EOF\nlost\n") << QByteArray("17");
        QTest::newRow("no end marker") << true << QByteArray("FONTSIZE=17\r\n") << QByteArray("9");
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
        QCOMPARE(folder.read("bramtove.ini"), Settings(size));
    }

    void settingsFileAlreadyRightIsNotWrittenAgain() {
        TestProgramFolder folder;
        folder.write("bramtove.ini", Settings("12"));
        QFile file(folder.file("bramtove.ini"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        file.close();
        ProgramState state = StateIn(folder);
        ReadSettings(state);
        QCOMPARE(QFileInfo(folder.file("bramtove.ini")).lastModified(), old);
        QCOMPARE(folder.read("bramtove.ini"), Settings("12"));
    }

    void settingsFileFoundIgnoringCase() {
        TestProgramFolder folder;
        folder.write("BRAMTOVE.INI", "FONTSIZE=12\r\n***EOF\r\n");
        ProgramState state = StateIn(folder);
        ReadSettings(state);
        QCOMPARE(state.FontSizeSetting, std::string("12"));
        QCOMPARE(folder.read("BRAMTOVE.INI"), Settings("12"));
        QVERIFY(!QFile::exists(folder.file("bramtove.ini")));
    }

    void callListKeepsEverythingOverSave() {
        TestProgramFolder folder;
        QByteArray file = "Q0B\r\n\r\nQ0A\n";
        for (int i = 3; i <= 2100; ++i)
            file += "C" + QByteArray::number(i) + "\r\n";
        folder.write("bramtove.dat", file);
        ProgramState state = StateIn(folder);
        LoadCallList(state);
        QCOMPARE(state.CallCount, 2000);
        QCOMPARE(state.CallList[1], std::string("Q0B"));
        QCOMPARE(state.CallList[2], std::string("Q0A"));
        QCOMPARE(state.CallList[2000], std::string("C2000"));
        QVERIFY(SaveCallList(state).ok);
        QByteArray expected = file;
        expected.replace("\r\n\r\n", "\r\n").replace("Q0A\n", "Q0A\r\n");
        QCOMPARE(folder.read("bramtove.dat"), expected);
    }

    void callListMissingFileEmptiesSlots() {
        TestProgramFolder folder;
        ProgramState state = StateIn(folder);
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
        QVERIFY(QDir(folder.path()).mkdir("bramtove.dat"));
        ProgramState state = StateIn(folder);
        state.CallList[1] = "Q0A";
        state.CallCount = 1;
        const WriteResult saved = SaveCallList(state);
        QVERIFY(!saved.ok);
        QVERIFY(!saved.error.isEmpty());
        QVERIFY(QFileInfo(folder.file("bramtove.dat")).isDir());
    }

    void personalDetailsReadNeverWritten() {
        TestProgramFolder folder;
        ProgramState state = StateIn(folder);
        state.PersonalDetails.MyCall = "OLD";
        ReadPersonalDetails(state);
        QVERIFY(state.PersonalDetails == PersonalDetailsRecord{});
        QVERIFY(!QFile::exists(folder.file("personal.txt")));
        folder.write("Personal.TXT", "$MYCALL = Q0XYZ\r\n");
        ReadPersonalDetails(state);
        QCOMPARE(state.PersonalDetails.MyCall, std::string("Q0XYZ"));
    }
};

QTEST_APPLESS_MAIN(StoresTest)
#include "stores.moc"
