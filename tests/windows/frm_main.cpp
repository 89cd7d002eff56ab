/*
 * Checks the main window as the user meets it: its frame, menu, controls, colours and fonts, what
 * is loaded before and after the first frame, the tab order, and the ways to close it. The tests
 * run on a MainWindowFixture, whose folder must be filled before start(), because the window reads
 * its files from there while starting. Most then look up controls by object name and compare their
 * properties, or send keys and see what changed. Message boxes are answered from a MsgBoxScript,
 * which also records what was asked.
 */
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>

#include "controls/file_list_box.h"
#include "controls/sscommand.h"
#include "platform/msgbox.h"
#include "tests/support/controls.h"
#include "tests/support/main_window.h"
#include "tests/support/msgbox_script.h"
#include "tests/support/tiny_fon.h"

namespace {
// Expected colours: the labels and the edit and delete buttons are red, as is the button of the
// text size in use, and the other buttons are blue.
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

// The terminal font beside the program, so the size buttons stay.
void GiveTerminalFont(const TestProgramFolder& folder) {
    // Six sizes are given, as many as there are size buttons, Command3D3 to Command3D8. Call this
    // before start().
    folder.write("tarnvek.fon",
                 QByteArray::fromStdString(TinyFon({10, 12, 14, 16, 22, 27}, "TarnVek")));
}
} // namespace

