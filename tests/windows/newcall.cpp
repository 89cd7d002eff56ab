/*
 * Runs the call editor on a live main window, works it with simulated keys and clicks, and checks
 * that every place holding the calls still agrees. An Editor object writes the list file, starts
 * the main window, opens the editor from the menu and answers message boxes from a script. A test
 * then types or picks a call, presses something, and compares the boxes raised, the raw file
 * bytes, the editor's list and the main window's call box. The file keeps calls in the order they
 * were entered while both lists are sorted, so expected values come in two orders. Tests that need
 * a particular answer must queue it before the step that raises the box.
 */
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>

#include "controls/sscommand.h"
#include "platform/msgbox.h"
#include "tests/support/main_window.h"
#include "tests/support/msgbox_script.h"
#include "windows/newcall.h"

namespace {
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
// Label2 shows this text until a call is picked from the list, when it changes to kRemoveCaption.
// A call typed by hand leaves it as it is.
const QString kEnterCaption = QStringLiteral("Enter New Call Here");
const QString kRemoveCaption = QStringLiteral("Remove This Call??");

// Builds the whole line that Editor::asked() gives for the save question, in the form "title type:
// text". The comparison is exact, so the call has to be given in upper case, as the editor asks
// it.
QString Check(const QString& call) {
    return QStringLiteral("CHECK CALL 36: Do You Wish To Enter ") + call +
           QStringLiteral(" Into The List?");
}
// The call is spelled as the entry has it, not as the list does: typing q0b against a listed q0b
// still asks about Q0B.
QString Remove(const QString& call) {
    return QStringLiteral("REMOVE CALL 36: Are You Sure You Want To Remove ") + call +
           QStringLiteral(" From The List");
}

// Gives count different calls in file form, so Numbered(2) is "C1\r\nC2\r\n" and Numbered(0) is
// empty. The bytes serve both as the starting file and as the expected one.
QByteArray Numbered(int count) {
    QByteArray out;
    for (int i = 1; i <= count; ++i)
        out += "C" + QByteArray::number(i) + "\r\n";
    return out;
}

// The main window started on a list file, with the editor opened from its menu
// and every message box answered from a script.
struct Editor {
    // Declared before the fixture, so the script exists before the main window is built and is
    // destroyed after it.
    MsgBoxScript boxes;
    MainWindowFixture f;
    // Turns null by itself when the editor window is deleted, which is what closed() tests.
    QPointer<NewCall> w;

    // The order matters: the file must be in the folder before the program starts on it, and the
    // window must exist before its menu action can be looked up.
    explicit Editor(const QByteArray& list) {
        f.folder.write("bramtove.dat", list);
        f.start();
        open();
    }
    // Also used to open the editor a second time in closes(), where it replaces the null pointer
    // left by the first window. A failed check here ends open() only, not the test that called it.
    void open() {
        f.window->findChild<QAction*>("callsmnu")->trigger();
        w = f.window->findChild<NewCall*>();
        QVERIFY(w);
        // The platform's window is active a moment before the widget knows it.
        QTRY_VERIFY(w->isActiveWindow());
    }

