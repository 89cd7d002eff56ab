#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>

#include "platform/file_list_box.h"
#include "platform/msgbox.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "tests/support/main_window.h"
#include "tests/support/msgbox_script.h"
#include "windows/sigform.h"

namespace {
// 9 March 2001 at 14:05:07.
const QDateTime Moment(QDate(2001, 3, 9), QTime(14, 5, 7));

const QByteArray Details = "$PROGRAM_VERSION = V1.20\r\n$1STNAME = Ann\r\n$2NDNAME = Lee\r\n"
                           "$MYCALL = Q0XYZ\r\n$QTH = Delft\r\n$QRA = JO22DA\r\n"
                           "$WAB = TQ12\r\n$BBS = Q0BBS\r\n";

QWidget* Focus() {
    return QApplication::focusWidget();
}

FileListBox* ListOf(Sigform* s) {
    return s->findChild<FileListBox*>(QStringLiteral("File1"));
}

// "&Add Sig File" clicked; the signature window that it opened, active.
Sigform* Open(FrmMain& w) {
    QTest::mouseClick(w.findChild<SSCommand*>(QStringLiteral("Command3D2")), Qt::LeftButton);
    auto* s = w.findChild<Sigform*>();
    // The window toolkit counts a window as active while its owner is, so wait
    // for the application's own active window.
    if (s && !QTest::qWaitFor([s] { return QApplication::activeWindow() == s; }))
        return nullptr;
    return s;
}

// A pick with the mouse, as the operator makes it.
void ClickEntry(Sigform* s, const QString& name) {
    FileListBox* list = ListOf(s);
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
}

// The main window's text as the message file takes it.
QString TextOf(FrmMain& w) {
    return Text2Of(w)->toPlainText();
}
} // namespace

class SigformTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void captionFrameAndControls() {
        MainWindowFixture f;
        for (const char* name : {"b.sig", "A.SIG", "c.Sig", "notes.txt", "old.sig.bak"})
            f.folder.write(name, "x\r\n");
        FrmMain& w = f.start();
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("Select Signature"));
        QVERIFY(!(s->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(s->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(s->minimumSize(), s->maximumSize());
        QCOMPARE(s->centralWidget()->size(), QSize(185, 226));
        QVERIFY(!s->windowIcon().isNull());
        QVERIFY(!s->isModal());
        const QRect screen = s->screen()->geometry();
        QVERIFY(qAbs(s->geometry().center().x() - screen.center().x()) <= 3);
        QVERIFY(qAbs(s->geometry().center().y() - screen.center().y()) <= 3);

        const QList<QAction*> items = s->menuBar()->actions();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->objectName(), QStringLiteral("exitmnu"));
        QCOMPARE(items[0]->text(), QStringLiteral("E&xit"));

        auto* panel = s->findChild<SSPanel*>(QStringLiteral("Panel3D1"));
        QVERIFY(panel);
        QCOMPARE(panel->caption(), QStringLiteral("Point And Click A Sig File"));
        QCOMPARE(panel->geometry(), QRect(0, 0, 185, 33));
        // The list lies under the panel's lower edge, directly on the window.
        FileListBox* list = ListOf(s);
        QCOMPARE(list->geometry(), QRect(0, 32, 185, 194));
        QCOMPARE(list->parentWidget(), panel->parentWidget());
        QVERIFY(list->font().bold());
        QCOMPARE(list->names(), (QStringList{"A.SIG", "b.sig", "c.Sig"}));
        // The list has the focus and nothing is picked yet.
        QTRY_COMPARE(Focus(), static_cast<QWidget*>(list));
        QVERIFY(TextOf(w).isEmpty());
        QVERIFY(s->isVisible());

        // The main window goes on working while the window is open; clicking
        // the button again brings the same window forward.
        Text2Of(w)->setFocus();
        QTest::keyClicks(Text2Of(w), "Hi");
        QCOMPARE(TextOf(w), QStringLiteral("Hi"));
        QCOMPARE(Open(w), s.data());
        QCOMPARE(w.findChildren<Sigform*>().size(), 1);
    }

    // The signature goes after the last character, wherever the caret is,
    // with no line break put in between, and the message text gets the focus.
    void appendsAtTheEndAndSaves() {
        MainWindowFixture f;
        f.folder.write("personal.txt", Details);
        f.folder.write("packet.ini", "[TERMINAL]\r\nTIME_ZONE=UTC\r\n");
        f.folder.write("demo.sig", "73 de $MYCALL\r\n\r\n$DD $MMM $YYYY $HH:$NN $TZ\r\n");
        FrmMain& w = f.start();
        Combo1Of(w)->setEditText(QStringLiteral("Q0ABC"));
        Text1Of(w)->setText(QStringLiteral("Hello"));
        Text2Of(w)->setPlainText(QStringLiteral("Dear Bob,\nsee you"));
        Text2Of(w)->moveCursor(QTextCursor::Start);
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        s->SetClock([] { return Moment; });
        ClickEntry(s, QStringLiteral("demo.sig"));
        QTRY_VERIFY(!s);
        QCOMPARE(TextOf(w),
                 QStringLiteral("Dear Bob,\nsee you73 de Q0XYZ\n\n09 Mar 2001 14:05 UTC\n"));
        QTRY_COMPARE(Focus(), static_cast<QWidget*>(Text2Of(w)));
        // The caret stays where it was.
        QCOMPARE(Text2Of(w)->textCursor().position(), 0);

        MsgBoxScript boxes;
        Label5Of(w)->setText(QStringLiteral("Q0ABC.MES"));
        QTest::mouseClick(w.findChild<SSCommand*>(QStringLiteral("Command3D1")), Qt::LeftButton);
        QCOMPARE(f.folder.read("TEXT/Q0ABC.MES"),
                 QByteArray("Hello\r\n\r\nDear Bob,\r\nsee you73 de Q0XYZ\r\n\r\n"
                            "09 Mar 2001 14:05 UTC\r\n\r\n"));
    }

    // Moving the selection with the keys picks as a click does.
    void insertion_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("appended");
        QTest::newRow("lines end with a break") << QByteArray("Best regards,\r\n$1stname\r\n")
                                                << QStringLiteral("Best regards,\nAnn\n");
        QTest::newRow("blank lines kept")
            << QByteArray("a\r\n\r\n\r\nb\r\n") << QStringLiteral("a\n\n\nb\n");
        QTest::newRow("unterminated last line")
            << QByteArray("73\r\n$mycall") << QStringLiteral("73\nQ0XYZ\n");
        QTest::newRow("empty file") << QByteArray("") << QString();
        QTest::newRow("only a line break") << QByteArray("\r\n") << QStringLiteral("\n");
        QTest::newRow("8-bit text") << QByteArray("Gr\xFC\xDF"
                                                  "e \x80\r\n")
                                    << QStringLiteral(u"Grüße €\n");
    }
    void insertion() {
        QFETCH(QByteArray, file);
        QFETCH(QString, appended);
        MainWindowFixture f;
        f.folder.write("personal.txt", Details);
        f.folder.write("only.sig", file);
        FrmMain& w = f.start();
        Text2Of(w)->setPlainText(QStringLiteral("text"));
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        QTest::keyClick(ListOf(s), Qt::Key_Down);
        QTRY_VERIFY(!s);
        QCOMPARE(TextOf(w), QStringLiteral("text") + appended);
        QTRY_COMPARE(Focus(), static_cast<QWidget*>(Text2Of(w)));
    }

    // Every date and time placeholder shows one reading of the clock, however
    // long the insertion takes.
    void clockReadOnce() {
        MainWindowFixture f;
        f.folder.write("t.sig", "$HH:$NN:$SS $SS $DD/$MM/$YY $dd $mmm $yyyy\r\n$ss\r\n");
        FrmMain& w = f.start();
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        // Each reading is one second later; the first is just before midnight.
        int readings = 0;
        s->SetClock([&readings] {
            return QDateTime(QDate(2001, 12, 31), QTime(23, 59, 59)).addSecs(readings++);
        });
        QTest::keyClick(ListOf(s), Qt::Key_Down);
        QTRY_VERIFY(!s);
        QCOMPARE(readings, 1);
        QCOMPARE(TextOf(w), QStringLiteral("23:59:59 59 31/12/01 31 Dec 2001\n59\n"));
    }

    // The month is the locale's abbreviated name cut to three characters; the
    // time zone is empty without packet.ini or its line.
    void monthAndTimeZone_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("packetIni");
        QTest::addColumn<QString>("appended");
        QTest::newRow("C, no packet.ini")
            << QLocale::c() << QByteArray() << QStringLiteral("Mar []\n");
        QTest::newRow("German, zone")
            << QLocale(QLocale::German, QLocale::Germany) << QByteArray("TIME_ZONE=CET\r\n")
            << QStringLiteral(u"Mär [CET]\n");
        QTest::newRow("no line") << QLocale::c() << QByteArray("[TERMINAL]\r\ntime_zone=CET\r\n")
                                 << QStringLiteral("Mar []\n");
    }
    void monthAndTimeZone() {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, packetIni);
        QFETCH(QString, appended);
        QLocale::setDefault(locale);
        MainWindowFixture f;
        f.folder.write("z.sig", "$MMM [$TZ]\r\n");
        if (!packetIni.isNull())
            f.folder.write("PACKET.INI", packetIni);
        FrmMain& w = f.start();
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        s->SetClock([] { return Moment; });
        QTest::keyClick(ListOf(s), Qt::Key_Down);
        QTRY_VERIFY(!s);
        QCOMPARE(TextOf(w), appended);
    }

    // A file gone since the list was filled appends nothing; the window closes
    // as for an empty file.
    void unreadableFileAppendsNothing() {
        MainWindowFixture f;
        f.folder.write("gone.sig", "73\r\n");
        FrmMain& w = f.start();
        Text2Of(w)->setPlainText(QStringLiteral("text"));
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        QVERIFY(QFile::remove(f.folder.file("gone.sig")));
        ClickEntry(s, QStringLiteral("gone.sig"));
        QTRY_VERIFY(!s);
        QCOMPARE(TextOf(w), QStringLiteral("text"));
        QTRY_COMPARE(Focus(), static_cast<QWidget*>(Text2Of(w)));
    }

    void escAndExitClose_data() {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc") << true;
        QTest::newRow("E&xit") << false;
    }
    void escAndExitClose() {
        QFETCH(bool, esc);
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("a.sig", "73\r\n");
        FrmMain& w = f.start();
        Text2Of(w)->setPlainText(QStringLiteral("text"));
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        if (esc)
            QTest::keyClick(ListOf(s), Qt::Key_Escape);
        else {
            QTest::keyClick(s, Qt::Key_X, Qt::AltModifier);
        }
        QTRY_VERIFY(!s);
        QCOMPARE(TextOf(w), QStringLiteral("text"));
        QTRY_COMPARE(Focus(), static_cast<QWidget*>(Text2Of(w)));
        // The main window is still there, and the key was never its own.
        QVERIFY(w.isVisible());
        QVERIFY(boxes.asked().isEmpty());
    }
};

QTEST_MAIN(SigformTest)
#include "sigform.moc"