// A test builds its own fixture, so no window, file or stored setting is handed from one slot to
// the next.
class FrmMainTest : public QObject {
    Q_OBJECT
private slots:
    void captionFrameAndClientArea() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        QCOMPARE(w.windowTitle(), QStringLiteral("BRAMTOve - Script Message Writer For Tarnvek."));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // The size is that of the area below the menu bar, so it does not depend on the height of
        // the bar or the frame.
        QCOMPARE(w.centralWidget()->size(), QSize(569, 422));
        QVERIFY(!w.menuBar()->isNativeMenuBar());
        // The task bar gets each size drawn as it is, never a small one scaled up.
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QCOMPARE(w.windowIcon().pixmap(QSize(size, size)).size(), QSize(size, size));
    }

    // On a 1920 by 1080 screen at the origin QRect gives the centre as 959, 539, so the window's
    // centre may lie from 956 to 962 across and from 536 to 542 down.
    void centredOnScreen() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        const QRect screen = w.screen()->geometry();
        // The frame is only known once the window is shown, so allow for it.
        QVERIFY(qAbs(w.geometry().center().x() - screen.center().x()) <= 3);
        QVERIFY(qAbs(w.geometry().center().y() - screen.center().y()) <= 3);
    }

    void menuItemsAndAccessKeys() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        const QList<QAction*> items = w.menuBar()->actions();
        // Names, captions and keys are parallel lists in menu order. The enabled check below goes
        // by the prefix "paste", which fits pastemnu and paste2mnu but not pfrommnu, so Paste From
        // must be enabled from the start.
        const QStringList names{"exitmnu",   "aboutmnu", "callsmnu", "pastemnu",
                                "paste2mnu", "pfrommnu", "wizmnu"};
        // The captions are compared exactly, including the space that ends "Paste/&Quote ".
        const QStringList captions{"E&xit",  "A&bout",      "Add/Remove &Call", "Paste/&Quote ",
                                   "&Paste", "Paste &From", "Script Wi&zard"};
        const QString keys = QStringLiteral("XBCQPFZ");
        QCOMPARE(items.size(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(items[i]->objectName(), names[i]);
            QCOMPARE(items[i]->text(), captions[i]);
            // An item without a submenu acts as a command directly on the bar.
            QVERIFY(!items[i]->menu());
            // The two clipboard items wait for the message text's focus.
            QCOMPARE(items[i]->isEnabled(), !names[i].startsWith("paste"));
            // The letter after the ampersand must give the expected chord: "E&xit" gives Alt+X,
            // and "Script Wi&zard" gives Alt+Z.
            QCOMPARE(QKeySequence::mnemonic(items[i]->text()),
                     QKeySequence(Qt::ALT | Qt::Key(keys[i].unicode())));
        }
    }

    void controlsCaptionsAndColours() {
        MainWindowFixture f;
        // Without the font the size buttons would not be there to check.
        GiveTerminalFont(f.folder);
        FrmMain& w = f.start();
        struct Button {
            const char* name;
            const char* caption;
            QColor colour;
        };
        const Button buttons[] = {
            {"Command3D1", "&Save Message", kBlue},
            {"Command3D2", "&Add Sig File", kBlue},
            {"Command3D9", "&Edit A Message", kRed},
            {"Command3D10", "&Delete A Message", kRed},
            // The stored size, 9 when none is stored, marks its button.
            {"Command3D3", "8 Point Text", kBlue},
            {"Command3D4", "9 Point Text", kRed},
            {"Command3D5", "11 Point Text", kBlue},
            {"Command3D6", "12 Point Text", kBlue},
            {"Command3D7", "17 Point Text", kBlue},
            {"Command3D8", "20 Point Text", kBlue},
        };
        for (const Button& b : buttons) {
            auto* button = Find<SSCommand>(w, b.name);
            QCOMPARE(button->text(), QString::fromLatin1(b.caption));
            QCOMPARE(button->foreColor(), b.colour);
            QVERIFY(button->isVisible());
            // Every caption fits its button.
            const int advance =
                button->fontMetrics().horizontalAdvance(QString(b.caption).remove('&'));
            // The width is measured without the ampersand, which is not drawn, and 4 pixels are
            // kept free for the button's edges. The name is passed on so that a failure tells
            // which button it was.
            QVERIFY2(advance <= button->width() - 4, b.name);
        }
        struct Label {
            const char* name;
            const char* caption;
            Qt::Alignment align;
        };
        const Label labels[] = {{"Label1", "Enter Message Subject:", Qt::AlignLeft},
                                {"Label2", "Message Text", Qt::AlignHCenter},
                                {"Label3", "Message Name Will Be:", Qt::AlignRight},
                                {"Label4", "Select Call:", Qt::AlignHCenter}};
        for (const Label& l : labels) {
            auto* label = Find<QLabel>(w, l.name);
            QCOMPARE(label->text(), QString::fromLatin1(l.caption));
            QCOMPARE(label->palette().color(QPalette::WindowText), kRed);
            // Tests a single flag, so a vertical alignment combined with it does not matter.
            QVERIFY(label->alignment() & l.align);
            // Plain text keeps a caption or name from being read as markup.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                         label->contentsRect().width(),
                     l.name);
        }
        QVERIFY(Label5Of(w)->text().isEmpty());
        QVERIFY(Label5Of(w)->frameShape() == QFrame::Box);
        // The label for the message name has the same background as the subject box, so the two
        // look alike.
        QCOMPARE(Label5Of(w)->palette().color(QPalette::Window),
                 Text1Of(w)->palette().color(QPalette::Base));
        QVERIFY(Combo1Of(w)->isEditable());
        // Long lines are not wrapped but scrolled, and both scroll bars stay in place even when
        // the text is short.
        QCOMPARE(Text2Of(w)->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(Text2Of(w)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(Text2Of(w)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // The list box works as a hidden reader of the folder. A matching file is there from the
    // start, and neither a new path nor a refresh may bring the box into view.
    void fileListNeverShown() {
        MainWindowFixture f;
        f.folder.write("TEXT/Q0ABC.MES", "x\r\n");
        FrmMain& w = f.start();
        QVERIFY(!File1Of(w)->isVisible());
        QCOMPARE(File1Of(w)->pattern(), QStringLiteral("*.MES"));
        File1Of(w)->setPath(f.folder.path());
        File1Of(w)->refresh();
        QVERIFY(!File1Of(w)->isVisible());
    }

    void startDrawsFirstWhatTheFirstFrameShows() {
        // The first frame is drawn before the call box's list comes in; any
        // key or click reaching the window first brings it in before it is
        // handled, so Down picks the first call sign even then.
        MainWindowFixture f;
        GiveTerminalFont(f.folder);
        f.folder.write("bramtove.dat", "Q0ZED\r\nQ0ABC\r\n");
        // The window is built by hand here, because start() would also show it and the state
        // before the first frame would be gone. The folder has to be set before the window is made
        // from the state.
        f.state.ProgramFolder = f.folder.path();
        FrmMain w(f.state);
        w.Form_Load();
        // Loading alone must not fill the list. This check has to come before the key, which fills
        // it.
        QCOMPARE(Combo1Of(w)->count(), 0);
        QTest::keyClick(Combo1Of(w), Qt::Key_Down);
        // The file holds Q0ZED before Q0ABC, so this also shows that the list is sorted.
        QCOMPARE(ItemsOf(Combo1Of(w)), (QStringList{"Q0ABC", "Q0ZED"}));
        QCOMPARE(Combo1Of(w)->currentText(), QStringLiteral("Q0ABC"));

        // Once shown, the list and the icon are in right after the first frame.
        MainWindowFixture shown;
        shown.folder.write("bramtove.dat", "Q0ZED\r\nQ0ABC\r\n");
        FrmMain& s = shown.start();
        QCOMPARE(ItemsOf(Combo1Of(s)), (QStringList{"Q0ABC", "Q0ZED"}));
        // Filling the list must not put its first entry into the edit field.
        QVERIFY(Combo1Of(s)->currentText().isEmpty());
        QVERIFY(!s.windowIcon().isNull());
        // The message name, empty in that frame, draws in its own size after it.
        Label5Of(s)->setText(QStringLiteral("Q0ABC.MES"));
        // QFontInfo tells the size of the font really in use, where the QFont would only repeat
        // what was requested.
        QCOMPARE(QFontInfo(Label5Of(s)->font()).pixelSize(), 16);
    }

    void shownDesignFontsAreRegisteredBeforeTheControls() {
        // The list registered before the controls exist names every design
        // font of a control the first frame shows, so that no registration
        // empties the font cache after a font has been loaded.
        MainWindowFixture f;
        FrmMain& w = f.start();
        // Collects the fonts of controls that are not hidden themselves. Sets are used because
        // several controls may share a font and the order has no meaning.
        QSet<QString> drawn;
        for (const QWidget* control : w.findChildren<QWidget*>())
            if (const QVariant font = control->property("designFont");
                font.isValid() && !control->isHidden())
                drawn << font.toString();
        QSet<QString> listed;
        for (const char* font : FrmMain::ShownDesignFonts)
            listed << QString::fromLatin1(font);
        // Equality works both ways: a font missing from the list fails, and so does a listed one
        // that no shown control uses.
        QCOMPARE(drawn, listed);
    }

    void focusAndTabOrder() {
        MainWindowFixture f;
        // The size buttons are part of the expected order, so they need the font.
        GiveTerminalFont(f.folder);
        FrmMain& w = f.start();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Combo1Of(w)));
        const QStringList expected{"Combo1",     "Text1",      "Text2",      "Command3D1",
                                   "Command3D2", "Command3D3", "Command3D4", "Command3D5",
                                   "Command3D6", "Command3D7", "Command3D8", "Command3D9",
                                   "Command3D10"};
        QStringList seen;
        // The focus is noted before each Tab, so the first entry is where the window starts. Text2
        // is followed by Command3D1, which means that Tab leaves the message text instead of being
        // typed into it.
        for (int i = 0; i < expected.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            // The editable combo's line edit stands for the combo.
            while (focus && focus->objectName().isEmpty())
                focus = focus->parentWidget();
            // With no focus at all an empty name is noted, which cannot match the expected list.
            seen << (focus ? focus->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, expected);
    }

    // Three ways out times four states of the message give twelve rows. Message text alone decides
    // whether the question comes: a subject without text closes the window unasked.
    void exitQuestion_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::addColumn<MsgBoxAnswer>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        for (const char* path : {"esc", "exit", "close"}) {
            const QString p = QString::fromLatin1(path);
            const QString none;
            const QByteArray row(path);
            QTest::newRow(row + " empty")
                << p << none << none << MsgBoxAnswer::Yes << false << true;
            QTest::newRow(row + " subject only")
                << p << QStringLiteral("Hi") << none << MsgBoxAnswer::Yes << false << true;
            QTest::newRow(row + " text yes") << p << QStringLiteral("Hi") << QStringLiteral("Hello")
                                             << MsgBoxAnswer::Yes << true << true;
            QTest::newRow(row + " text no")
                << p << none << QStringLiteral("Hello") << MsgBoxAnswer::No << true << false;
        }
    }
    void exitQuestion() {
        QFETCH(QString, path);
        QFETCH(QString, subject);
        QFETCH(QString, text);
        QFETCH(MsgBoxAnswer, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        MsgBoxScript boxes;
        // The answer is set before the window can ask. In rows without a question it simply stays
        // unused.
        boxes.answer({answer});
        MainWindowFixture f;
        FrmMain& w = f.start();
        Text1Of(w)->setText(subject);
        Text2Of(w)->setPlainText(text);
        // Esc is sent to the message text, so that box has the focus as it would while typing.
        Text2Of(w)->setFocus();
        if (path == "esc")
            QTest::keyClick(Text2Of(w), Qt::Key_Escape);
        else if (path == "exit")
            w.findChild<QAction*>("exitmnu")->trigger();
        else
            w.close();
        QCOMPARE(boxes.asked().size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(boxes.asked()[0].text, QStringLiteral("Have You Saved Your Message?"));
            QCOMPARE(boxes.asked()[0].title, QStringLiteral("SAVE MESSAGE WARNING"));
            QCOMPARE(boxes.asked()[0].type, 36);
        }
        // Yes closes the window and No keeps it open. The window object outlives its closing, so
        // its boxes can be read below in both cases.
        QCOMPARE(w.isVisible(), !closed);
        // After No everything typed stays as it was.
        QCOMPARE(Text1Of(w)->text(), subject);
        QCOMPARE(Text2Of(w)->toPlainText(), text);
    }

    void escAnywhereInTheWindow() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        FrmMain& w = f.start();
        // The call box could use Esc for itself, yet the key must still reach the window. Nothing
        // has been typed as message text, so it closes without a question.
        QTest::keyClick(Combo1Of(w), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY(boxes.asked().isEmpty());
    }

    void otherWindowsCloseWithTheMainWindow() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        // The Qt::Window flag makes this a window of its own although it is a child of the main
        // window, which owns and deletes it.
        auto* other = new QWidget(&w, Qt::Window);
        other->show();
        QVERIFY(other->isVisible());
        w.close();
        // Closing the main window must hide the other one even though nobody closed that directly.
        QVERIFY(!other->isVisible());
    }
};

QTEST_MAIN(FrmMainTest)
#include "frm_main.moc"