    // Looks a control up by object name below the editor window. A wrong name stops the whole run
    // with the name in the message, so callers can use the result without a null check.
    template <typename T = QWidget> T* c(const char* name) {
        T* child = w->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QLineEdit* entry() { return c<QLineEdit>("Text1"); }
    QListWidget* list() { return c<QListWidget>("List1"); }
    QString label2() { return c<QLabel>("Label2")->text(); }
    // Items come in the order shown, so comparing them checks the sorting as well as the contents.
    QStringList listItems() {
        QStringList items;
        for (int i = 0; i < list()->count(); ++i)
            items << list()->item(i)->text();
        return items;
    }
    // Read from the main window, so it shows whether a change made in the editor reached the other
    // list too.
    QStringList comboItems() { return ItemsOf(Combo1Of(*f.window)); }
    QByteArray file() { return f.folder.read("bramtove.dat"); }
    // Folds each recorded box into one string, for example "REMOVE CALL 16: No Call Selected". One
    // comparison then covers how many boxes came up, their order, their type and their wording.
    QStringList asked() {
        QStringList out;
        for (const auto& a : boxes.asked())
            out << QStringLiteral("%1 %2: %3").arg(a.title).arg(a.type).arg(a.text);
        return out;
    }

    // Keys are added to whatever the entry already holds. With an empty text no key is sent, but
    // the focus still moves to the entry, as happens in removeCall() after a pick.
    void type(const QString& text) {
        entry()->setFocus();
        QTest::keyClicks(entry(), text);
    }
    // The click goes to the viewport because visualItemRect() gives its rectangle in viewport
    // coordinates. Of several equal calls the first one found is clicked.
    void pick(const QString& call) {
        const QList<QListWidgetItem*> found = list()->findItems(call, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(call));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(found.first()).center());
    }
    // A button by a real click, or by its access key (the button takes the
    // focus, then clicks a moment later).
    void press(const char* button, const QString& how, Qt::Key accessKey) {
        // The access key takes effect later, so the count taken here is what tells that the box
        // has come up. A case using "alt" must therefore expect at least one box; one that asks
        // nothing would wait until the time ran out. Any other value of how means a mouse click.
        const qsizetype before = boxes.asked().size();
        if (how == "alt") {
            QTest::keyClick(w, accessKey, Qt::AltModifier);
            QTRY_VERIFY(boxes.asked().size() > before);
        } else {
            QTest::mouseClick(c(button), Qt::LeftButton);
        }
    }
    bool focusInEntry() { return QApplication::focusWidget() == entry(); }
    // A window closed with deferred deletion lives on until that event is delivered, and the test
    // has not gone back to an event loop that would do it. Delivering it here lets the pointer
    // turn null before it is read.
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }
};
} // namespace

// Each test slot builds its own Editor, and a slot with a _data partner does so once per row, so
// no list or window carries over from one case to the next.
class NewCallTest : public QObject {
    Q_OBJECT
private slots:
    void asBuilt() {
        // The order and the case are mixed on purpose. Sorting by character code would give Q0C,
        // Q0a, q0b, while ignoring case gives Q0a, q0b, Q0C, so the check further down can tell
        // the two apart.
        Editor e("q0b\r\nQ0C\r\nQ0a\r\n");
        NewCall* w = e.w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Enter New Calls"));
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Equal limits mean the window cannot be resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // The area inside is measured, so the height of the menu bar and the frame does not enter
        // into it.
        QCOMPARE(w->centralWidget()->size(), QSize(202, 388));
        // The program's icon, as the main window carries it.
        QVERIFY(!w->windowIcon().pixmap(QSize(32, 32)).isNull());
        // The null check has to come first, since two missing icons would also compare as equal
        // images.
        QCOMPARE(w->windowIcon().pixmap(QSize(32, 32)).toImage(),
                 e.f.window->windowIcon().pixmap(QSize(32, 32)).toImage());
        const QRect screen = w->screen()->geometry();
        // Centres are rounded to whole pixels, so a difference of up to 3 is accepted on each
        // axis.
        QVERIFY(qAbs(w->geometry().center().x() - screen.center().x()) <= 3);
        QVERIFY(qAbs(w->geometry().center().y() - screen.center().y()) <= 3);

        const QList<QAction*> items = w->menuBar()->actions();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->objectName(), QStringLiteral("exitmnu"));
        QCOMPARE(items[0]->text(), QStringLiteral("E&xit"));

