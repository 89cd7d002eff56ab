#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>

#include "controls/file_list_box.h"
#include "controls/sscommand.h"
#include "controls/sspanel.h"
#include "platform/msgbox.h"
#include "tests/support/controls.h"
#include "tests/support/main_window.h"
#include "tests/support/msgbox_script.h"
#include "tests/support/readout.h"
#include "windows/sigform.h"

namespace {
// 9 March 2001 at 14:05:07.
const QDateTime Moment(QDate(2001, 3, 9), QTime(14, 5, 7));

const QByteArray Details = "$PROGRAM_VERSION = V1.20\r\n$1STNAME = Ann\r\n$2NDNAME = Lee\r\n"
                           "$MYCALL = Q0XYZ\r\n$QTH = Delft\r\n$QRA = JO22DA\r\n"
                           "$WAB = TQ12\r\n$BBS = Q0BBS\r\n";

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
void ClickEntry(Sigform* s, const QString& name, Qt::MouseButton button = Qt::LeftButton) {
    FileListBox* list = ListOf(s);
    const int row = list->rowOfShownName(name);
    QVERIFY2(row >= 0, qPrintable(name));
    QTest::mouseClick(list->viewport(), button, {}, list->rowRect(row).center());
}

// A mouse event as the window system hands it to a window, at a place on the
// screen and at a time of its own clock.
void SendMouse(QWindow* window, QEvent::Type type, QPoint global, quint64 timestamp) {
    const QPointF local = window->mapFromGlobal(QPointF(global));
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, local, local, QPointF(global), Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(window, &event);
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
        // The program's icon, as the main window carries it.
        for (const int size : {16, 32, 48}) {
            const QImage icon = w.windowIcon().pixmap(QSize(size, size)).toImage();
            QVERIFY(!icon.isNull());
            QCOMPARE(s->windowIcon().pixmap(QSize(size, size)).toImage(), icon);
        }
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
        QCOMPARE(ShownNames(*list), (QStringList{"A.SIG", "b.sig", "c.Sig"}));
        // The list has the focus, its first file highlighted; nothing is picked yet.
        QTRY_COMPARE(Focus(), static_cast<QWidget*>(list));
        QCOMPARE(list->highlightedRow(), 0);
        QVERIFY(list->selectionModel()->isRowSelected(0));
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

    // Enter picks the highlighted file.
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
        QTest::keyClick(ListOf(s), Qt::Key_Return);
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
        QTest::keyClick(ListOf(s), Qt::Key_Return);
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
        QTest::keyClick(ListOf(s), Qt::Key_Return);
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

    // The keys that move through the list move the highlight and insert
    // nothing; Enter or Space inserts the highlighted file.
    void keys_data() {
        QTest::addColumn<QList<Qt::Key>>("moves");
        QTest::addColumn<Qt::Key>("pick");
        QTest::addColumn<QString>("appended");
        using Keys = QList<Qt::Key>;
        QTest::newRow("Enter at once") << Keys{} << Qt::Key_Return << "a\n";
        QTest::newRow("Space at once") << Keys{} << Qt::Key_Space << "a\n";
        QTest::newRow("Down") << Keys{Qt::Key_Down} << Qt::Key_Return << "b\n";
        QTest::newRow("End, keypad Enter") << Keys{Qt::Key_End} << Qt::Key_Enter << "c\n";
        QTest::newRow("End, Up") << Keys{Qt::Key_End, Qt::Key_Up} << Qt::Key_Return << "b\n";
        QTest::newRow("End, Home") << Keys{Qt::Key_End, Qt::Key_Home} << Qt::Key_Return << "a\n";
        QTest::newRow("Page Down") << Keys{Qt::Key_PageDown} << Qt::Key_Return << "c\n";
        QTest::newRow("typed letter") << Keys{Qt::Key_S} << Qt::Key_Return << "c\n";
    }
    void keys() {
        QFETCH(QList<Qt::Key>, moves);
        QFETCH(Qt::Key, pick);
        QFETCH(QString, appended);
        MainWindowFixture f;
        f.folder.write("a.sig", "a\r\n");
        f.folder.write("b.sig", "b\r\n");
        f.folder.write("standard.sig", "c\r\n");
        FrmMain& w = f.start();
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        for (const Qt::Key key : moves)
            QTest::keyClick(ListOf(s), key);
        QVERIFY(s && s->isVisible());
        QVERIFY(TextOf(w).isEmpty());
        QTest::keyClick(ListOf(s), pick);
        QTRY_VERIFY(!s);
        QCOMPARE(TextOf(w), appended);
    }

    // The highlighted row carries a dotted focus mark while the list has the
    // focus, however the focus came to it.
    void focusMarkShown() {
        MainWindowFixture f;
        f.folder.write("a.sig", "a\r\n");
        f.folder.write("b.sig", "b\r\n");
        FrmMain& w = f.start();
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        FileListBox* list = ListOf(s);
        QTRY_COMPARE(Focus(), static_cast<QWidget*>(list));
        const auto dotsOnTopEdge = [list](int row) {
            const QImage shot = list->viewport()->grab().toImage();
            const QRect rect = list->rowRect(row);
            int changes = 0;
            for (int x = rect.left() + 2; x < rect.right() - 2; ++x)
                changes += shot.pixel(x, rect.top()) != shot.pixel(x + 1, rect.top());
            return changes;
        };
        const int width = list->rowRect(0).width();
        QVERIFY2(dotsOnTopEdge(0) > width / 2, QByteArray::number(dotsOnTopEdge(0)));
        QCOMPARE(dotsOnTopEdge(1), 0);
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(dotsOnTopEdge(1) > width / 2);
        QCOMPARE(dotsOnTopEdge(0), 0);
    }

    // Only the left button picks; a click on the blank space below the files
    // picks nothing.
    void onlyTheLeftButtonPicks() {
        MainWindowFixture f;
        f.folder.write("a.sig", "a\r\n");
        f.folder.write("b.sig", "b\r\n");
        FrmMain& w = f.start();
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        ClickEntry(s, QStringLiteral("b.sig"), Qt::RightButton);
        ClickEntry(s, QStringLiteral("b.sig"), Qt::MiddleButton);
        FileListBox* list = ListOf(s);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(10, list->viewport()->height() - 3));
        QVERIFY(s && s->isVisible());
        QVERIFY(TextOf(w).isEmpty());
        QCOMPARE(list->highlightedRow(), 0);
        ClickEntry(s, QStringLiteral("b.sig"));
        QTRY_VERIFY(!s);
        QCOMPARE(TextOf(w), QStringLiteral("b\n"));
    }

