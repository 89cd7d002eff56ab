/*
 * Checks which file names are refused and for what fault. Each row of the device table goes
 * through IsDeviceName, IsPlainFileName and FileNameProblem, whose answers have to agree; a second
 * table settles which fault is reported when a name has several. The last test checks that the
 * device rule also reaches the names under which messages and scripts are saved.
 */
#include <QtTest>

#include "rules/file_name_rules.h"
#include "rules/message_file.h"
#include "rules/script_save.h"

class FileNameRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Names the terminal's own system keeps for devices, whatever the case and
    // the extension; names that only start or end like one are plain.
    void deviceNames_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("device");
        for (const char* device : {"CON", "PRN", "AUX", "NUL", "COM1", "COM9", "LPT1", "LPT9"})
            QTest::newRow(device) << QByteArray(device) << true;
        QTest::newRow("lower case") << QByteArray("con") << true;
        QTest::newRow("mixed case") << QByteArray("cOm3") << true;
        QTest::newRow("message name") << QByteArray("CON.MES") << true;
        // Only the part before the first dot counts: lpt2 here, but Q0 in the later row Q0.CON,
        // which is therefore plain.
        QTest::newRow("two extensions") << QByteArray("lpt2.a.b") << true;
        // Blanks at the end of that part are ignored, whereas a blank in front makes the name a
        // plain one.
        QTest::newRow("blank before the extension") << QByteArray("AUX .MES") << true;
        QTest::newRow("trailing dot") << QByteArray("NUL.") << true;
        // COM and LPT need exactly one digit from 1 to 9, so COM0, COM10 and LPT without a digit
        // are plain.
        QTest::newRow("COM0") << QByteArray("COM0") << false;
        QTest::newRow("COM10") << QByteArray("COM10") << false;
        QTest::newRow("LPT") << QByteArray("LPT") << false;
        QTest::newRow("longer") << QByteArray("CONS.MES") << false;
        QTest::newRow("prefix") << QByteArray("XCON") << false;
        QTest::newRow("blank in front") << QByteArray(" CON") << false;
        QTest::newRow("device later") << QByteArray("Q0.CON") << false;
        QTest::newRow("call") << QByteArray("Q0ABC.MES") << false;
    }
    void deviceNames() {
        QFETCH(QByteArray, name);
        QFETCH(bool, device);
        QCOMPARE(IsDeviceName(name.toStdString()), device);
        // This exact opposite holds because no name in the table has another fault; a row with a
        // slash would be neither a device nor plain.
        QCOMPARE(IsPlainFileName(name.toStdString()), !device);
        QCOMPARE(FileNameProblem(name.toStdString()).fault,
                 device ? NameFault::DeviceName : NameFault::None);
    }

    // The first fault is the one reported, with the byte at fault.
    void problems_data() {
        QTest::addColumn<QByteArray>("name");
        // The fault travels as an int, so NameFault needs no metatype declaration.
        QTest::addColumn<int>("fault");
        QTest::addColumn<char>("character");
        // A zero character means that the fault lies in the whole name, not in one byte.
        QTest::newRow("empty") << QByteArray("") << int(NameFault::Empty) << '\0';
        QTest::newRow("dotdot") << QByteArray("..") << int(NameFault::DotName) << '\0';
        QTest::newRow("tab") << QByteArray("CON\t") << int(NameFault::ControlCharacter) << '\t';
        // COM1 is a device name too, but the forbidden character is reported ahead of it.
        QTest::newRow("colon first")
            << QByteArray("COM1:") << int(NameFault::ForbiddenCharacter) << ':';
        // Both '/' and '?' are forbidden; the one that comes first in the name is reported.
        QTest::newRow("slash") << QByteArray("a/b?") << int(NameFault::ForbiddenCharacter) << '/';
    }
    void problems() {
        QFETCH(QByteArray, name);
        QFETCH(int, fault);
        QFETCH(char, character);
        const NameProblem problem = FileNameProblem(name.toStdString());
        QCOMPARE(int(problem.fault), fault);
        QCOMPARE(problem.character, character);
    }

    // Both saves refuse a device name.
    void savesRefuseDeviceNames() {
        QVERIFY(!IsSavableMessageName("PRN.MES"));
        QVERIFY(!IsSavableMessageName("COM1.X.MES"));
        // One more letter makes the name savable, so it is the device part and not the extension
        // that is refused above.
        QVERIFY(IsSavableMessageName("PRNX.MES"));
        // The whole message is compared, with the call sign quoted in the case it was given, so
        // any rewording has to be repeated here.
        QCOMPARE(ScriptNameProblem("lpt1"),
                 std::string("The Script File Was Not Saved. The Call Sign \"lpt1\" Is A Device "
                             "Name (CON, PRN, AUX, NUL, COM1 To COM9 And LPT1 To LPT9), Which The "
                             "Terminal Cannot Open As A File."));
    }
};

QTEST_APPLESS_MAIN(FileNameRulesTest)
#include "file_name_rules.moc"