        struct Button {
            const char* name;
            const char* caption;
            QColor colour;
            Qt::Key key;
        };
        for (const Button& b : {Button{"Command3D1", "&Save Call", kBlue, Qt::Key_S},
                                Button{"Command3D2", "&Remove Call", kRed, Qt::Key_R}}) {
            auto* button = e.c<SSCommand>(b.name);
            QCOMPARE(button->text(), QString::fromLatin1(b.caption));
            QCOMPARE(button->foreColor(), b.colour);
            QVERIFY(button->font().bold());
            // The access key is worked out from the caption: "&Save Call" must give Alt+S. The
            // tests that go through press() with "alt" depend on these keys.
            QCOMPARE(QKeySequence::mnemonic(button->text()), QKeySequence(Qt::ALT | b.key));
        }
        struct Label {
            const char* name;
            const char* caption;
            QColor colour;
        };
        for (const Label& l :
             {Label{"Label1", "Current Calls Listed", kBlue},
              Label{"Label2", "Enter New Call Here", kRed},
              Label{"Label3", "Click On A Call In The List And Click REMOVE To Remove That Call.",
                    kRed}}) {
            auto* label = e.c<QLabel>(l.name);
            QCOMPARE(label->text(), QString::fromLatin1(l.caption));
            QCOMPARE(label->palette().color(QPalette::WindowText), l.colour);
            // Alignment is a set of flags, so only the horizontal part is tested and the vertical
            // part is left open.
            QVERIFY(label->alignment() & Qt::AlignHCenter);
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }

        // Sorted ignoring case, in the same order as the main window's call box.
        QCOMPARE(e.listItems(), (QStringList{"Q0a", "q0b", "Q0C"}));
        QCOMPARE(e.comboItems(), e.listItems());

        QVERIFY(e.focusInEntry());
        // Four Tabs visit the controls and the fifth name recorded shows the round closing at the
        // entry. The loop sends one Tab more after that, so the focus ends on the list and type()
        // has to bring it back.
        QStringList seen;
        for (int i = 0; i < 5; ++i) {
            seen << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, (QStringList{"Text1", "List1", "Command3D1", "Command3D2", "Text1"}));

