/*
 * Drives the re-edit and delete pickers of the main window with simulated clicks and keys, then
 * checks what they did to the composition, to the message files and to the message boxes shown. A
 * test typically writes files into the fixture's program folder, starts the main window, opens a
 * picker by its button, picks an entry and waits for the picker to be destroyed before it compares
 * anything. Files have to be in place before the picker opens, since the list is made at that
 * moment. The answerer for message boxes is shared by the process, so tests that install their own
 * take it out again before their locals go.
 */
#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "controls/file_list_box.h"
#include "controls/sscommand.h"
#include "controls/sspanel.h"
#include "platform/msgbox.h"
#include "tests/support/main_window.h"
#include "tests/support/msgbox_script.h"
#include "tests/support/readout.h"

namespace {
// Compared word for word wherever the delete picker asks before deleting, so a change of the
// wording is made here once.
const QString DeleteQuestion = QStringLiteral("Do You Want To Delete This Message?");

// Gives null while no window of that name exists under the main window; tests rely on this both to
// prove that a picker is not there yet and to notice that it failed to open.
QWidget* Picker(const FrmMain& w, const QString& name) {
    return w.findChild<QWidget*>(name);
}
// The search starts at the picker because the main window has a file list of its own.
FileListBox* ListOf(const QWidget* picker) {
    return picker->findChild<FileListBox*>(QStringLiteral("File1"));
}

// A click as the window system delivers it, so a modal window blocks it.
void ClickButton(FrmMain& w, const char* name) {
    // A failed check here leaves this helper only. The failure is recorded, but the calling test
    // goes on with its next line.
    SSCommand* button = w.findChild<SSCommand*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    // The click is sent to the native window, not to the button, so the button's centre is first
    // mapped to the main window's coordinates. A click sent straight to the button would say
    // nothing about whether a modal picker blocks it.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                      button->mapTo(&w, button->rect().center()));
}

// Opens a picker with its button, as the operator does; `name` is the window.
QWidget* Open(FrmMain& w, const QString& name) {
    // Any name but RE_EDIT takes the delete button, so a misspelt name opens the delete picker and
    // then yields null from the lookup below.
    ClickButton(w, name == QLatin1String("RE_EDIT") ? "Command3D9" : "Command3D10");
    QWidget* picker = Picker(w, name);
    // Clicks and keys are meaningful only once the window is on the screen. Null stands both for a
    // picker that was not made and for one not exposed in time, so one check in the caller covers
    // both.
    if (picker && !QTest::qWaitForWindowExposed(picker))
        return nullptr;
    return picker;
}

// A pick with the mouse on the list's entry of that name.
void Pick(QWidget* picker, const QString& fileName, Qt::MouseButton button = Qt::LeftButton) {
    FileListBox* list = ListOf(picker);
    // The row is looked up by the name as shown, so two entries that look alike cannot be told
    // apart here; namesAreBytes clicks by row number for that reason.
    const int row = list->rowOfShownName(fileName);
    QVERIFY2(row >= 0, qPrintable(fileName));
    // An item view takes its mouse events through the viewport, so the click goes there and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), button, {}, list->rowRect(row).center());
}

// The program icon, as the main window carries it, at the sizes a window
// manager asks for.
void CompareIcons(const QWidget* window, const QWidget* main) {
    // The rendered images are compared, since two QIcon objects offer no comparison of their
    // content.
    for (const int size : {16, 32, 48}) {
        const QImage expected = main->windowIcon().pixmap(QSize(size, size)).toImage();
        // Without this check two missing icons would give two null images and pass as equal.
        QVERIFY(!expected.isNull());
        QCOMPARE(window->windowIcon().pixmap(QSize(size, size)).toImage(), expected);
    }
}

// The message text as the box holds it, each line ended by LF but the last.
QString TextOf(const FrmMain& w) {
    // The raw text keeps a no-break space as it is, where toPlainText would turn it into an
    // ordinary space. The row "8-bit bytes" depends on this: its byte A0 has to be seen as U+00A0.
    return Text2Of(w)->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The QPointer turns null when the widget is destroyed, and it is taken by reference so that the
// change is seen here. A picker that was merely hidden makes the wait run out and fail.
void WaitGone(const QPointer<QWidget>& picker) {
    QTRY_VERIFY(!picker);
}

// Sets the four widgets directly, without typing. The name label is therefore filled by hand,
// "Q0Z" giving "Q0Z.MES", instead of by leaving the call box.
void Compose(FrmMain& w, const QString& call, const QString& subject, const QString& text) {
    Combo1Of(w)->setEditText(call);
    Label5Of(w)->setText(call + QStringLiteral(".MES"));
    Text1Of(w)->setText(subject);
    Text2Of(w)->setPlainText(text);
}

// A snapshot of the composition, compared field by field. A default-made one has four empty
// fields, which is what the window must show after a message has been deleted.
struct Shown {
    QString call, name, subject, text;
    bool operator==(const Shown&) const = default;
};
Shown ShownIn(const FrmMain& w) {
    return {Combo1Of(w)->currentText(), Label5Of(w)->text(), Text1Of(w)->text(), TextOf(w)};
}
// Puts a snapshot on one line for failure messages. The four values are filled in by one call of
// arg, so a "%1" inside a subject or text is not taken for a placeholder.
QByteArray Describe(const Shown& s) {
    return QStringLiteral("[%1|%2|%3|%4]").arg(s.call, s.name, s.subject, s.text).toUtf8();
}
} // namespace

// Each test makes its own MainWindowFixture, and for a data-driven test that happens once per row,
// so a row must write every file it needs and can expect no message left from the row before.
class MessagePickersTest : public QObject {
    Q_OBJECT
private slots:
    // The one difference in behaviour between the rows is the last column: the re-edit picker is
    // modal, the delete picker is not.
    void windows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("modal");
        // The list checked below starts at y 32 and is 171 high, so it reaches 203. This client
        // area is 202 high, which cuts off the list's last pixel row; the delete window is high
        // enough but too narrow.
        QTest::newRow("re-edit") << "RE_EDIT"
                                 << "Re-Edit"
                                 << "Select A Message To Re-Edit" << QSize(161, 202) << true;
        // The heading and the list are 2 pixels wider than this window.
        QTest::newRow("delete") << "deletemes"
                                << "Delete"
                                << "Select A Message To Delete" << QSize(159, 203) << false;
    }
    void windows() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(QSize, client);
        QFETCH(bool, modal);
        MsgBoxScript boxes;
        MainWindowFixture f;
        // Three names for one listing: in plain byte order "Q0B.MES" would come before "q0a.mes",
        // so the expected order shows that case is ignored, and the .TXT file must not be listed
        // at all.
        f.folder.write("TEXT/Q0B.MES", "b\r\n\r\n\r\n");
        f.folder.write("TEXT/q0a.mes", "a\r\n\r\n\r\n");
        f.folder.write("TEXT/Q0C.TXT", "c\r\n");
        FrmMain& w = f.start();
        QVERIFY(!Picker(w, name));
        QWidget* picker = Open(w, name);
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), caption);
        QCOMPARE(picker->size(), client);
        // Equal minimum and maximum sizes are what keep the operator from resizing the window.
        QCOMPARE(picker->minimumSize(), picker->maximumSize());
        QVERIFY(!(picker->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(picker->windowFlags() & Qt::WindowMaximizeButtonHint));
        CompareIcons(picker, &w);
        const QRect screen = picker->screen()->geometry();
        // The centres are whole pixels, rounded for even sizes, so a few pixels of difference are
        // allowed.
        QVERIFY(qAbs(picker->geometry().center().x() - screen.center().x()) <= 3);
        QVERIFY(qAbs(picker->geometry().center().y() - screen.center().y()) <= 3);

        auto* panel = picker->findChild<SSPanel*>(QStringLiteral("Panel3D1"));
        QCOMPARE(panel->caption(), heading);
        // The heading covers y 0 to 32 and the list begins at y 32, so the two share exactly one
        // pixel row; the test of what lies in front probes that row.
        QCOMPARE(panel->geometry(), QRect(0, 0, 161, 33));
        FileListBox* list = ListOf(picker);
        QCOMPARE(list->geometry(), QRect(0, 32, 161, 171));
        QVERIFY(list->font().bold());
        // The list lies in front of the heading it overlaps.
        QWidget* front = picker->childAt(80, 32);
        // childAt returns the innermost widget at the point, which may be a child of the list such
        // as its viewport, so an ancestor check is needed beside the plain comparison.
        QVERIFY(front == list || list->isAncestorOf(front));
        // The list has the focus from the start, so the keys work without a click. The cast is
        // there because QCOMPARE wants both sides to have the same type.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        QCOMPARE(ShownNames(*list), (QStringList{"q0a.mes", "Q0B.MES"}));
        // The first name is highlighted, nothing is picked yet.
        QCOMPARE(list->highlightedRow(), 0);
        QVERIFY(list->selectionModel()->isRowSelected(0));
        // The name label is filled when a message is loaded, so an empty label shows that
        // highlighting the first name has loaded nothing.
        QVERIFY(Label5Of(w)->text().isEmpty());

        QCOMPARE(picker->isModal(), modal);
        QCOMPARE(QApplication::activeModalWidget(), modal ? picker : nullptr);
        // The main window takes clicks only while the modeless picker is open.
        Compose(w, "Q0Z", "Subject", "Text");
        // This is the button that saves. Behind the modal picker the click is lost, so there is no
        // box and no file; beside the modeless one the save goes through, with one box and the new
        // file Q0Z.MES.
        ClickButton(w, "Command3D1");
        QCOMPARE(boxes.asked().size(), modal ? 0 : 1);
        QCOMPARE(QFile::exists(f.folder.file("TEXT/Q0Z.MES")), !modal);
    }

    // Esc closes either picker and leaves the main window as it was.
    void escape_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("re-edit") << "RE_EDIT";
        QTest::newRow("delete") << "deletemes";
    }
    void escape() {
        QFETCH(QString, name);
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("TEXT/Q0ABC.MES", "Stored\r\n\r\nStored text\r\n");
        FrmMain& w = f.start();
        // The composition differs from the stored message in every field, so a load by mistake
        // would show in the comparison.
        Compose(w, "Q0X", "Mine", "My text");
        const Shown before = ShownIn(w);
        QPointer<QWidget> picker = Open(w, name);
        QVERIFY(picker);
        QTest::keyClick(ListOf(picker), Qt::Key_Escape);
        WaitGone(picker);
        QVERIFY(ShownIn(w) == before);
        QVERIFY(boxes.asked().isEmpty());
        // The stored file is read back because a closed delete picker must not have touched it
        // either.
        QCOMPARE(f.folder.read("TEXT/Q0ABC.MES"), QByteArray("Stored\r\n\r\nStored text\r\n"));
        // With the re-edit picker gone the main window takes clicks again.
        ClickButton(w, "Command3D1");
        // No box had been asked before this click, so the single one comes from saving Q0X and
        // proves that the click arrived.
        QCOMPARE(boxes.asked().size(), 1);
    }

    // A message saved, re-edited and saved again is the same file; a file not
    // written by the program loads as the reading rule gives it and is then
    // saved in the program's own form.
    void reEditAndSaveAgain_data() {
        // What the rows show of the reading rule: the first line is the subject, the second is
        // skipped, and the rest is the text without its last line end. Saving writes the subject,
        // an empty line and the text, and adds one line end.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray two("Test\r\n\r\nHello\r\nWorld\r\n");
        QTest::newRow("two lines") << two << "Test"
                                   << "Hello\nWorld" << two;
        // The text ends with a line break of its own, "Hello\n", and saving adds one more. That is
        // why the file ends with two, and why loading may take off only one.
        const QByteArray final("S\r\n\r\nHello\r\n\r\n");
        QTest::newRow("final line break") << final << "S"
                                          << "Hello\n"
                                          << final;
        // An empty text is still written as one line, so the third line end belongs to the text. A
        // one-line file, as in the last row, gains both missing line ends when it is saved.
        const QByteArray empty("S\r\n\r\n\r\n");
        QTest::newRow("empty text") << empty << "S"
                                    << "" << empty;
        // After the subject and the skipped line come the lines "", "a", "", "" and "b", so blank
        // lines at the start and in the middle of the text must survive.
        const QByteArray blank("S\r\n\r\n\r\na\r\n\r\n\r\nb\r\n");
        QTest::newRow("blank lines") << blank << "S"
                                     << "\na\n\n\nb" << blank;
        // Byte 80 is read as the euro sign, as in Windows-1252; Latin-1 would make it a control
        // character. Each of these bytes has to come back unchanged after the save.
        const QByteArray high("\xE4 S\r\n\r\nx\xA0y\x80\r\n\xFF\r\n");
        QTest::newRow("8-bit bytes") << high << QString::fromUtf8("\u00e4 S")
                                     << QString::fromUtf8("x\u00a0y\u20ac\n\u00ff") << high;
        // Forty characters, which loading and saving must pass on uncut although the subject box
        // would not let them be typed.
        const QByteArray longSubject("1234567890123456789012345678901234567890\r\n\r\nx\r\n");
        QTest::newRow("subject longer than typing allows")
            << longSubject << "1234567890123456789012345678901234567890"
            << "x" << longSubject;
        // A last line without a line end still counts as a line, and the save supplies the end it
        // lacked.
        QTest::newRow("no final line end") << QByteArray("S\r\n\r\na\r\nb") << "S"
                                           << "a\nb" << QByteArray("S\r\n\r\na\r\nb\r\n");
        // The second line is dropped whatever it holds: "--" reaches neither the subject nor the
        // text, and the save writes an empty line in its place.
        QTest::newRow("lf line ends, second line not empty") << QByteArray("S\n--\na\n") << "S"
                                                             << "a" << QByteArray("S\r\n\r\na\r\n");
        QTest::newRow("one line") << QByteArray("S\r\n") << "S"
                                  << "" << QByteArray("S\r\n\r\n\r\n");
    }
    void reEditAndSaveAgain() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, subject);
        QFETCH(QString, text);
        QFETCH(QByteArray, saved);
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("TEXT/Q0ABC.MES", stored);
        FrmMain& w = f.start();
        // Fills the window first, so that any part the load fails to replace is noticed.
        Compose(w, "Q0X", "Replaced", "Replaced\ntext");
        // The first round loads the file as the row gives it. The later rounds load what the
        // program itself wrote, so they show that the saved form no longer changes.
        for (int round = 0; round < 3; ++round) {
            QPointer<QWidget> picker = Open(w, "RE_EDIT");
            QVERIFY(picker);
            Pick(picker, "Q0ABC.MES");
            WaitGone(picker);
            // The call is the file's name without its extension, and the label carries the whole
            // name.
            const Shown expected{"Q0ABC", "Q0ABC.MES", subject, text};
            QVERIFY2(ShownIn(w) == expected, Describe(ShownIn(w)).constData());
            ClickButton(w, "Command3D1");
            QCOMPARE(f.folder.read("TEXT/Q0ABC.MES"), saved);
            // A successful save empties the name label, so the next round's label can come only
            // from the next load.
            QVERIFY(Label5Of(w)->text().isEmpty());
            // From the first save on, the file is in the program's own form.
            stored = saved;
        }
        // A save under a slightly different name would leave a second file here.
        QCOMPARE(QDir(f.folder.file("TEXT")).entryList(QDir::Files), QStringList{"Q0ABC.MES"});
        // The number of boxes does not matter, but another title would mean that a load had
        // complained.
        for (const auto& box : boxes.asked())
            QCOMPARE(box.title, QStringLiteral("SAVE MESSAGE"));
    }

    // A file of no lines leaves nothing of the message shown before.
    void emptyFileEmptiesTheSubjectToo() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("TEXT/Q0ABC.MES", "");
        FrmMain& w = f.start();
        Compose(w, "Q0X", "Old subject", "Old text");
        QPointer<QWidget> picker = Open(w, "RE_EDIT");
        QVERIFY(picker);
        Pick(picker, "Q0ABC.MES");
        WaitGone(picker);
        // The extra parentheses are needed because the preprocessor would take the commas inside
        // the braces for separators between macro arguments.
        QVERIFY2((ShownIn(w) == Shown{"Q0ABC", "Q0ABC.MES", "", ""}),
                 Describe(ShownIn(w)).constData());
        // Saving needs a subject, so the empty file is left alone.
        ClickButton(w, "Command3D1");
        QVERIFY(boxes.asked().isEmpty());
        // The refused save says nothing; it moves the focus to the subject box, where the missing
        // entry belongs.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Text1Of(w)));
    }

    // A name in lower case is kept as the list gives it and saved back to itself.
    void lowerCaseNameSavedBackToItself() {
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("TEXT/q0abc.mes", "Old\r\n\r\nOld text\r\n");
        FrmMain& w = f.start();
        QPointer<QWidget> picker = Open(w, "RE_EDIT");
        QVERIFY(picker);
        Pick(picker, "q0abc.mes");
        WaitGone(picker);
        QCOMPARE(Combo1Of(w)->currentText(), QStringLiteral("q0abc"));
        QCOMPARE(Label5Of(w)->text(), QStringLiteral("q0abc.mes"));
        // The text alone is changed, so the saved file must still begin with the loaded subject
        // "Old".
        Text2Of(w)->setPlainText(QStringLiteral("New text"));
        ClickButton(w, "Command3D1");
        // On a file system that tells case apart, a save under an upper-case name would have left
        // two files.
        QCOMPARE(QDir(f.folder.file("TEXT")).entryList(QDir::Files), QStringList{"q0abc.mes"});
        QCOMPARE(f.folder.read("TEXT/q0abc.mes"), QByteArray("Old\r\n\r\nNew text\r\n"));

        // Leaving the call box upper-cases the name; the same file is replaced.
        picker = Open(w, "RE_EDIT");
        QVERIFY(picker);
        Pick(picker, "q0abc.mes");
        WaitGone(picker);
        Combo1Of(w)->setFocus();
        // Tab takes the focus from the call box, and that is the step that rewrites the label in
        // upper case.
        QTest::keyClick(Combo1Of(w), Qt::Key_Tab);
        QCOMPARE(Label5Of(w)->text(), QStringLiteral("Q0ABC.MES"));
        Text2Of(w)->setPlainText(QStringLiteral("Newer text"));
        ClickButton(w, "Command3D1");
        // The label now says Q0ABC.MES, yet the file keeps its lower-case name: the save finds the
        // existing file ignoring case and writes into it.
        QCOMPARE(QDir(f.folder.file("TEXT")).entryList(QDir::Files), QStringList{"q0abc.mes"});
        QCOMPARE(f.folder.read("TEXT/q0abc.mes"), QByteArray("Old\r\n\r\nNewer text\r\n"));
    }

    // The keys that move through the list move the highlight only; Enter or
    // Space picks the highlighted name.
    void keys_data() {
        // Every row starts on the first of the four files Q0A to Q0D. The columns give the keys
        // that move the highlight, the key that picks, and the name that must then be loaded.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<Qt::Key>>("moves");
        QTest::addColumn<Qt::Key>("pick");
        QTest::addColumn<QString>("loaded");
        using Keys = QList<Qt::Key>;
        QTest::newRow("Enter at once") << "RE_EDIT" << Keys{} << Qt::Key_Return << "Q0A.MES";
        QTest::newRow("Down") << "RE_EDIT" << Keys{Qt::Key_Down} << Qt::Key_Return << "Q0B.MES";
        QTest::newRow("End") << "RE_EDIT" << Keys{Qt::Key_End} << Qt::Key_Return << "Q0D.MES";
        // End goes to the fourth name and Up back to the third, Q0C. This row also shows that
        // Space picks as Enter does.
        QTest::newRow("End, Up") << "RE_EDIT" << Keys{Qt::Key_End, Qt::Key_Up} << Qt::Key_Space
                                 << "Q0C.MES";
        // Four names fit on one page, so Page Down lands on the last one. Key_Enter is the key of
        // the number pad, distinct from Key_Return.
        QTest::newRow("Page Down")
            << "RE_EDIT" << Keys{Qt::Key_PageDown} << Qt::Key_Enter << "Q0D.MES";
        QTest::newRow("End, Home")
            << "RE_EDIT" << Keys{Qt::Key_End, Qt::Key_Home} << Qt::Key_Return << "Q0A.MES";
        QTest::newRow("End, Page Up")
            << "RE_EDIT" << Keys{Qt::Key_End, Qt::Key_PageUp} << Qt::Key_Return << "Q0A.MES";
        // A letter goes on to the next name that begins with it.
        QTest::newRow("typed letter")
            << "RE_EDIT" << Keys{Qt::Key_Q} << Qt::Key_Return << "Q0B.MES";
        QTest::newRow("delete, End")
            << "deletemes" << Keys{Qt::Key_End} << Qt::Key_Return << "Q0D.MES";
    }
    void keys() {
        QFETCH(QString, name);
        QFETCH(QList<Qt::Key>, moves);
        QFETCH(Qt::Key, pick);
        QFETCH(QString, loaded);
        MsgBoxScript boxes;
        // Answering No leaves the message loaded, so the delete row can be checked in the same way
        // as the others. The re-edit rows ask nothing and leave the answer unused.
        boxes.answer({MsgBoxAnswer::No});
        MainWindowFixture f;
        for (const char* call : {"Q0A", "Q0B", "Q0C", "Q0D"})
            f.folder.write(QStringLiteral("TEXT/%1.MES").arg(call), QByteArray(call) + "\r\n");
        FrmMain& w = f.start();
        QPointer<QWidget> picker = Open(w, name);
        QVERIFY(picker);
        for (const Qt::Key key : moves)
            QTest::keyClick(ListOf(picker), key);
        // Checked between moving and picking: the moves alone must neither close the picker nor
        // load anything.
        QVERIFY(picker && picker->isVisible());
        QVERIFY(Label5Of(w)->text().isEmpty());
        QTest::keyClick(ListOf(picker), pick);
        WaitGone(picker);
        QCOMPARE(Label5Of(w)->text(), loaded);
        // Each file holds its own call as its subject, so the first three characters of "Q0B.MES"
        // are also the subject expected from it.
        QCOMPARE(Text1Of(w)->text(), loaded.left(3));
        QCOMPARE(boxes.asked().size(), name == QLatin1String("deletemes") ? 1 : 0);
    }

    // Only the left button picks; a click on the blank space below the names
    // picks nothing, and in a list of no names it closes the window.
    void mouseButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("re-edit") << "RE_EDIT";
        QTest::newRow("delete") << "deletemes";
    }
    void mouseButtons() {
        QFETCH(QString, name);
        MsgBoxScript boxes;
        boxes.answer({MsgBoxAnswer::No});
        MainWindowFixture f;
        f.folder.write("TEXT/Q0A.MES", "A\r\n\r\n\r\n");
        f.folder.write("TEXT/Q0B.MES", "B\r\n\r\n\r\n");
        FrmMain& w = f.start();
        QPointer<QWidget> picker = Open(w, name);
        QVERIFY(picker);
        // The clicks fall on the second name, so a button wrongly accepted would either load Q0B
        // or at least move the highlight away from row 0.
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
            Pick(picker, "Q0B.MES", button);
        FileListBox* list = ListOf(picker);
        // Three pixels above the lower edge of the list, far below its two names.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(10, list->viewport()->height() - 3));
        QVERIFY(picker && picker->isVisible());
        QCOMPARE(list->highlightedRow(), 0);
        QVERIFY(boxes.asked().isEmpty());
        QVERIFY(Label5Of(w)->text().isEmpty());
        Pick(picker, "Q0B.MES");
        WaitGone(picker);
        QCOMPARE(Label5Of(w)->text(), QStringLiteral("Q0B.MES"));

        // With the whole TEXT folder gone the next opening has no names to list, which is the case
        // where a click closes the window.
        QVERIFY(QDir(f.folder.file("TEXT")).removeRecursively());
        Compose(w, "Q0X", "Mine", "My text");
        const Shown before = ShownIn(w);
        picker = Open(w, name);
        QVERIFY(picker);
        // This point would lie on the first name if there were one.
        QTest::mouseClick(ListOf(picker)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        WaitGone(picker);
        QVERIFY(ShownIn(w) == before);
        // The one box of the delete row dates from the pick of Q0B; closing the empty list has
        // added none.
        QCOMPARE(boxes.asked().size(), name == QLatin1String("deletemes") ? 1 : 0);
    }

    // Each opening lists the folder as it is then; TEXT is found in any case
    // and a missing one gives an empty list.
    void listedAtEachOpening_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("re-edit") << "RE_EDIT";
        QTest::newRow("delete") << "deletemes";
    }
    void listedAtEachOpening() {
        QFETCH(QString, name);
        MainWindowFixture f;
        FrmMain& w = f.start();
        // Problems come back as marker texts instead of through QVERIFY, whose plain return would
        // not compile in a lambda that returns a list. The comparison then fails and shows the
        // marker.
        const auto listed = [&] {
            QPointer<QWidget> picker = Open(w, name);
            if (!picker)
                return QStringList{"no window"};
            const QStringList names = ShownNames(*ListOf(picker));
            QTest::keyClick(ListOf(picker), Qt::Key_Escape);
            // The picker must be really gone before the next call; otherwise the delete button
            // would bring back the old window with its old list.
            if (!QTest::qWaitFor([&] { return !picker; }))
                return QStringList{"still open"};
            return names;
        };
        QCOMPARE(listed(), QStringList{});
        f.folder.write("TEXT/Q0A.MES", "A\r\n");
        QCOMPARE(listed(), QStringList{"Q0A.MES"});
        // The file written before the renaming must still be listed, together with one added under
        // the new spelling.
        QVERIFY(QDir(f.folder.path()).rename("TEXT", "text"));
        f.folder.write("text/Q0B.MES", "B\r\n");
        QCOMPARE(listed(), (QStringList{"Q0A.MES", "Q0B.MES"}));
        QVERIFY(QDir(f.folder.file("text")).removeRecursively());
        QCOMPARE(listed(), QStringList{});
    }

    // A file gone since the list was made changes nothing and is not offered
    // for deleting.
    void pickedFileGone_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("re-edit") << "RE_EDIT";
        QTest::newRow("delete") << "deletemes";
    }
    void pickedFileGone() {
        QFETCH(QString, name);
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("TEXT/Q0ABC.MES", "Stored\r\n\r\nText\r\n");
        FrmMain& w = f.start();
        Compose(w, "Q0X", "Mine", "My text");
        const Shown before = ShownIn(w);
        QPointer<QWidget> picker = Open(w, name);
        QVERIFY(picker);
        // Removed after the list was filled, so the entry can still be clicked although its file
        // is gone.
        QVERIFY(QFile::remove(f.folder.file("TEXT/Q0ABC.MES")));
        Pick(picker, "Q0ABC.MES");
        WaitGone(picker);
        QVERIFY2(ShownIn(w) == before, Describe(ShownIn(w)).constData());
        // Neither an error nor the delete question may appear.
        QVERIFY(boxes.asked().isEmpty());
    }

    // The message is loaded and the window closed before the question; Yes
    // deletes the file and empties the composition, No keeps both.
    void deleteQuestion_data() {
        QTest::addColumn<MsgBoxAnswer>("answer");
        QTest::newRow("yes") << MsgBoxAnswer::Yes;
        QTest::newRow("no") << MsgBoxAnswer::No;
    }
    void deleteQuestion() {
        QFETCH(MsgBoxAnswer, answer);
        MainWindowFixture f;
        const QByteArray stored("Stored\r\n\r\nStored text\r\n");
        f.folder.write("TEXT/Q0ABC.MES", stored);
        f.folder.write("TEXT/Q0DEF.MES", "Other\r\n\r\n\r\n");
        FrmMain& w = f.start();
        Compose(w, "Q0X", "Mine", "My text");
        QPointer<QWidget> picker = Open(w, "deletemes");
        QVERIFY(picker);
        const Shown loaded{"Q0ABC", "Q0ABC.MES", "Stored", "Stored text"};
        QList<MsgBoxScript::Asked> asked;
        bool loadedWhenAsked = false;
        bool pickerShownWhenAsked = true;
        // An answerer of its own, because the state of both windows has to be noted at the moment
        // of the question. It holds references to locals of this test, so it is removed right
        // after the pick.
        SetMsgBoxAnswerer([&](const QString& text, MsgBoxType type, const QString& title) {
            asked.append({text, static_cast<int>(type), title});
            loadedWhenAsked = ShownIn(w) == loaded;
            // False both for a picker that is hidden and for one already destroyed; either counts
            // as closed.
            pickerShownWhenAsked = picker && picker->isVisible();
            return answer;
        });
        // The question is asked and answered inside this click, which is why the answerer can be
        // taken out on the next line.
        Pick(picker, "Q0ABC.MES");
        SetMsgBoxAnswerer({});
        WaitGone(picker);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].text, DeleteQuestion);
        QCOMPARE(asked[0].type, 36);
        QCOMPARE(asked[0].title, QStringLiteral("DELETE"));
        QVERIFY(loadedWhenAsked);
        QVERIFY(!pickerShownWhenAsked);
        const bool yes = answer == MsgBoxAnswer::Yes;
        QCOMPARE(QFile::exists(f.folder.file("TEXT/Q0ABC.MES")), !yes);
        if (!yes)
            QCOMPARE(f.folder.read("TEXT/Q0ABC.MES"), stored);
        QCOMPARE(f.folder.read("TEXT/Q0DEF.MES"), QByteArray("Other\r\n\r\n\r\n"));
        // After Yes all four fields are empty, and not restored to the composition that was there
        // before the pick; after No the loaded message stays.
        const Shown after = yes ? Shown{} : loaded;
        QVERIFY2(ShownIn(w) == after, Describe(ShownIn(w)).constData());
        // The next opening no longer lists a deleted message.
        picker = Open(w, "deletemes");
        QVERIFY(picker);
        // Q0DEF.MES is listed in both cases, so a size of 1 means that Q0ABC.MES alone has gone.
        QCOMPARE(ShownNames(*ListOf(picker)).size(), yes ? 1 : 2);
    }

    // A delete that does not happen is reported, and the message stays
    // loaded, since the terminal would still send it.
    void deleteFails_data() {
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::newRow("file gone meanwhile") << false;
        QTest::newRow("cannot be removed") << true;
    }
    void deleteFails() {
        QFETCH(bool, folderInItsPlace);
        MainWindowFixture f;
        f.folder.write("TEXT/Q0ABC.MES", "Stored\r\n\r\nStored text\r\n");
        FrmMain& w = f.start();
        QPointer<QWidget> picker = Open(w, "deletemes");
        QVERIFY(picker);
        const QString file = f.folder.file("TEXT/Q0ABC.MES");
        QList<MsgBoxScript::Asked> asked;
        // The first call spoils the delete before it answers Yes, so the picker meets the changed
        // folder only after the operator has agreed. The second call is the report of the failure.
        SetMsgBoxAnswerer([&](const QString& text, MsgBoxType type, const QString& title) {
            asked.append({text, static_cast<int>(type), title});
            if (asked.size() == 1) {
                // Between the question and the answer the file goes, or a
                // folder (which no file delete removes) takes its name.
                QFile::remove(file);
                // The inner folder makes the one that takes the file's name non-empty.
                if (folderInItsPlace)
                    QDir().mkpath(file + QStringLiteral("/inside"));
            }
            return type == MsgBoxType::Question ? MsgBoxAnswer::Yes : MsgBoxAnswer::Ok;
        });
        Pick(picker, "Q0ABC.MES");
        SetMsgBoxAnswerer({});
        WaitGone(picker);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].text, DeleteQuestion);
        QCOMPARE(asked[1].type, 16);
        QCOMPARE(asked[1].title, QStringLiteral("DELETE"));
        // The reason after the blank line may depend on the system, so only the fixed beginning is
        // compared.
        QVERIFY2(
            asked[1].text.startsWith(QStringLiteral("The Message Q0ABC.MES Was Not Deleted.\n\n")),
            qPrintable(asked[1].text));
        // The fixed beginning is exactly 40 characters long with its two line breaks, so anything
        // longer means that a reason follows.
        QVERIFY(asked[1].text.size() > 40);
        // The folder in the file's place must survive the failed delete; in the other row there is
        // nothing at that path.
        QCOMPARE(QFileInfo(file).isDir(), folderInItsPlace);
        QVERIFY2((ShownIn(w) == Shown{"Q0ABC", "Q0ABC.MES", "Stored", "Stored text"}),
                 Describe(ShownIn(w)).constData());
    }

    // A loaded message starts the count for the automatic line break afresh:
    // what was typed before the pick does not break the first line typed after.
    void loadedMessageStartsTheLineCountAfresh_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("re-edit") << "RE_EDIT";
        QTest::newRow("delete, answered no") << "deletemes";
    }
    void loadedMessageStartsTheLineCountAfresh() {
        QFETCH(QString, name);
        MsgBoxScript boxes;
        boxes.answer({MsgBoxAnswer::No});
        MainWindowFixture f;
        f.folder.write("TEXT/Q0ABC.MES", "S\r\n\r\nStored\r\n");
        FrmMain& w = f.start();
        Text2Of(w)->setFocus();
        // Sixty characters without a space put the count well into a line. If it went on after the
        // load, the ten letters, the space and the "c" below would be counted up to 72.
        QTest::keyClicks(Text2Of(w), QString(60, 'a'));
        QPointer<QWidget> picker = Open(w, name);
        QVERIFY(picker);
        Pick(picker, "Q0ABC.MES");
        WaitGone(picker);
        const Shown loaded{"Q0ABC", "Q0ABC.MES", "S", "Stored"};
        QTRY_VERIFY2(ShownIn(w) == loaded, Describe(ShownIn(w)).constData());
        Text2Of(w)->setFocus();
        // The typing has to continue the loaded line wherever loading left the cursor.
        Text2Of(w)->moveCursor(QTextCursor::End);
        QTest::keyClicks(Text2Of(w), QString(10, 'b') + QStringLiteral(" c"));
        // The line is 18 characters long in truth, "Stored" and 12 typed ones, so no break may
        // appear in it.
        QCOMPARE(TextOf(w), QStringLiteral("Stored") + QString(10, 'b') + QStringLiteral(" c"));
    }

    // Delete removes nothing outside the program folder, whatever the links:
    // through a TEXT that leads outside it is refused in the DELETE box and the
    // message stays loaded; a message that is itself a link loses the link
    // only; a TEXT linked to a folder inside is used as it is.
    void deleteKeepsToTheFolder_data() {
        QTest::addColumn<QString>("linkCase");
        QTest::addColumn<bool>("refused");
        QTest::newRow("TEXT a link to a folder outside") << "text outside" << true;
        QTest::newRow("the message a link to a file outside") << "message outside" << false;
        QTest::newRow("TEXT a link to a folder inside") << "text inside" << false;
    }
    void deleteKeepsToTheFolder() {
        QFETCH(QString, linkCase);
        QFETCH(bool, refused);
        MainWindowFixture f;
        QTemporaryDir outside;
        const QByteArray stored("Stored\r\n\r\nStored text\r\n");
        const QString text = f.folder.file("TEXT");
        // The name TEXT has to be free, because two of the cases put a link in its place.
        QVERIFY(QDir(text).removeRecursively());
        // The folder that really holds the message: "inbox" inside the program folder in one case,
        // a separate temporary folder in the other two.
        const QString real = linkCase == "text inside" ? f.folder.file("inbox") : outside.path();
        QVERIFY(QDir().mkpath(real));
        QFile theirs(real + "/Q0ABC.MES");
        QVERIFY(theirs.open(QIODevice::WriteOnly));
        theirs.write(stored);
        theirs.close();
        // Here TEXT is a real folder and the message in it is the link; otherwise TEXT itself is
        // the link and the message behind it an ordinary file.
        if (linkCase == "message outside") {
            QVERIFY(QDir().mkpath(text));
            QVERIFY(QFile::link(theirs.fileName(), text + "/Q0ABC.MES"));
        } else {
            QVERIFY(QFile::link(real, text));
        }
        FrmMain& w = f.start();
        QPointer<QWidget> picker = Open(w, "deletemes");
        QVERIFY(picker);
        MsgBoxScript boxes; // Yes to the question
        Pick(picker, "Q0ABC.MES");
        WaitGone(picker);
        // The file itself may go only when its folder lies inside the program folder, which leaves
        // it in place in two of the three cases.
        const bool outsideKept = linkCase != "text inside";
        QCOMPARE(QFileInfo::exists(theirs.fileName()), outsideKept);
        if (outsideKept) {
            QVERIFY(theirs.open(QIODevice::ReadOnly));
            QCOMPARE(theirs.readAll(), stored);
        }
        // The entry in TEXT goes unless refused (a link is gone as a link).
        const QFileInfo entry(text + "/Q0ABC.MES");
        // exists() follows a link and is false for a broken one, so isSymLink() is asked as well
        // to catch a link that was left behind.
        QCOMPARE(entry.exists() || entry.isSymLink(), refused);
        QCOMPARE(boxes.asked().size(), refused ? 2 : 1);
        if (refused) {
            QCOMPARE(boxes.asked()[1].type, 16);
            QCOMPARE(boxes.asked()[1].title, QStringLiteral("DELETE"));
            // The report gives paths with their links resolved, so the expected text is built from
            // canonical paths; a temporary folder may itself be reached through a link.
            QCOMPARE(boxes.asked()[1].text,
                     QStringLiteral("The Message Q0ABC.MES Was Not Deleted.\n\nThe Name Leads "
                                    "Through A Link To ") +
                         QDir(outside.path()).canonicalPath() +
                         QStringLiteral("/Q0ABC.MES, Outside ") +
                         QDir(f.folder.path()).canonicalPath() +
                         QStringLiteral(", Where Nothing Is Removed."));
        }
        const Shown after =
            refused ? Shown{"Q0ABC", "Q0ABC.MES", "Stored", "Stored text"} : Shown{};
        QVERIFY2(ShownIn(w) == after, Describe(ShownIn(w)).constData());
    }

    // A name is the file's own bytes: two names that show alike (one not
    // UTF-8, one holding the replacement character itself) are two entries,
    // and each loads and deletes its own file.
    void namesAreBytes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("picked");
        QTest::addColumn<QByteArray>("other");
        // The bytes EF BF BD are the UTF-8 form of U+FFFD, the character that decoding puts in
        // place of an invalid byte such as FF. Both names therefore look the same once they are
        // decoded.
        const QByteArray replacement("Q0\xEF\xBF\xBD.MES"), invalid("Q0\xFF.MES");
        // The replacement character's name is expected in row 0 and the invalid one in row 1, so
        // the row number is what tells the two apart.
        QTest::newRow("delete, replacement character")
            << "deletemes" << 0 << replacement << invalid;
        QTest::newRow("delete, not UTF-8") << "deletemes" << 1 << invalid << replacement;
        QTest::newRow("re-edit, not UTF-8") << "RE_EDIT" << 1 << invalid << replacement;
    }
    void namesAreBytes() {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(QByteArray, picked);
        QFETCH(QByteArray, other);
        MainWindowFixture f;
        const QByteArray text = QFile::encodeName(f.folder.file("TEXT"));
        QVERIFY(QDir().mkpath(f.folder.file("TEXT")));
        // Written with system calls on raw bytes, since a QString path could not carry the byte FF
        // to the file system. True means that the file was opened, written whole and closed.
        const auto write = [&](const QByteArray& file, const QByteArray& bytes) {
            const int fd = ::open((text + '/' + file).constData(), O_WRONLY | O_CREAT, 0644);
            return fd >= 0 && ::write(fd, bytes.constData(), bytes.size()) == bytes.size() &&
                   ::close(fd) == 0;
        };
        // Each file names itself in its subject, so the subject shown tells which of the two was
        // really loaded.
        const auto subjectOf = [](const QByteArray& file) {
            return file == "Q0\xFF.MES" ? QByteArray("Not UTF-8") : QByteArray("Replacement");
        };
        for (const QByteArray& file : {picked, other})
            QVERIFY(write(file, subjectOf(file) + "\r\n\r\nText\r\n"));
        // Looks for the raw bytes of the name, for the same reason as the writing does.
        const auto exists = [&](const QByteArray& file) {
            struct stat st {};
            return ::lstat((text + '/' + file).constData(), &st) == 0;
        };
        FrmMain& w = f.start();
        QPointer<QWidget> picker = Open(w, name);
        QVERIFY(picker);
        const QString shown = QString::fromUtf8("Q0\xEF\xBF\xBD.MES");
        QCOMPARE(ShownNames(*ListOf(picker)), (QStringList{shown, shown}));
        QString subjectWhenAsked;
        MsgBoxScript boxes;
        // Yes empties the composition, so the delete rows have to note the subject while the
        // question is open; afterwards there is nothing left to compare.
        SetMsgBoxAnswerer([&](const QString&, MsgBoxType, const QString&) {
            subjectWhenAsked = Text1Of(w)->text();
            return MsgBoxAnswer::Yes;
        });
        // Clicked by row, because a lookup by the shown name could not choose between two equal
        // ones.
        QTest::mouseClick(ListOf(picker)->viewport(), Qt::LeftButton, {},
                          ListOf(picker)->rowRect(row).center());
        SetMsgBoxAnswerer({});
        WaitGone(picker);
        // Empty after the delete, filled after the re-edit.
        QCOMPARE(Label5Of(w)->text().isEmpty(), name == QLatin1String("deletemes"));
        if (name == QLatin1String("deletemes"))
            QCOMPARE(subjectWhenAsked.toUtf8(), subjectOf(picked));
        else
            QCOMPARE(Text1Of(w)->text().toUtf8(), subjectOf(picked));
        QCOMPARE(exists(picked), name != QLatin1String("deletemes"));
        // The file that merely looks the same must be left alone in every row.
        QVERIFY(exists(other));
    }

    // A message that cannot be loaded (too large, not a plain file) changes
    // nothing in the main window; the operator is told why, and the delete
    // picker still offers to delete it.
    void cannotBeLoaded_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("why");
        const QString large = QStringLiteral("The Message Q0BIG.MES Cannot Be Loaded: It Is 2048 "
                                             "MB, And A Message Can Be At Most 16 MB.");
        const QString fifo =
            QStringLiteral("The Message Q0BIG.MES Cannot Be Loaded: It Is Not A Plain File.");
        QTest::newRow("delete, 2 GB") << "deletemes" << false << large;
        QTest::newRow("re-edit, 2 GB") << "RE_EDIT" << false << large;
        QTest::newRow("delete, FIFO") << "deletemes" << true << fifo;
    }
    void cannotBeLoaded() {
        QFETCH(QString, name);
        QFETCH(bool, fifo);
        QFETCH(QString, why);
        const bool deleting = name == QLatin1String("deletemes");
        MsgBoxScript boxes;
        MainWindowFixture f;
        f.folder.write("TEXT/Q0A.MES", "A\r\n\r\n\r\n");
        const QByteArray big = QFile::encodeName(f.folder.file("TEXT/Q0BIG.MES"));
        if (fifo) {
            // Nothing writes to this pipe, so an ordinary blocking open for reading would wait
            // without end; the test can finish only if the load does not wait on it.
            QCOMPARE(::mkfifo(big.constData(), 0644), 0);
        } else {
            // Sparse: two gigabytes that take no room on the disk.
            const int fd = ::open(big.constData(), O_WRONLY | O_CREAT, 0644);
            QVERIFY(fd >= 0);
            // The shift is done in off_t because 2048 shifted by 20 is 2 to the power of 31, one
            // more than a 32-bit int can hold. In megabytes it is the 2048 of the expected
            // message.
            QCOMPARE(::ftruncate(fd, off_t{2048} << 20), 0);
            QCOMPARE(::close(fd), 0);
        }
        FrmMain& w = f.start();
        Compose(w, "Q0X", "Mine", "My text");
        const Shown before = ShownIn(w);
        QPointer<QWidget> picker = Open(w, name);
        QVERIFY(picker);
        Pick(picker, "Q0BIG.MES");
        WaitGone(picker);
        QVERIFY2(ShownIn(w) == before, Describe(ShownIn(w)).constData());
        const QList<MsgBoxScript::Asked>& asked = boxes.asked();
        // Deleting gives the reason first and the question second; re-editing stops after the
        // reason.
        QCOMPARE(asked.size(), deleting ? 2 : 1);
        QCOMPARE(asked[0].text, why);
        QCOMPARE(asked[0].type, 16);
        // The box is titled after the picker in use, while the wording of the reason is the same
        // for both.
        QCOMPARE(asked[0].title, deleting ? QStringLiteral("DELETE") : QStringLiteral("RE-EDIT"));
        if (deleting) {
            QCOMPARE(asked[1].text, DeleteQuestion);
            QCOMPARE(asked[1].type, 36);
        }
        struct stat st {};
        // lstat looks at the entry without opening it, so it works for the pipe too. Deleting has
        // removed a message that could not be loaded; re-editing leaves it.
        QCOMPARE(::lstat(big.constData(), &st) == 0, !deleting);
        QVERIFY(QFile::exists(f.folder.file("TEXT/Q0A.MES")));
    }

    // A second click on the delete button while the picker is open brings
    // the same window to the front.
    void deleteButtonTwiceOneWindow() {
        MainWindowFixture f;
        f.folder.write("TEXT/Q0ABC.MES", "S\r\n\r\n\r\n");
        FrmMain& w = f.start();
        QWidget* first = Open(w, "deletemes");
        QVERIFY(first);
        // The main window accepts this second click because the delete picker is not modal.
        ClickButton(w, "Command3D10");
        QCOMPARE(w.findChildren<FileListBox*>().size(), 2); // the main window's and one picker's
        // The same pointer shows that the first window was kept, and not closed and replaced by a
        // new one.
        QCOMPARE(Picker(w, "deletemes"), first);
        QVERIFY(first->isVisible());
    }
};

// Supplies main() with a QApplication. The include after it brings in the generated meta-object
// code, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_MAIN(MessagePickersTest)
#include "message_pickers.moc"
