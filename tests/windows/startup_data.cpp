/*
 * Starts the main window on a prepared program folder and checks how the settings, the call list
 * and the personal details come out, in the program state, in the window's controls and on disk.
 * Files that a test needs must be written before f.start(), since that call reads them. The
 * MsgBoxScript stands ahead of the fixture so that it is in place during start-up, and each test
 * expects that no message box was asked for.
 */
#include <QtTest>

#include <QComboBox>
#include <QFile>
#include <QLabel>

#include "tests/support/main_window.h"
#include "tests/support/msgbox_script.h"
#include "tests/support/settings_file.h"

class StartupDataTest : public QObject {
    Q_OBJECT
private slots:
    void missingFiles() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        FrmMain& w = f.start();
        QVERIFY(boxes.asked().isEmpty());
        QCOMPARE(f.state.FontSizeSetting, std::string("9"));
        QCOMPARE(f.folder.read("bramtove.ini"), SettingsFile("9"));
        QCOMPARE(f.state.CallCount, 0);
        QCOMPARE(Combo1Of(w)->count(), 0);
        QVERIFY(f.state.PersonalDetails == PersonalDetailsRecord{});
        // The list and the personal details are only read at start-up.
        QVERIFY(!QFile::exists(f.folder.file("bramtove.dat")));
        QVERIFY(!QFile::exists(f.folder.file("personal.txt")));
    }

    void brokenFiles() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        // The size line is there but the ***EOF line is not, so 17 is dropped for the default 9
        // and the file is written anew.
        f.folder.write("bramtove.ini", "[FONT]\nFONTSIZE=17\n");
        QByteArray list = "Q0B\r\n\r\nq0a\r\n";
        // The blank line takes no slot: Q0B is entry 1, q0a entry 2 and C3 entry 3, so C2000 fills
        // the last of the 2000 slots and C2001 is the first one left out.
        for (int i = 3; i <= 2100; ++i)
            list += "C" + QByteArray::number(i) + "\r\n";
        f.folder.write("bramtove.dat", list);
        f.folder.write("personal.txt", "$MYCALL =\r\n$QTH = Hilltop\r\n");
        FrmMain& w = f.start();
        QVERIFY(boxes.asked().isEmpty());
        QCOMPARE(f.state.FontSizeSetting, std::string("9"));
        QCOMPARE(f.folder.read("bramtove.ini"), SettingsFile("9"));
        QCOMPARE(f.state.CallCount, 2000);
        QCOMPARE(Combo1Of(w)->count(), 2000);
        // The box is sorted as text, not by number or file order, so C10 comes ahead of C100 and
        // C3.
        QCOMPARE(Combo1Of(w)->itemText(0), QStringLiteral("C10"));
        QVERIFY(Combo1Of(w)->findText(QStringLiteral("q0a")) >= 0);
        QVERIFY(Combo1Of(w)->findText(QStringLiteral("C2001")) < 0);
        QCOMPARE(f.state.PersonalDetails.Qth, std::string("Hilltop"));
        QVERIFY(f.state.PersonalDetails.MyCall.empty());
        // Reading changes nothing in the list file.
        QCOMPARE(f.folder.read("bramtove.dat"), list);
    }

    void validFiles() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("bramtove.ini", SettingsFile("12"));
        f.folder.write("bramtove.dat", "q0zed\r\nQ0ABC\r\nq0\xE4rm\r\n");
        f.folder.write("personal.txt", "$MYCALL = Q0ME\r\n$1STNAME = J\xF6rg\r\n");
        FrmMain& w = f.start();
        QVERIFY(boxes.asked().isEmpty());
        QCOMPARE(f.state.FontSizeSetting, std::string("12"));
        QCOMPARE(f.state.CallCount, 3);
        // Sorting ignores case, which puts Q0ABC before q0zed, and the accented letter comes after
        // z. The box shows decoded text, while the state keeps the file's single 8-bit bytes, as
        // the first name below shows.
        QCOMPARE(ItemsOf(Combo1Of(w)),
                 (QStringList{"Q0ABC", "q0zed", QString::fromUtf8("q0\u00e4rm")}));
        QCOMPARE(f.state.PersonalDetails.MyCall, std::string("Q0ME"));
        QCOMPARE(f.state.PersonalDetails.FirstName, std::string("J\xF6rg"));
        // The window opens with nothing composed and the focus in the call box.
        QVERIFY(Combo1Of(w)->currentText().isEmpty());
        QVERIFY(Label5Of(w)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Combo1Of(w)));
    }
};

QTEST_MAIN(StartupDataTest)
#include "startup_data.moc"
