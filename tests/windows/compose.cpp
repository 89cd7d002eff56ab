/*
 * Drives the composing of a message in the main window as an operator would: a call sign is typed
 * or chosen, a subject and text are entered, and the save button is pressed. The fixture supplies
 * a folder of its own, where tests usually place the call list and waiting messages before start()
 * opens the window. MsgBoxScript answers the message boxes and records them, so a test can check
 * what was asked. The outcome is then read from the controls, the focus and the files.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <cerrno>
#include <cstring>
#include <optional>

#include <unistd.h>

#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "tests/support/controls.h"
#include "tests/support/main_window.h"
#include "tests/support/msgbox_script.h"

namespace {
// The placeholder takes the call sign as the list spells it, so a listed q0abc is named in small
// letters.
const QString Waiting = QStringLiteral(
    "There Is Already A Message For %1 Waiting To Go.\n\nUse The EDIT A MESSAGE Button If You "
    "Wish To Edit This Message.");

// Typed as keys; letters beyond ASCII as the keyboard sends them, by their text.
void Type(QWidget* control, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(control, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), {});
    }
}

// A choice from the drop-down, made with the mouse as the operator makes it.
void Choose(FrmMain& w, const QString& callSign) {
    QComboBox* box = Combo1Of(w);
    // By default findText compares the whole text with its case, so callers must pass the call
    // sign exactly as bramtove.dat has it.
    const int row = box->findText(callSign);
    QVERIFY2(row >= 0, qPrintable(callSign));
    box->setFocus();
    box->showPopup();
    QAbstractItemView* view = box->view();
    // The drop-down has to be on screen before the position of its row can be used for a click.
    QTRY_VERIFY(view->isVisible());
    const QRect item = view->visualRect(view->model()->index(row, box->modelColumn()));
    // visualRect gives viewport coordinates, so the click must go to the viewport and not to the
    // view itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!view->isVisible());
}

// Fills both fields from the program, without key events. The limit on the subject's length, which
// holds for the operator, does not apply here.
void Compose(FrmMain& w, const QString& subject, const QString& text) {
    Text1Of(w)->setText(subject);
    Text2Of(w)->setPlainText(text);
}

} // namespace

class ComposeTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every data row, so a paste cannot pick up text left
    // by an earlier one.
    void init() { QApplication::clipboard()->clear(); }

    // ----- the call box -----

    void listSortedIgnoringCaseWhateverTheOrder() {
        MainWindowFixture f;
        f.folder.write("bramtove.dat", "q0zed\r\nQ0ABC\r\nq0mid\r\nQ0B\r\n");
        FrmMain& w = f.start();
        QCOMPARE(ItemsOf(Combo1Of(w)), (QStringList{"Q0ABC", "Q0B", "q0mid", "q0zed"}));
        // A QComboBox makes its first item current when an empty list is filled. That must not
        // show here, or the window would open with a call sign nobody chose.
        QVERIFY(Combo1Of(w)->currentText().isEmpty());
        // Items added later, one by one, join the order too.
        Combo1Of(w)->addItem(QStringLiteral("a1"));
        Combo1Of(w)->addItem(QStringLiteral("Q0AAA"));
        Combo1Of(w)->addItem(QStringLiteral("Z9"));
        // These items tell the two orders apart. By character code a1 would come after Z9, because
        // small letters follow the capitals; ignoring case, it comes first.
        QCOMPARE(ItemsOf(Combo1Of(w)),
                 (QStringList{"a1", "Q0AAA", "Q0ABC", "Q0B", "q0mid", "q0zed", "Z9"}));
    }

    void addingItemsKeepsTypedText() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        QTest::keyClicks(Combo1Of(w), "q0x");
        Combo1Of(w)->addItem(QStringLiteral("Q0ABC"));
        // Putting the first item into an empty QComboBox normally makes it current and replaces
        // the edit text, so this checks that what was typed survives.
        QCOMPARE(Combo1Of(w)->currentText(), QStringLiteral("q0x"));
    }

    void typedTextNeverCompletedNorAdded() {
        MainWindowFixture f;
        f.folder.write("bramtove.dat", "Q0ABCDE\r\n");
        FrmMain& w = f.start();
        // The typed text is the start of a listed call sign, which is where a stock editable combo
        // box would offer to complete it.
        QTest::keyClicks(Combo1Of(w), "q0ab");
        QCOMPARE(Combo1Of(w)->currentText(), QStringLiteral("q0ab"));
        // Return in a stock editable combo box inserts the text as a new item, so the list is
        // checked after it.
        QTest::keyClick(Combo1Of(w), Qt::Key_Return);
        QTest::keyClick(Combo1Of(w), Qt::Key_Tab);
        QCOMPARE(ItemsOf(Combo1Of(w)), QStringList{"Q0ABCDE"});
        // Leaving the box turns the text into capitals but does not extend it to Q0ABCDE.
        QCOMPARE(Combo1Of(w)->currentText(), QStringLiteral("Q0AB"));
    }

    void typingAndLeaving_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        QTest::newRow("lower") << "q0abc"
                               << "Q0ABC"
                               << "Q0ABC.MES";
        // The blank in front is kept in the box and becomes part of the file name.
        QTest::newRow("not trimmed") << " q0abc"
                                     << " Q0ABC"
                                     << " Q0ABC.MES";
        QTest::newRow("8-bit letters")
            << QString::fromUtf8("q0\u00e4\u00fe") << QString::fromUtf8("Q0\u00c4\u00de")
            << QString::fromUtf8("Q0\u00c4\u00de.MES");
        // The full capital form of this letter is SS, which would make six characters into seven.
        // It has to stay as it is while the letters around it change.
        QTest::newRow("sharp s keeps its length")
            << QString::fromUtf8("stra\u00dfe") << QString::fromUtf8("STRA\u00dfE")
            << QString::fromUtf8("STRA\u00dfE.MES");
        // A QLabel guesses by default whether its text is markup, so the test also requires the
        // plain text format on the label.
        QTest::newRow("markup shown as typed") << "<b>q</b>"
                                               << "<B>Q</B>"
                                               << "<B>Q</B>.MES";
    }
    void typingAndLeaving() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        MsgBoxScript boxes;
        MainWindowFixture f;
        // A waiting message is not looked for on this path.
        f.folder.write("TEXT/Q0ABC.MES", "old\r\n");
        FrmMain& w = f.start();
        Type(Combo1Of(w), typed);
        QTest::keyClick(Combo1Of(w), Qt::Key_Tab);
        QCOMPARE(Focus(), static_cast<QWidget*>(Text1Of(w)));
        QCOMPARE(Combo1Of(w)->currentText(), shown);
        // Turning the text into capitals must replace character by character, without changing the
        // length.
        QCOMPARE(Combo1Of(w)->currentText().size(), typed.size());
        QCOMPARE(Label5Of(w)->text(), name);
        QCOMPARE(Label5Of(w)->textFormat(), Qt::PlainText);
        QVERIFY(boxes.asked().isEmpty());
    }

    void typingAListedCallSignAsksNothing() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("bramtove.dat", "Q0ABC\r\n");
        f.folder.write("TEXT/Q0ABC.MES", "old\r\n");
        FrmMain& w = f.start();
        // A message for this call sign is waiting, yet typing the name brings no warning. The
        // warning belongs to a choice from the drop-down.
        for (const char* typed : {"Q0ABC", "q0abc"}) {
            Combo1Of(w)->setFocus();
            // The box still holds the text of the first pass, and the second would be typed onto
            // it.
            Combo1Of(w)->setEditText(QString());
            Type(Combo1Of(w), typed);
            QTest::keyClick(Combo1Of(w), Qt::Key_Tab);
            QCOMPARE(Label5Of(w)->text(), QStringLiteral("Q0ABC.MES"));
            QVERIFY2(boxes.asked().isEmpty(), typed);
        }
    }

    void clearingTheCallBoxEmptiesTheName() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        FrmMain& w = f.start();
        QTest::keyClicks(Combo1Of(w), "q0abc");
        QTest::keyClick(Combo1Of(w), Qt::Key_Tab);
        QCOMPARE(Label5Of(w)->text(), QStringLiteral("Q0ABC.MES"));
        Combo1Of(w)->setFocus();
        Combo1Of(w)->lineEdit()->selectAll();
        QTest::keyClick(Combo1Of(w), Qt::Key_Delete);
        QTest::keyClick(Combo1Of(w), Qt::Key_Tab);
        // Leaving the empty box clears the name altogether; it must not become a bare ".MES".
        QVERIFY(Label5Of(w)->text().isEmpty());
        // With a subject present, the missing name is the one thing left to stop the save, which
        // then sends the focus to the call box without asking.
        Text1Of(w)->setText(QStringLiteral("Subject"));
        w.findChild<QWidget*>("Command3D1")->setFocus();
        QTest::mouseClick(w.findChild<QWidget*>("Command3D1"), Qt::LeftButton);
        QCOMPARE(Focus(), static_cast<QWidget*>(Combo1Of(w)));
        QVERIFY(boxes.asked().isEmpty());
    }

    // ----- choosing from the drop-down -----

    void choosingWithoutWaitingMessage() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("bramtove.dat", "q0abc\r\nQ0XYZ\r\n");
        // This name merely starts with the chosen call sign. No warning may follow, so the whole
        // name has to match.
        f.folder.write("TEXT/Q0ABCD.MES", "other\r\n");
        FrmMain& w = f.start();
        Choose(w, QStringLiteral("q0abc"));
        QVERIFY(boxes.asked().isEmpty());
        QCOMPARE(Label5Of(w)->text(), QStringLiteral("Q0ABC.MES"));
        // A choice moves the focus on to the subject by itself, without a Tab.
        QCOMPARE(Focus(), static_cast<QWidget*>(Text1Of(w)));
    }

    void choosingWithWaitingMessage_data() {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("file");
        QTest::newRow("same case") << "Q0ABC"
                                   << "Q0ABC.MES";
        QTest::newRow("file in lower case") << "Q0ABC"
                                            << "q0abc.mes";
        QTest::newRow("call in lower case") << "q0abc"
                                            << "Q0ABC.Mes";
    }
    void choosingWithWaitingMessage() {
        QFETCH(QString, listed);
        QFETCH(QString, file);
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("bramtove.dat", listed.toLatin1() + "\r\nQ0XYZ\r\n");
        FrmMain& w = f.start();
        // Written after start-up: the folder is read again on every choice.
        f.folder.write("TEXT/" + file, "old\r\n");
        Combo1Of(w)->setFocus();
        // Both fields are filled beforehand so that the checks below can show that the warning
        // empties them.
        Compose(w, QStringLiteral("Typed before"), QStringLiteral("Some text"));
        Choose(w, listed);
        QCOMPARE(boxes.asked().size(), 1);
        QCOMPARE(boxes.asked()[0].text, Waiting.arg(listed));
        QCOMPARE(boxes.asked()[0].type, 16);
        QCOMPARE(boxes.asked()[0].title, QStringLiteral("WARNING"));
        QVERIFY(Combo1Of(w)->currentText().isEmpty());
        QVERIFY(Label5Of(w)->text().isEmpty());
        QVERIFY(Text1Of(w)->text().isEmpty());
        QVERIFY(Text2Of(w)->toPlainText().isEmpty());
        // The warning clears what was chosen but leaves the list itself complete.
        QCOMPARE(Combo1Of(w)->count(), 2);
        QCOMPARE(Focus(), static_cast<QWidget*>(Combo1Of(w)));
        QCOMPARE(f.folder.read("TEXT/" + file), QByteArray("old\r\n"));
    }

    // A choice by keyboard from the drop-down warns once, even when the Enter
    // that made it is handed to the list again after the drop-down closed, as
    // an accessibility bridge hands on every key once its listeners saw it.
    void keyboardChoiceWarnsOnce() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("bramtove.dat", "Q0ABC\r\nQ0XYZ\r\n");
        FrmMain& w = f.start();
        f.folder.write("TEXT/Q0XYZ.MES", "old\r\n");
        QComboBox* box = Combo1Of(w);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* view = box->view();
        QTRY_VERIFY(view->isVisible());
        // End goes to the last row, Q0XYZ, which is the one with a waiting message.
        QTest::keyClick(view, Qt::Key_End);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
        // Qt owns a posted event and deletes it after delivery, so it has to be created with new
        // and must not be deleted here.
        QCoreApplication::postEvent(
            view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        QCoreApplication::postEvent(
            view, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        // Posted events wait in the queue. Without this call the count below would be taken before
        // the second Enter arrived.
        QCoreApplication::processEvents();
        QCOMPARE(boxes.asked().size(), 1);
        QCOMPARE(boxes.asked()[0].text, Waiting.arg(QStringLiteral("Q0XYZ")));
        QVERIFY(box->currentText().isEmpty());
    }

    // ----- the subject and the message text -----

    void enterInSubjectMovesOn() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        Text1Of(w)->setFocus();
        QTest::keyClicks(Text1Of(w), "Hello");
        QTest::keyClick(Text1Of(w), Qt::Key_Return);
        QCOMPARE(Text1Of(w)->text(), QStringLiteral("Hello"));
        QCOMPARE(Focus(), static_cast<QWidget*>(Text2Of(w)));
        // The Return is used up by moving the focus and must not arrive in the message text as an
        // empty line.
        QVERIFY(Text2Of(w)->toPlainText().isEmpty());
    }

    void subjectLimitForTheOperatorOnly() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        QLineEdit* subject = Text1Of(w);
        subject->setFocus();
        QTest::keyClicks(subject, QString(40, QLatin1Char('a')));
        // Of the 40 letters typed, the last five are refused.
        QCOMPARE(subject->text(), QString(35, QLatin1Char('a')));

        // A paste keeps what fits, at the caret.
        subject->setText(QString(30, QLatin1Char('b')));
        subject->setCursorPosition(10);
        QApplication::clipboard()->setText(QStringLiteral("0123456789"));
        QTest::keyClick(subject, Qt::Key_V, Qt::ControlModifier);
        // The 30 letters leave room for five more, so 01234 goes in at position 10 and the caret
        // ends at 15. The text behind the caret is pushed along, not cut.
        QCOMPARE(subject->text(),
                 QString(10, QLatin1Char('b')) + "01234" + QString(20, QLatin1Char('b')));
        QCOMPARE(subject->cursorPosition(), 15);

        // Text the program puts there is kept whole; typing cannot lengthen it,
        // but it can be shortened and changed.
        const QString long50(50, QLatin1Char('c'));
        // QLineEdit's own maximum length would cut this text to 35 as well, so the limit has to
        // act on the operator's input alone.
        subject->setText(long50);
        QCOMPARE(subject->text(), long50);
        subject->end(false);
        QTest::keyClicks(subject, "xy");
        QCOMPARE(subject->text(), long50);
        QTest::keyClick(subject, Qt::Key_Backspace);
        QCOMPARE(subject->text().size(), 49);
        // After the Backspace 49 characters remain, still over the limit of 35, so the z is
        // refused.
        QTest::keyClicks(subject, "z");
        QCOMPARE(subject->text(), QString(49, QLatin1Char('c')));
        // A selection counts as removed before the new text is measured, so typing over an
        // overlong subject works.
        subject->selectAll();
        QTest::keyClicks(subject, "new");
        QCOMPARE(subject->text(), QStringLiteral("new"));
    }

    // The call and subject boxes hold one line: a paste keeps what comes before
    // its first line break, and the subject limit then applies as to any paste.
    void pasteKeepsOneLine_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("kept");
        // The same breaks are tried in both boxes. The box name starts the row name, which tells
        // the rows of the two boxes apart.
        for (const char* box : {"Combo1", "Text1"}) {
            const QString b = QString::fromLatin1(box);
            QTest::newRow(qPrintable(b + " LF")) << b << "Re: hello\n"
                                                 << "Re: hello";
            QTest::newRow(qPrintable(b + " CR LF")) << b << "q0abc\r\nmore"
                                                    << "q0abc";
            QTest::newRow(qPrintable(b + " CR")) << b << "q0abc\rmore"
                                                 << "q0abc";
            QTest::newRow(qPrintable(b + " lines")) << b << "one\ntwo\nthree"
                                                    << "one";
            // Nothing comes before the first break, so nothing is kept; the text behind it does
            // not move up.
            QTest::newRow(qPrintable(b + " break first")) << b << "\nlater"
                                                          << "";
        }
        // The cut at the line break leaves 40 letters, and the limit then leaves 35. The call box
        // has no such row, as the limit is the subject's.
        QTest::newRow("Text1 over the limit")
            << "Text1" << QString(40, 'x') + "\nx" << QString(35, 'x');
    }
    void pasteKeepsOneLine() {
        QFETCH(QString, box);
        QFETCH(QString, clipboard);
        QFETCH(QString, kept);
        MainWindowFixture f;
        FrmMain& w = f.start();
        QLineEdit* edit = box == "Text1" ? Text1Of(w) : Combo1Of(w)->lineEdit();
        edit->setFocus();
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), kept);
    }

    // What the paste kept is what the file gets: one subject line, then the empty line.
    void pastedSubjectSavesOneLine() {
        MainWindowFixture f;
        MsgBoxScript boxes;
        FrmMain& w = f.start();
        QTest::keyClicks(Combo1Of(w), "q0abc");
        QTest::keyClick(Combo1Of(w), Qt::Key_Tab);
        QApplication::clipboard()->setText(QStringLiteral("Re: hello\n"));
        QTest::keyClick(Text1Of(w), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(Text1Of(w), Qt::Key_Tab);
        QTest::keyClicks(Text2Of(w), "body");
        QTest::mouseClick(w.findChild<QWidget*>("Command3D1"), Qt::LeftButton);
        // Had the line break been pasted along, the file would have one more line between the
        // subject and the text.
        QCOMPARE(f.folder.read("TEXT/Q0ABC.MES"), QByteArray("Re: hello\r\n\r\nbody\r\n"));
    }

    void messageTextBox() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        QPlainTextEdit* text = Text2Of(w);
        text->setFocus();
        // A run of 300 letters has no blank at which the automatic line break could act, so it
        // stays one line.
        QTest::keyClicks(text, QString(300, QLatin1Char('x')));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, "second");
        QCOMPARE(text->document()->blockCount(), 2);
        // A block with a single layout line shows that the view does not wrap it on screen either.
        QCOMPARE(text->document()->firstBlock().layout()->lineCount(), 1);
        QVERIFY(text->toPlainText().endsWith("\nsecond"));
        QTest::keyClick(text, Qt::Key_Tab);
        QCOMPARE(Focus(), w.findChild<QWidget*>("Command3D1"));
        // Tab leaves the box for the save button, so it cannot enter a tab character.
        QVERIFY(!text->toPlainText().contains('\t'));
    }

    // ----- saving -----

    void saveAsksAndWritesTheExactBytes_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // The file holds the subject, an empty line and then the text, and every line ends in CR
        // LF, the last one included.
        QTest::newRow("two lines")
            << "Test"
            << "Hello\nWorld" << QByteArray("Test\r\n\r\nHello\r\nWorld\r\n");
        // An empty text still counts as one line, so three line ends follow the subject.
        QTest::newRow("empty text") << "Test"
                                    << "" << QByteArray("Test\r\n\r\n\r\n");
        // The text is written in Windows-1252, where the euro sign is the byte 80 and the no-break
        // space stays A0. The byte strings are split because a hex escape would otherwise swallow
        // the "e" and the "b" behind it.
        QTest::newRow("nbsp and 8-bit")
            << QString::fromUtf8("Gr\u00fc\u00dfe") << QString::fromUtf8("a\u00a0b \u20ac")
            << QByteArray("Gr\xFC\xDF"
                          "e\r\n\r\na\xA0"
                          "b \x80\r\n");
        // The break at the end of the text starts another, empty line, which gets its own line
        // end.
        QTest::newRow("final line break") << "S"
                                          << "a\n"
                                          << QByteArray("S\r\n\r\na\r\n\r\n");
    }
    void saveAsksAndWritesTheExactBytes() {
        QFETCH(QString, subject);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("bramtove.dat", "Q0ABC\r\n");
        FrmMain& w = f.start();
        QTest::keyClicks(Combo1Of(w), "q0abc");
        QTest::keyClick(Combo1Of(w), Qt::Key_Tab);
        Compose(w, subject, text);
        QTest::mouseClick(w.findChild<QWidget*>("Command3D1"), Qt::LeftButton);
        // No answer was scripted, and the save below still goes through, so the script's default
        // answer counts as consent.
        QCOMPARE(boxes.asked().size(), 1);
        QCOMPARE(boxes.asked()[0].text, QStringLiteral("Are You Sure?"));
        QCOMPARE(boxes.asked()[0].type, 36);
        QCOMPARE(boxes.asked()[0].title, QStringLiteral("SAVE MESSAGE"));
        QCOMPARE(f.folder.read("TEXT/Q0ABC.MES"), bytes);
        // A single file in the folder also shows that no temporary file was left behind.
        QCOMPARE(QDir(f.folder.file("TEXT")).entryList(QDir::Files), QStringList{"Q0ABC.MES"});
        QVERIFY(Combo1Of(w)->currentText().isEmpty());
        QVERIFY(Label5Of(w)->text().isEmpty());
        QVERIFY(Text1Of(w)->text().isEmpty());
        QVERIFY(Text2Of(w)->toPlainText().isEmpty());
        QCOMPARE(Combo1Of(w)->count(), 1);
        QCOMPARE(Focus(), static_cast<QWidget*>(Text1Of(w)));
    }

    // The next message counts its first line from nothing, however long the
    // last line of the one before was.
    void nextMessageBreaksItsFirstLineAfresh() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        FrmMain& w = f.start();
        QTest::keyClicks(Combo1Of(w), "q0abc");
        QTest::keyClick(Combo1Of(w), Qt::Key_Tab);
        Text1Of(w)->setText("S");
        Text2Of(w)->setFocus();
        // These 60 letters are the count that must not be carried over. With them, the blank typed
        // after the twenty letters below would be character 81 of its line.
        QTest::keyClicks(Text2Of(w), QString(60, 'a'));
        QTest::mouseClick(w.findChild<QWidget*>("Command3D1"), Qt::LeftButton);
        QVERIFY(Text2Of(w)->toPlainText().isEmpty());
        Text2Of(w)->setFocus();
        QTest::keyClicks(Text2Of(w), QString(20, 'b') + " ");
        // Lets pending events run first, so that a line break added with a delay would be seen by
        // the check.
        QCoreApplication::processEvents();
        QCOMPARE(Text2Of(w)->toPlainText(), QString(20, 'b') + " ");
        QTest::keyClicks(Text2Of(w), QString(48, 'c') + " ");
        QCoreApplication::processEvents();
        // 20 letters, a blank, 48 letters and a blank make 70 characters, and the break is added
        // behind that last blank.
        QCOMPARE(Text2Of(w)->toPlainText(), QString(20, 'b') + " " + QString(48, 'c') + " \n");
    }

    // The message text emptied by hand starts its line count afresh, as a save does.
    void emptiedTextBreaksAfresh_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
    }
    void emptiedTextBreaksAfresh() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MainWindowFixture f;
        FrmMain& w = f.start();
        Text2Of(w)->setFocus();
        QTest::keyClicks(Text2Of(w), QString(68, 'a'));
        // With everything selected, a single key is enough to empty the text.
        QTest::keyClick(Text2Of(w), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Text2Of(w), static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        QVERIFY(Text2Of(w)->toPlainText().isEmpty());
        // If the 68 letters still counted, the blank after abc would be character 72, beyond the
        // 70 at which the test above sees a break.
        QTest::keyClicks(Text2Of(w), QStringLiteral("abc def"));
        QCoreApplication::processEvents();
        QCOMPARE(Text2Of(w)->toPlainText(), QStringLiteral("abc def"));
    }

    void saveReplacesTheFileOfAnyCase() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("text/q0abc.mes", "old\r\n");
        // rmdir removes an empty folder only. With TEXT gone, the folder in small letters is the
        // one left for the save to find.
        QDir(f.folder.path()).rmdir("TEXT");
        // The old file is replaced, not written over: a hard link keeps it.
        QVERIFY(QFile::exists(f.folder.file("text/q0abc.mes")));
        // Both names now refer to the same file. Writing into it would change "kept" as well,
        // while putting a new file in its place leaves "kept" with the old text.
        QCOMPARE(::link(QFile::encodeName(f.folder.file("text/q0abc.mes")).constData(),
                        QFile::encodeName(f.folder.file("kept")).constData()),
                 0);
        FrmMain& w = f.start();
        // As a reopened message fills it.
        Combo1Of(w)->setEditText(QStringLiteral("Q0ABC"));
        Label5Of(w)->setText(QStringLiteral("Q0ABC.MES"));
        Compose(w, QStringLiteral("New"), QStringLiteral("Body"));
        QTest::mouseClick(w.findChild<QWidget*>("Command3D1"), Qt::LeftButton);
        QCOMPARE(boxes.asked().size(), 1);
        QCOMPARE(f.folder.read("text/q0abc.mes"), QByteArray("New\r\n\r\nBody\r\n"));
        QCOMPARE(f.folder.read("kept"), QByteArray("old\r\n"));
        // The hidden files are listed too, so a temporary file with a dot in front of its name
        // would be noticed.
        QCOMPARE(QDir(f.folder.file("text")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"q0abc.mes"});
    }

    void saveStopsEarly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<MsgBoxAnswer>("answer");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("asked");
        // The rows follow the order of the checks: the name, the subject, then the question. The
        // first two stop the save before a box appears, hence the count of 0.
        QTest::newRow("no message name") << ""
                                         << "S" << MsgBoxAnswer::Yes << "Combo1" << 0;
        QTest::newRow("no subject") << "Q0ABC.MES"
                                    << "" << MsgBoxAnswer::Yes << "Text1" << 0;
        QTest::newRow("answered No") << "Q0ABC.MES"
                                     << "S" << MsgBoxAnswer::No << "Command3D1" << 1;
    }
    void saveStopsEarly() {
        QFETCH(QString, name);
        QFETCH(QString, subject);
        QFETCH(MsgBoxAnswer, answer);
        QFETCH(QString, focus);
        QFETCH(int, asked);
        MsgBoxScript boxes;
        // Yes is scripted even where no question is expected. If one did come up, the save would
        // go on and the folder would no longer be empty.
        boxes.answer({answer});
        MainWindowFixture f;
        FrmMain& w = f.start();
        // The focus starts in the message text, so finding it elsewhere afterwards shows that the
        // click or the save moved it.
        Text2Of(w)->setFocus();
        Label5Of(w)->setText(name);
        Compose(w, subject, QStringLiteral("Text"));
        QTest::mouseClick(w.findChild<QWidget*>("Command3D1"), Qt::LeftButton);
        QCOMPARE(boxes.asked().size(), asked);
        QCOMPARE(Focus()->objectName(), focus);
        QVERIFY(QDir(f.folder.file("TEXT")).isEmpty());
        QCOMPARE(Label5Of(w)->text(), name);
        QCOMPARE(Text1Of(w)->text(), subject);
        QCOMPARE(Text2Of(w)->toPlainText(), QStringLiteral("Text"));
    }

    void refusedCallSign_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Leaving the box still turns the text into capitals, so the report quotes the call sign
        // in the form shown.
        QTest::newRow("slash") << "../q0abc"
                               << "../Q0ABC";
        QTest::newRow("backslash") << "..\\x"
                                   << "..\\X";
        QTest::newRow("dot dot") << ".."
                                 << "..";
        QTest::newRow("dot") << "."
                             << ".";
        QTest::newRow("colon") << "q0:x"
                               << "Q0:X";
        QTest::newRow("star") << "q*"
                              << "Q*";
        QTest::newRow("question mark") << "q?"
                                       << "Q?";
        QTest::newRow("quote") << "q\""
                               << "Q\"";
        QTest::newRow("angle") << "<q>"
                               << "<Q>";
        QTest::newRow("bar") << "a|b"
                             << "A|B";
        // The box shows a character with no 8-bit form as the "?" it would be written as.
        QTest::newRow("no 8-bit form") << QString::fromUtf8("q\u4e2d") << QStringLiteral("Q?");
        // Windows reserves such device names in any case of letters, and also with an extension,
        // as in the next row.
        QTest::newRow("device") << "con"
                                << "CON";
        QTest::newRow("device with extension") << "Com9.x"
                                               << "COM9.X";
    }
    void refusedCallSign() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        MsgBoxScript boxes;
        MainWindowFixture f;
        FrmMain& w = f.start();
        Type(Combo1Of(w), typed);
        QTest::keyClick(Combo1Of(w), Qt::Key_Tab);
        Compose(w, QStringLiteral("S"), QStringLiteral("Text"));
        QTest::mouseClick(w.findChild<QWidget*>("Command3D1"), Qt::LeftButton);
        // The one box is the refusal itself. The call sign is checked before "Are You Sure?", so
        // the operator is not asked about a save that cannot happen.
        QCOMPARE(boxes.asked().size(), 1);
        QCOMPARE(boxes.asked()[0].type, 16);
        QCOMPARE(boxes.asked()[0].title, QStringLiteral("SAVE MESSAGE"));
        // The blank behind the call sign makes sure that the report quotes it to its end and not
        // just its start.
        QVERIFY2(boxes.asked()[0].text.contains(QStringLiteral("Call Sign ") + shown + " "),
                 qPrintable(boxes.asked()[0].text));
        QVERIFY(boxes.asked()[0].text.contains(QStringLiteral("Not Been Saved")));
        QCOMPARE(Focus(), static_cast<QWidget*>(Combo1Of(w)));
        QCOMPARE(Text1Of(w)->text(), QStringLiteral("S"));
        QCOMPARE(Text2Of(w)->toPlainText(), QStringLiteral("Text"));
        QVERIFY(QDir(f.folder.file("TEXT")).isEmpty());
        // A name such as ../Q0ABC would put its file beside TEXT and not in it, so the folder
        // above is checked too. QDir sorts by name ignoring case, which puts bramtove.ini first.
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"bramtove.ini", "SCRIPTS", "TEXT"}));
    }

    // The refusal says why the call sign cannot name a file.
    void refusalNamesTheReason_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");
        QTest::newRow("path character") << "a/b"
                                        << "Cannot Be A File Name: It Holds \"/\", Which A File "
                                           "Name Cannot Hold.";
        // The reason names the "?" that the box shows, not the character that was typed.
        QTest::newRow("no 8-bit form")
            << QString::fromUtf8("q\u4e2d")
            << "Cannot Be A File Name: It Holds \"?\", Which A File Name Cannot Hold.";
        // Two dots contain no forbidden character that could be named, so the report states the
        // whole rule instead.
        QTest::newRow("dot dot") << ".."
                                 << "Cannot Be A File Name: It May Not Hold / \\ : * ? \" < > | Or "
                                    "A Control Character, Nor Be . Or ..";
        QTest::newRow("device")
            << "lpt1.log"
            << "Cannot Be A File Name: The Terminal's System Keeps CON, PRN, AUX, NUL, COM1 To "
               "COM9 And LPT1 To LPT9 For Its Devices, With Any Extension, And Cannot Open Such "
               "A File.";
    }
    void refusalNamesTheReason() {
        QFETCH(QString, typed);
        QFETCH(QString, why);
        MsgBoxScript boxes;
        MainWindowFixture f;
        FrmMain& w = f.start();
        Type(Combo1Of(w), typed);
        QTest::keyClick(Combo1Of(w), Qt::Key_Tab);
        Compose(w, QStringLiteral("S"), QStringLiteral("Text"));
        QTest::mouseClick(w.findChild<QWidget*>("Command3D1"), Qt::LeftButton);
        QCOMPARE(boxes.asked().size(), 1);
        // Only the end is compared, because the part with the call sign is covered by
        // refusedCallSign.
        QVERIFY2(boxes.asked()[0].text.endsWith(why), qPrintable(boxes.asked()[0].text));
        QVERIFY(QDir(f.folder.file("TEXT")).isEmpty());
    }

    // Whatever stops the write, the old message stays byte for byte with
    // nothing beside it, the report gives the reason, and the composition
    // stays for another try.
    void failedSaveKeepsTheComposition_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("why"); // with {text}, {outside} and {folder} filled in
        QTest::newRow("no TEXT folder") << "missing"
                                        << "The Folder {text} Does Not Exist.";
        // OsText supplies the expected wording from the error number, so the row does not repeat
        // the system's text.
        QTest::newRow("TEXT folder not writable") << "readonly" << OsText(EACCES);
        QTest::newRow("disk full midway") << "full" << OsText(ENOSPC);
        QTest::newRow("a folder in the way") << "folder" << OsText(EISDIR);
        QTest::newRow("a link out of the folder")
            << "link"
            << "The Name Leads Through A Link To {outside}/theirs, Outside {folder}, Where "
               "Nothing Is Written.";
    }
    void failedSaveKeepsTheComposition() {
        QFETCH(QString, cause);
        QFETCH(QString, why);
        MsgBoxScript boxes;
        MainWindowFixture f;
        QTemporaryDir outside;
        const QString text = f.folder.file("TEXT");
        const QByteArray old("Old\r\n\r\nWaiting\r\n");
        // Stays empty for the causes that are set up as real files and folders, and is filled for
        // the two that need a simulated failure.
        std::optional<ScopedWriteFault::Step> failing;
        if (cause == "missing") {
            QDir(text).removeRecursively();
        } else if (cause == "folder") {
            QDir(text).mkdir("Q0ABC.MES");
        } else if (cause == "link") {
            // The target lies in another temporary folder and holds the old message, so a write
            // that followed the link would change it.
            QFile theirs(outside.filePath("theirs"));
            QVERIFY(theirs.open(QIODevice::WriteOnly));
            theirs.write(old);
            theirs.close();
            QVERIFY(QFile::link(outside.filePath("theirs"), text + "/Q0ABC.MES"));
        } else {
            f.folder.write("TEXT/Q0ABC.MES", old);
            failing =
                cause == "full" ? ScopedWriteFault::Step::Write : ScopedWriteFault::Step::Create;
        }
        // Taken before the save and compared afterwards, this list reveals a leftover temporary
        // file as well as a vanished message. Hidden and system entries are included so that such
        // a file cannot escape the comparison.
        const QStringList before = QDir(text).entryList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
        FrmMain& w = f.start();
        std::optional<ScopedWriteFault> fault;
        // The fault is switched on after start(), so writes made while the window opens are not
        // affected. It then lasts to the end of the test, beyond the save.
        if (failing)
            fault.emplace(*failing, cause == "full" ? ENOSPC : EACCES);
        // As a reopened message fills it.
        Combo1Of(w)->setEditText(QStringLiteral("Q0ABC"));
        Label5Of(w)->setText(QStringLiteral("Q0ABC.MES"));
        Compose(w, QStringLiteral("S"), QStringLiteral("Text"));
        QTest::mouseClick(w.findChild<QWidget*>("Command3D1"), Qt::LeftButton);
        // The first box is the question and the second is the report, so these failures show up
        // after the operator has agreed.
        QCOMPARE(boxes.asked().size(), 2);
        const auto& report = boxes.asked()[1];
        QCOMPARE(report.type, 16);
        QCOMPARE(report.title, QStringLiteral("SAVE MESSAGE"));
        // The placeholders are filled in here because the temporary folders differ from run to run
        // and are not known when the table is built.
        QCOMPARE(report.text, QStringLiteral("The Message Q0ABC.MES Was Not Saved.\n\n") +
                                  why.replace("{text}", QDir::toNativeSeparators(text))
                                      .replace("{outside}", outside.path())
                                      .replace("{folder}", f.folder.path()));
        QCOMPARE(Combo1Of(w)->currentText(), QStringLiteral("Q0ABC"));
        QCOMPARE(Label5Of(w)->text(), QStringLiteral("Q0ABC.MES"));
        QCOMPARE(Text1Of(w)->text(), QStringLiteral("S"));
        QCOMPARE(Text2Of(w)->toPlainText(), QStringLiteral("Text"));
        QCOMPARE(QDir(text).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot),
                 before);
        // With no folder or with a folder in the way there is no old message to read. In the link
        // case the read follows the link, so it checks the file outside.
        if (cause != "missing" && cause != "folder")
            QCOMPARE(f.folder.read("TEXT/Q0ABC.MES"), old);
    }
};

// Creates a QApplication before the tests run, which widgets, focus and the clipboard depend on.
QTEST_MAIN(ComposeTest)
#include "compose.moc"
