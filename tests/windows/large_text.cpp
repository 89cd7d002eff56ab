#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "controls/file_list_box.h"
#include "controls/sscommand.h"
#include "platform/file_dialog.h"
#include "tests/support/controls.h"
#include "tests/support/main_window.h"
#include "tests/support/msgbox_script.h"
#include "windows/message_room.h"
#include "windows/sigform.h"

// The clipboard items following the clipboard, and text from outside (the
// clipboard, a file, a signature) measured against what the message text holds.
namespace {
bool ClipboardItemsEnabled(const FrmMain& w) {
    const bool quote = Item(w, "pastemnu")->isEnabled();
    return quote == Item(w, "paste2mnu")->isEnabled() ? quote : !quote;
}

// The dialog of "Paste &From" answered with `chosen`.
struct DialogAnswer {
    explicit DialogAnswer(const QString& chosen) {
        SetFileDialogAnswerer([chosen](const OpenFileRequest&) { return chosen; });
    }
    ~DialogAnswer() { SetFileDialogAnswerer({}); }
};

// The process's peak resident memory in kB, from the last reset on.
long PeakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

// Fills the message text until `room` bytes are left.
void LeaveRoom(FrmMain& w, std::size_t room) {
    const std::size_t fill = MessageTextLimit - room;
    Text2Of(w)->setPlainText(QString(static_cast<qsizetype>(fill), QLatin1Char('x')));
    QCOMPARE(w.MessageRoom(), room);
}

// "&Add Sig File" clicked and `name` picked in the signature window.
void PickSignature(FrmMain& w, const QString& name) {
    QTest::mouseClick(w.findChild<SSCommand*>(QStringLiteral("Command3D2")), Qt::LeftButton);
    auto* s = w.findChild<Sigform*>();
    QVERIFY(s);
    auto* list = s->findChild<FileListBox*>(QStringLiteral("File1"));
    const int row = list->rowOfShownName(name);
    QVERIFY(row >= 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).center());
}
} // namespace

class LargeTextTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::clipboard()->clear(); }

    // Enabled exactly while the message text has the focus and the clipboard
    // holds text: a copy made while it has the focus counts at once, and one
    // made in another program counts when the window comes back.
    void clipboardItemsFollowTheClipboard() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        QVERIFY(!Item(w, "pastemnu")->isEnabled());
        Text2Of(w)->setFocus();
        QVERIFY(!Item(w, "pastemnu")->isEnabled());
        QApplication::clipboard()->setText(QStringLiteral("copied"));
        QVERIFY(Item(w, "pastemnu")->isEnabled());
        QVERIFY(Item(w, "paste2mnu")->isEnabled());
        QApplication::clipboard()->clear();
        QVERIFY(!Item(w, "pastemnu")->isEnabled());
        QVERIFY(!Item(w, "paste2mnu")->isEnabled());
        {
            // Another program's copy, announced to no one while the window was away.
            const QSignalBlocker quiet(QApplication::clipboard());
            QApplication::clipboard()->setText(QStringLiteral("from the browser"));
        }
        QVERIFY(!Item(w, "pastemnu")->isEnabled());
        QEvent activated(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &activated);
        QVERIFY(Item(w, "pastemnu")->isEnabled());
        QVERIFY(Item(w, "paste2mnu")->isEnabled());
        // Elsewhere in the window a change of the clipboard enables nothing.
        Text1Of(w)->setFocus();
        QVERIFY(!Item(w, "pastemnu")->isEnabled());
        QApplication::clipboard()->setText(QStringLiteral("again"));
        QVERIFY(!Item(w, "pastemnu")->isEnabled());
        QVERIFY(!ClipboardItemsEnabled(w));
    }

    // Text from the clipboard, by the menu or by the box's own keys, goes in
    // only while there is room for it; otherwise it is refused with the sizes.
    void clipboardBound_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("clipboard");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("said");
        const QString over = QStringLiteral(
            "The Text On The Clipboard Would Add 1002 Bytes To The Message Text, Which Holds At "
            "Most 1 MB And Has Room For 1000 Bytes More.\n\nNothing Has Been Pasted.");
        QTest::newRow("Paste, 90 MB")
            << "paste2mnu" << int(MessageTextLimit) << (90 << 20) << "PASTE"
            << "The Text On The Clipboard Would Add 90 MB To The "
               "Message Text, Which Holds At Most 1 MB.\n\nNothing "
               "Has Been Pasted.";
        QTest::newRow("Ctrl+V, one byte over the room")
            << "ctrl+v" << 1000 << 1001 << "PASTE" << over;
        QTest::newRow("Shift+Insert") << "shift+insert" << 1000 << 1001 << "PASTE" << over;
        QTest::newRow("Paste/Quote, 90 MB")
            << "pastemnu" << int(MessageTextLimit) << (90 << 20) << "PASTE/QUOTE"
            << "The Text On The Clipboard Would Add 90 MB To The Message Text, Which Holds At "
               "Most 1 MB.\n\nNothing Has Been Quoted.";
        // The heading and the markers count too.
        QTest::newRow("Paste/Quote, room for the text but not its quotation")
            << "pastemnu" << 1000 << 990 << "PASTE/QUOTE"
            << "The Quotation Of The Clipboard Would Add 1005 Bytes To The Message Text, Which "
               "Holds At Most 1 MB And Has Room For 1000 Bytes More.\n\nNothing Has Been Quoted.";
    }
    void clipboardBound() {
        QFETCH(QString, road);
        QFETCH(int, room);
        QFETCH(int, clipboard);
        QFETCH(QString, title);
        QFETCH(QString, said);
        MainWindowFixture f;
        FrmMain& w = f.start();
        LeaveRoom(w, static_cast<std::size_t>(room));
        const QString before = Text2Of(w)->toPlainText();
        QString copied(clipboard, QLatin1Char('y'));
        copied[clipboard - 1] = QLatin1Char('\n');
        QApplication::clipboard()->setText(copied);
        copied.clear();
        Text2Of(w)->setFocus();
        MsgBoxScript boxes;
        if (road == "ctrl+v")
            QTest::keyClick(Text2Of(w), Qt::Key_V, Qt::ControlModifier);
        else if (road == "shift+insert")
            QTest::keyClick(Text2Of(w), Qt::Key_Insert, Qt::ShiftModifier);
        else
            Item(w, road.toLatin1().constData())->trigger();
        QCOMPARE(boxes.asked().size(), 1);
        QCOMPARE(boxes.asked()[0].title, title);
        QCOMPARE(boxes.asked()[0].type, 16);
        QCOMPARE(boxes.asked()[0].text, said);
        QVERIFY(Text2Of(w)->toPlainText() == before);
    }

    // Within the room the same roads insert, in the 8-bit form, as one edit
    // that one undo takes back; long text is shaped as short text is.
    void withinTheBoundInOneStep_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("Paste") << "paste2mnu";
        QTest::newRow("Ctrl+V") << "ctrl+v";
        QTest::newRow("input method") << "input method";
    }
    void withinTheBoundInOneStep() {
        QFETCH(QString, road);
        MainWindowFixture f;
        FrmMain& w = f.start();
        QPlainTextEdit* text = Text2Of(w);
        text->setFocus();
        QTest::keyClicks(text, "Hi ");
        QString incoming;
        for (int i = 0; i < 40; ++i)
            incoming += QStringLiteral("line %1 \u2192 caf\u00e9 \u20ac\n").arg(i);
        const QString expected =
            QStringLiteral("Hi ") + QString(incoming).replace(QChar(0x2192), QLatin1Char('?'));
        if (road == "input method") {
            QInputMethodEvent commit;
            commit.setCommitString(incoming);
            QCoreApplication::sendEvent(text, &commit);
        } else {
            QApplication::clipboard()->setText(incoming);
            if (road == "ctrl+v")
                QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
            else
                Item(w, road.toLatin1().constData())->trigger();
        }
        QCOMPARE(text->toPlainText(), expected);
        QCOMPARE(text->textCursor().position(), expected.size());
        text->undo();
        QCOMPARE(text->toPlainText(), QStringLiteral("Hi "));
    }

    // A file over the bound, a named pipe or a device says why nothing came.
    void pasteFromSaysWhy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("over the bound")
            << "big.txt"
            << "The File big.txt Would Add 1.5 MB To The Message Text, Which Holds At Most 1 MB "
               "And Has Room For 1023 KB More.\n\nNothing Has Been Added.";
        QTest::newRow("named pipe") << "pipe.txt"
                                    << "The File pipe.txt Is A Named Pipe, Which Has No End To "
                                       "Read To, Not A File.\n\nNothing Has Been Added.";
        QTest::newRow("device") << "/dev/zero"
                                << "The File zero Is A Device, Not A File.\n\nNothing Has Been "
                                   "Added.";
    }
    void pasteFromSaysWhy() {
        QFETCH(QString, name);
        QFETCH(QString, said);
        MainWindowFixture f;
        f.folder.write("big.txt", QByteArray(3 << 19, 'b'));
        QVERIFY(mkfifo(QFile::encodeName(f.folder.file("pipe.txt")).constData(), 0600) == 0);
        DialogAnswer dialog(name.startsWith('/') ? name : f.folder.file(name));
        FrmMain& w = f.start();
        LeaveRoom(w, 1023 * 1024);
        const QString before = Text2Of(w)->toPlainText();
        MsgBoxScript boxes;
        Item(w, "pfrommnu")->trigger();
        QCOMPARE(boxes.asked().size(), 1);
        QCOMPARE(boxes.asked()[0].title, QStringLiteral("PASTE FROM"));
        QCOMPARE(boxes.asked()[0].text, said);
        QVERIFY(Text2Of(w)->toPlainText() == before);
    }

    // The placeholders' values are counted before anything is made: a small
    // file of long values is refused at once, and nothing near its size is
    // ever allocated. A signature file over the bound is refused by its size.
    void signatureBound_data() {
        QTest::addColumn<int>("qth");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QString>("said");
        QTest::newRow("1 KB $QTH 100,000 times")
            << 1024 << 100000
            << "The Signature big.sig Would Add 97.7 MB To The Message Text, Which Holds At "
               "Most 1 MB.\n\nNothing Has Been Added.";
        QTest::newRow("1 MB $QTH 10,000 times")
            << (1 << 20) << 10000
            << "The Signature big.sig Would Add 9.8 GB To The Message Text, Which Holds At Most "
               "1 MB.\n\nNothing Has Been Added.";
        QTest::newRow("file over the bound")
            << 1 << (3 << 17)
            << "The Signature big.sig Would Add 1.5 MB To The Message Text, Which Holds At Most 1 "
               "MB.\n\nNothing Has Been Added.";
    }
    void signatureBound() {
        QFETCH(int, qth);
        QFETCH(int, repeats);
        QFETCH(QString, said);
        MainWindowFixture f;
        QByteArray file;
        for (int i = 0; i < repeats; ++i)
            file += "$QTH";
        f.folder.write("big.sig", file);
        file.clear();
        FrmMain& w = f.start();
        f.state.PersonalDetails.Qth = std::string(static_cast<std::size_t>(qth), 'q');
        MsgBoxScript boxes;
        QVERIFY(ResetPeak());
        const long before = PeakKb();
        PickSignature(w, QStringLiteral("big.sig"));
        const long grown = PeakKb() - before;
        QCOMPARE(boxes.asked().size(), 1);
        QCOMPARE(boxes.asked()[0].title, QStringLiteral("ADD SIG FILE"));
        QCOMPARE(boxes.asked()[0].text, said);
        QVERIFY(Text2Of(w)->toPlainText().isEmpty());
        QVERIFY2(grown < 100 * 1024, qPrintable(QString::number(grown) + " kB more at the peak"));
        QTRY_VERIFY(!w.findChild<Sigform*>());
    }

    // One that fits the room left goes in whole.
    void signatureWithinTheRoom() {
        MainWindowFixture f;
        f.folder.write("small.sig", "$QTH\r\n");
        FrmMain& w = f.start();
        f.state.PersonalDetails.Qth = std::string(98, 'q');
        LeaveRoom(w, 100);
        MsgBoxScript boxes;
        PickSignature(w, QStringLiteral("small.sig"));
        QVERIFY(boxes.asked().isEmpty());
        QVERIFY(Text2Of(w)->toPlainText().endsWith(QString(98, QLatin1Char('q')) + '\n'));
        QCOMPARE(w.MessageRoom(), std::size_t(0));
    }
};

QTEST_MAIN(LargeTextTest)
#include "large_text.moc"