    // With no signature files a click on the list, or Enter, picks nothing
    // and closes the window.
    void emptyListCloses_data() {
        QTest::addColumn<bool>("click");
        QTest::newRow("click") << true;
        QTest::newRow("Enter") << false;
    }
    void emptyListCloses() {
        QFETCH(bool, click);
        MainWindowFixture f;
        FrmMain& w = f.start();
        Text2Of(w)->setPlainText(QStringLiteral("text"));
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        QCOMPARE(ListOf(s)->count(), 0);
        if (click)
            QTest::mouseClick(ListOf(s)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        else
            QTest::keyClick(ListOf(s), Qt::Key_Return);
        QTRY_VERIFY(!s);
        QCOMPARE(TextOf(w), QStringLiteral("text"));
        QTRY_COMPARE(Focus(), static_cast<QWidget*>(Text2Of(w)));
    }

    // A double-click on a signature: the first click picks and the window
    // closes; the rest of the click, landing on the message text beneath,
    // selects nothing there, so the next key typed replaces nothing.
    void doubleClickEndsWithThePick() {
        MainWindowFixture f;
        f.folder.write("a.sig", "73\r\n");
        FrmMain& w = f.start();
        QString words;
        for (int line = 0; line < 30; ++line)
            words += QStringLiteral("word word word word word word word word word word\n");
        Text2Of(w)->setPlainText(words);
        QPointer<Sigform> s = Open(w);
        QVERIFY(s);
        FileListBox* list = ListOf(s);
        const QPoint at = list->viewport()->mapToGlobal(list->rowRect(0).center());
        QWindow* main = w.windowHandle();
        QCOMPARE(w.childAt(w.mapFromGlobal(at)), Text2Of(w)->viewport());
        const quint64 t = 1000000;
        SendMouse(s->windowHandle(), QEvent::MouseButtonPress, at, t);
        QTRY_VERIFY(!s || !s->isVisible());
        SendMouse(main, QEvent::MouseButtonRelease, at, t + 60);
        SendMouse(main, QEvent::MouseButtonPress, at, t + 150);
        SendMouse(main, QEvent::MouseButtonDblClick, at, t + 150);
        SendMouse(main, QEvent::MouseButtonRelease, at, t + 210);
        QTRY_VERIFY(!s);
        QCOMPARE(TextOf(w), words + QStringLiteral("73\n"));
        QVERIFY2(!Text2Of(w)->textCursor().hasSelection(),
                 qPrintable(Text2Of(w)->textCursor().selectedText()));

        // A click of its own, later, reaches the text as always.
        SendMouse(main, QEvent::MouseButtonPress, at, t + 2000);
        SendMouse(main, QEvent::MouseButtonDblClick, at, t + 2000);
        SendMouse(main, QEvent::MouseButtonRelease, at, t + 2060);
        QCOMPARE(Text2Of(w)->textCursor().selectedText(), QStringLiteral("word"));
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