        // Typing stops at 8 characters.
        e.type(QStringLiteral("q0abcdefgh"));
        // Ten characters were typed and the last two are dropped. The text is still in lower case
        // here, because upper-casing comes only with Return or on leaving the box.
        QCOMPARE(e.entry()->text(), QStringLiteral("q0abcdef"));
    }

    void opensOnceWithoutBlocking() {
        Editor e("Q0A\r\n");
        // The editor must lose its place in front first; otherwise the later check would pass even
        // if the menu had done nothing.
        e.f.window->activateWindow();
        QTRY_VERIFY(e.f.window->isActiveWindow());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(e.f.window->isEnabled());
        e.f.window->findChild<QAction*>("callsmnu")->trigger();
        QTRY_VERIFY(e.w->isActiveWindow());
        // A second editor would be a child of the main window as well and would be counted here.
        QCOMPARE(e.f.window->findChildren<NewCall*>().size(), 1);
    }

    // Columns before and after are file bytes in order of entry, listed is the sorted order
    // expected in both lists, and left is what remains in the entry. A saved call goes to the end
    // of the file whatever its place in the lists.
    void saveCall_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<MsgBoxAnswer>("answer");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("left");
        const auto yes = MsgBoxAnswer::Yes;
        QTest::newRow("enter with lower case")
            << QByteArray("Q0B\r\n") << "q0abc"
            << "enter" << yes << QStringList{Check("Q0ABC")} << QByteArray("Q0B\r\nQ0ABC\r\n")
            << QStringList{"Q0ABC", "Q0B"} << "";
        QTest::newRow("click upper-cases on leaving the box")
            << QByteArray() << "q0abc"
            << "click" << yes << QStringList{Check("Q0ABC")} << QByteArray("Q0ABC\r\n")
            << QStringList{"Q0ABC"} << "";
        QTest::newRow("alt+s upper-cases on leaving the box")
            << QByteArray("Q0Z\r\n") << "q0abc"
            << "alt" << yes << QStringList{Check("Q0ABC")} << QByteArray("Q0Z\r\nQ0ABC\r\n")
            << QStringList{"Q0ABC", "Q0Z"} << "";
        QTest::newRow("sorted place ignoring case")
            << QByteArray("q0c\r\nQ0A\r\n") << "q0b"
            << "enter" << yes << QStringList{Check("Q0B")} << QByteArray("q0c\r\nQ0A\r\nQ0B\r\n")
            << QStringList{"Q0A", "Q0B", "q0c"} << "";
        QTest::newRow("first place of several") << QByteArray("Q0C\r\nQ0D\r\nQ0B\r\n") << "q0a"
                                                << "enter" << yes << QStringList{Check("Q0A")}
                                                << QByteArray("Q0C\r\nQ0D\r\nQ0B\r\nQ0A\r\n")
                                                << QStringList{"Q0A", "Q0B", "Q0C", "Q0D"} << "";
        QTest::newRow("last place, a text before a longer one it begins")
            << QByteArray("Q0AB\r\nQ0A\r\n") << "q0abc"
            << "enter" << yes << QStringList{Check("Q0ABC")}
            << QByteArray("Q0AB\r\nQ0A\r\nQ0ABC\r\n") << QStringList{"Q0A", "Q0AB", "Q0ABC"} << "";
        // The underscore's code lies between the capitals and the small letters. Compared in upper
        // case, Q0_ would come after Q0Z; it comes first only when letters are compared in lower
        // case.
        QTest::newRow("underscore before the letters")
            << QByteArray("Q0Z\r\nQ0B\r\n") << "q0_"
            << "enter" << yes << QStringList{Check("Q0_")} << QByteArray("Q0Z\r\nQ0B\r\nQ0_\r\n")
            << QStringList{"Q0_", "Q0B", "Q0Z"} << "";
        // The entry is kept for another try, but in upper case, as the question showed it.
        QTest::newRow("answer no keeps the entry")
            << QByteArray("Q0B\r\n") << "q0abc"
            << "enter" << MsgBoxAnswer::No << QStringList{Check("Q0ABC")} << QByteArray("Q0B\r\n")
            << QStringList{"Q0B"} << "Q0ABC";
        // The question is still asked, and a yes empties the entry as a save would. The match
        // ignores case, so nothing is added and the listed q0abc keeps its spelling.
        QTest::newRow("listed in another case")
            << QByteArray("q0abc\r\n") << "Q0ABC"
            << "click" << yes << QStringList{Check("Q0ABC")} << QByteArray("q0abc\r\n")
            << QStringList{"q0abc"} << "";
        // Spaces are not trimmed, so this is a different call and sorts just after the shorter
        // one.
        QTest::newRow("trailing space is another call")
            << QByteArray("Q0ABC\r\n") << "q0abc "
            << "enter" << yes << QStringList{Check("Q0ABC ")} << QByteArray("Q0ABC\r\nQ0ABC \r\n")
            << QStringList{"Q0ABC", "Q0ABC "} << "";
        QTest::newRow("eight characters at most")
            << QByteArray() << "q0abcdefgh"
            << "enter" << yes << QStringList{Check("Q0ABCDEF")} << QByteArray("Q0ABCDEF\r\n")
            << QStringList{"Q0ABCDEF"} << "";
        // The markup is exactly 8 characters long, so the length limit does not cut it.
        QTest::newRow("markup stays plain text")
            << QByteArray() << "<b>x</b>"
            << "enter" << yes << QStringList{Check("<B>X</B>")} << QByteArray("<B>X</B>\r\n")
            << QStringList{"<B>X</B>"} << "";
        QTest::newRow("empty entry asks nothing")
            << QByteArray("Q0B\r\n") << ""
            << "click" << yes << QStringList{} << QByteArray("Q0B\r\n") << QStringList{"Q0B"} << "";
    }
    void saveCall() {
        QFETCH(QByteArray, before);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(MsgBoxAnswer, answer);
        QFETCH(QStringList, asked);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, listed);
        QFETCH(QString, left);
        Editor e(before);
        // Queued before the key or click, since the box comes up while that event is being
        // handled.
        e.boxes.answer({answer});
        e.type(typed);
        // Return is pressed with the focus still in the entry, so this way reaches upper case
        // without leaving the box. The button ways rely on the focus moving off it.
        if (how == "enter")
            QTest::keyClick(e.entry(), Qt::Key_Return);
        else
            e.press("Command3D1", how, Qt::Key_S);
        QCOMPARE(e.asked(), asked);
        QCOMPARE(e.file(), after);
        QCOMPARE(e.listItems(), listed);
        QCOMPARE(e.comboItems(), listed);
        // The expected count is the number of line ends in the file: "Q0B\r\nQ0ABC\r\n" gives 2.
        // Expected bytes must therefore end every call with \r\n.
        QCOMPARE(e.f.state.CallCount, static_cast<int>(after.count("\r\n")));
        QCOMPARE(e.entry()->text(), left);
        QTRY_VERIFY(e.focusInEntry());
        QCOMPARE(e.label2(), kEnterCaption);
    }

    // A paste keeps to one line of the list file, each character as the file holds it.
    void pasteKeepsToOneEightBitLine() {
        Editor e("");
        // The third character does not fit in one byte and becomes a question mark. The second
        // line is dropped, not joined on, which leaves 4 characters, well below the limit of 8.
        QApplication::clipboard()->setText(QStringLiteral("q0\u0416a\r\nq0b"));
        e.entry()->setFocus();
        QTest::keyClick(e.entry(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.entry()->text(), QStringLiteral("q0?a"));
        QTest::keyClick(e.entry(), Qt::Key_Return);
        QCOMPARE(e.asked(), QStringList{Check("Q0?A")});
        QCOMPARE(e.file(), QByteArray("Q0?A\r\n"));
        QCOMPARE(e.listItems(), QStringList{"Q0?A"});
    }

    // A row names its call either through picked, by clicking the list, or through typed.
    // Refilling the main window's call box clears its text, so callBoxText is empty where the
    // lists were refilled and Q0TYPED where they were left alone.
    void removeCall_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<MsgBoxAnswer>("answer");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("callBoxText");
        const auto yes = MsgBoxAnswer::Yes;
        QTest::newRow("picked in the list, order kept")
            << QByteArray("Q0C\r\nQ0A\r\nQ0B\r\n") << "Q0A"
            << ""
            << "alt" << yes << QStringList{Remove("Q0A")} << QByteArray("Q0C\r\nQ0B\r\n")
            << QStringList{"Q0B", "Q0C"} << kEnterCaption << "";
        QTest::newRow("listed in another case")
            << QByteArray("Q0A\r\nq0b\r\n") << ""
            << "q0b"
            << "click" << yes << QStringList{Remove("Q0B")} << QByteArray("Q0A\r\n")
            << QStringList{"Q0A"} << kEnterCaption << "";
        // One yes removes one entry, the first in file order and not in sorted order: A, B, A
        // becomes B, A.
        QTest::newRow("two equal entries lose the first")
            << QByteArray("Q0A\r\nQ0B\r\nQ0A\r\n") << "Q0A"
            << ""
            << "click" << yes << QStringList{Remove("Q0A")} << QByteArray("Q0B\r\nQ0A\r\n")
            << QStringList{"Q0A", "Q0B"} << kEnterCaption << "";
        // The file starts with bare \n line ends and finishes with \r\n, which shows it was
        // written again although no call matched.
        QTest::newRow("absent call rewrites the file and refills")
            << QByteArray("Q0A\nQ0B\n") << ""
            << "Q0Z"
            << "click" << yes << QStringList{Remove("Q0Z")} << QByteArray("Q0A\r\nQ0B\r\n")
            << QStringList{"Q0A", "Q0B"} << kEnterCaption << "";
        // The whole text is compared, so the added space means no match with Q0A. The step still
        // finishes normally, with the lists refilled and the entry emptied.
        QTest::newRow("trailing space removes nothing")
            << QByteArray("Q0A\r\n") << ""
            << "Q0A "
            << "click" << yes << QStringList{Remove("Q0A ")} << QByteArray("Q0A\r\n")
            << QStringList{"Q0A"} << kEnterCaption << "";
        // Only the entry changes: the caption still asks about removing, and the call box keeps
        // its text because nothing was refilled.
        QTest::newRow("answer no empties the entry only")
            << QByteArray("Q0A\r\n") << "Q0A"
            << ""
            << "click" << MsgBoxAnswer::No << QStringList{Remove("Q0A")} << QByteArray("Q0A\r\n")
            << QStringList{"Q0A"} << kRemoveCaption << "Q0TYPED";
        // An empty entry gets a notice here, whereas saving with an empty entry shows nothing at
        // all.
        QTest::newRow("no call selected")
            << QByteArray("Q0A\r\n") << ""
            << ""
            << "alt" << yes << QStringList{"REMOVE CALL 16: No Call Selected"}
            << QByteArray("Q0A\r\n") << QStringList{"Q0A"} << kEnterCaption << "Q0TYPED";
    }
    void removeCall() {
        QFETCH(QByteArray, before);
        QFETCH(QString, picked);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(MsgBoxAnswer, answer);
        QFETCH(QStringList, asked);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, listed);
        QFETCH(QString, caption);
        QFETCH(QString, callBoxText);
        Editor e(before);
        // A call sign typed in the main window for the message being written.
        Combo1Of(*e.f.window)->setEditText(QStringLiteral("Q0TYPED"));
        if (!picked.isEmpty()) {
            e.pick(picked);
            QCOMPARE(e.entry()->text(), picked);
            QCOMPARE(e.label2(), kRemoveCaption);
        }
        e.type(typed);
        e.boxes.answer({answer});
        e.press("Command3D2", how, Qt::Key_R);
        QCOMPARE(e.asked(), asked);
        QCOMPARE(e.file(), after);
        QCOMPARE(e.listItems(), listed);
        QCOMPARE(e.comboItems(), listed);
        QCOMPARE(Combo1Of(*e.f.window)->currentText(), callBoxText);
        QCOMPARE(e.label2(), caption);
        // The entry ends empty in every row, even after a no. Saving differs, as a no there keeps
        // the text.
        QCOMPARE(e.entry()->text(), QString());
        QTRY_VERIFY(e.focusInEntry());
    }

    // Moving through the list with the keys picks a call as a click does.
    void pickedWithTheKeys() {
        // The file order is A, C, B but the list shows A, B, C, so End reaches Q0C and Up from
        // there reaches Q0B.
        Editor e("Q0A\r\nQ0C\r\nQ0B\r\n");
        QTest::keyClick(e.entry(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e.list()));
        QTest::keyClick(e.list(), Qt::Key_End);
        QCOMPARE(e.entry()->text(), QStringLiteral("Q0C"));
        QCOMPARE(e.label2(), kRemoveCaption);
        QTest::keyClick(e.list(), Qt::Key_Up);
        QCOMPARE(e.entry()->text(), QStringLiteral("Q0B"));
        QTest::keyClick(e.w, Qt::Key_R, Qt::AltModifier);
        // The access key acts a moment later, so the comparison is repeated until the question
        // appears.
        QTRY_COMPARE(e.asked(), QStringList{Remove("Q0B")});
        QCOMPARE(e.file(), QByteArray("Q0A\r\nQ0C\r\n"));
    }

    // Tabbed into with nothing chosen, the list stands before its first call:
    // the first movement chooses the first call (End the last).
    void firstMoveAfterTab_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("picked");
        QTest::newRow("Down") << Qt::Key_Down << "Q0A";
        QTest::newRow("Up") << Qt::Key_Up << "Q0A";
        QTest::newRow("Home") << Qt::Key_Home << "Q0A";
        QTest::newRow("Page Up") << Qt::Key_PageUp << "Q0A";
        QTest::newRow("End") << Qt::Key_End << "Q0C";
    }
    void firstMoveAfterTab() {
        QFETCH(Qt::Key, key);
        QFETCH(QString, picked);
        Editor e("Q0B\r\nQ0C\r\nQ0A\r\n");
        QTest::keyClick(e.entry(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e.list()));
        // Tab alone must not pick anything; only the movement that follows fills the entry.
        QCOMPARE(e.entry()->text(), QString());
        QTest::keyClick(e.list(), key);
        QCOMPARE(e.entry()->text(), picked);
        QCOMPARE(e.label2(), kRemoveCaption);
        // From there on the keys move as in any list.
        QTest::keyClick(e.list(), Qt::Key_Down);
        // Down from Q0A goes on to Q0B, while after End the list is already at its last call, Q0C,
        // and stays there.
        QCOMPARE(e.entry()->text(), picked == "Q0A" ? QStringLiteral("Q0B") : picked);
    }

    void fullList_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("added");
        // The list holds 2000 calls, so 1999 is the largest starting count that still takes one
        // more.
        QTest::newRow("one slot left") << 1999 << true;
        QTest::newRow("full") << 2000 << false;
    }
    void fullList() {
        QFETCH(int, count);
        QFETCH(bool, added);
        Editor e(Numbered(count));
        // No answer is queued in this test, so the save question gets the script's own reply,
        // which has to count as yes for the call to be added.
        e.type(QStringLiteral("q0new"));
        QTest::keyClick(e.entry(), Qt::Key_Return);
        if (added) {
            QCOMPARE(e.asked(), QStringList{Check("Q0NEW")});
            QCOMPARE(e.file(), Numbered(count) + "Q0NEW\r\n");
            QCOMPARE(e.list()->count(), count + 1);
            QCOMPARE(e.entry()->text(), QString());
        } else {
            // The question comes before the test for a full list, so two boxes are expected: first
            // the question, then the notice.
            QCOMPARE(e.asked(), (QStringList{Check("Q0NEW"),
                                             "CHECK CALL 16: The List Is Full: It Holds 2000 "
                                             "Calls.\n\nRemove A Call Before Entering Q0NEW."}));
            QCOMPARE(e.file(), Numbered(count));
            QCOMPARE(e.f.state.CallCount, count);
            QCOMPARE(e.list()->count(), count);
            QCOMPARE(e.comboItems().size(), count);
            // The refused call stays in the entry, so it can be entered once another has been
            // removed.
            QCOMPARE(e.entry()->text(), QStringLiteral("Q0NEW"));
        }
        QVERIFY(e.focusInEntry());
    }

    // A save that fails leaves the list in memory, both lists and the call box
    // as the file still holds them, and the entry to try again.
    void failedSaveChangesNothing_data() {
        QTest::addColumn<bool>("removing");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QByteArray>("afterRetry");
        QTest::newRow("adding") << false
                                << "CHECK CALL 16: The Call Q0C Was Not Entered Into The List: "
                                   "The List Could Not Be Saved.\n\n"
                                << QByteArray("Q0A\r\nQ0B\r\nQ0C\r\n");
        QTest::newRow("removing") << true
                                  << "REMOVE CALL 16: The Call Q0A Was Not Removed From The "
                                     "List: The List Could Not Be Saved.\n\n"
                                  << QByteArray("Q0B\r\n");
    }
    void failedSaveChangesNothing() {
        QFETCH(bool, removing);
        QFETCH(QString, report);
        QFETCH(QByteArray, afterRetry);
        Editor e("Q0A\r\nQ0B\r\n");
        Combo1Of(*e.f.window)->setEditText(QStringLiteral("Q0TYPED"));
        const QString path = e.f.folder.file("bramtove.dat");
        // The file is swapped for a folder of the same name, which cannot be opened for writing as
        // a file. This is done after the start, so both calls have already been read into memory.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(e.f.folder.path()).mkdir("bramtove.dat"));
        const auto act = [&] {
            if (removing) {
                e.pick(QStringLiteral("Q0A"));
                QTest::mouseClick(e.c("Command3D2"), Qt::LeftButton);
            } else {
                e.type(QStringLiteral("q0c"));
                QTest::keyClick(e.entry(), Qt::Key_Return);
            }
        };
        act();
        QCOMPARE(e.asked().size(), 2);
        // Only the start of the report is compared. What follows its blank line may vary, but
        // there has to be something.
        QVERIFY2(e.asked()[1].startsWith(report) && e.asked()[1].size() > report.size(),
                 qPrintable(e.asked()[1]));
        QCOMPARE(e.f.state.CallCount, 2);
        // Calls are stored from index 1. With two calls in the list, a failed addition would have
        // left its trace in slot 3, so that slot must be empty.
        QCOMPARE(e.f.state.CallList[1], std::string("Q0A"));
        QCOMPARE(e.f.state.CallList[2], std::string("Q0B"));
        QVERIFY(e.f.state.CallList[3].empty());
        QCOMPARE(e.listItems(), (QStringList{"Q0A", "Q0B"}));
        QCOMPARE(e.comboItems(), (QStringList{"Q0A", "Q0B"}));
        QCOMPARE(Combo1Of(*e.f.window)->currentText(), QStringLiteral("Q0TYPED"));
        // A failed removal keeps the call in the entry, unlike a no to the question, which empties
        // it.
        QCOMPARE(e.entry()->text(), QString::fromLatin1(removing ? "Q0A" : "Q0C"));
        QVERIFY(e.focusInEntry());
        // The failed save must not have removed or replaced what stood under the file's name.
        QVERIFY(QFileInfo(path).isDir());

        // Once the cause is mended, the same step goes through.
        QVERIFY(QDir(path).removeRecursively());
        // Earlier boxes are forgotten so that the retry can be seen to raise exactly one, the
        // question. The call is not typed or picked again, since the entry still holds it.
        e.boxes.clear();
        if (removing)
            QTest::mouseClick(e.c("Command3D2"), Qt::LeftButton);
        else
            QTest::keyClick(e.entry(), Qt::Key_Return);
        QCOMPARE(e.asked().size(), 1);
        // No file was there before the retry, so the calls written besides the new one came from
        // memory. This shows the failed attempt left the list there whole.
        QCOMPARE(e.file(), afterRetry);
        QCOMPARE(e.listItems().size(), afterRetry.count("\r\n"));
        QCOMPARE(e.comboItems(), e.listItems());
    }

    void closes_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("esc") << "esc";
        QTest::newRow("exit") << "exit";
        QTest::newRow("alt+x") << "alt+x";
    }
    void closes() {
        QFETCH(QString, how);
        Editor e("Q0A\r\n");
        // Picking and then typing leaves the entry filled and the removal caption showing. Closing
        // has to drop both without asking, and the window opened afterwards must show neither.
        e.pick(QStringLiteral("Q0A"));
        e.type(QStringLiteral("X"));
        if (how == "esc")
            QTest::keyClick(e.entry(), Qt::Key_Escape);
        else if (how == "exit")
            e.c<QAction>("exitmnu")->trigger();
        else
            QTest::keyClick(e.w, Qt::Key_X, Qt::AltModifier);
        QVERIFY(e.closed());
        QVERIFY(e.boxes.asked().isEmpty());
        QCOMPARE(e.file(), QByteArray("Q0A\r\n"));
        QVERIFY(e.f.window->isVisible());
        // Opened again, it starts afresh.
        e.open();
        QCOMPARE(e.label2(), kEnterCaption);
        QCOMPARE(e.entry()->text(), QString());
        QCOMPARE(e.listItems(), QStringList{"Q0A"});
    }
};

// The include that follows is needed because a class with Q_OBJECT is defined in this source file
// itself; without it the class's meta-object code would be missing at link time.
QTEST_MAIN(NewCallTest)
#include "newcall.moc"
