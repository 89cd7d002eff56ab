/*
 * Exercises the platform helpers and custom controls directly, without the main window: 8-bit text
 * conversion, file lookup and removal, design fonts, sorted combo boxes, key preview, message
 * boxes and button painting. File tests build a fresh TestProgramFolder, act on real files,
 * folders and links in it, and compare what the helpers return. Message box tests depend on order:
 * the answer must be queued with AnswerNextBox before MsgBox is called, since MsgBox does not
 * return until its box is closed. Widget tests wait for the window to be exposed or active before
 * they send keys or rely on focus.
 */
#include <QtTest>

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/design.h"
#include "controls/file_list_box.h"
#include "controls/key_preview.h"
#include "controls/sorted_combo.h"
#include "controls/sscommand.h"
#include "controls/text_box.h"
#include "platform/eight_bit.h"
#include "platform/file_names.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "rules/case_fold.h"
#include "rules/message_file.h"
#include "tests/support/program_folder.h"
#include "tests/support/readout.h"

namespace {
// Answers the next message box by a key, once it is up.
void AnswerNextBox(Qt::Key key, QString* text = nullptr, QString* title = nullptr,
                   bool* plain = nullptr, QWidget** parent = nullptr) {
    // The timer fires from the event loop the box itself runs, so this is called before the box is
    // opened. The lambda runs after this function has returned, hence the capture by value; the
    // variables the pointers lead to must live until the box is closed.
    QTimer::singleShot(0, [=] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        // The wait above only tests that a box is up and keeps no pointer, so the box is looked up
        // again here.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A key sent before the box is on the screen would not answer it.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // Everything asked for is read before the key is sent, because the key closes the box.
        if (text)
            *text = box->text();
        if (title)
            *title = box->windowTitle();
        if (plain)
            *plain = box->textFormat() == Qt::PlainText;
        if (parent)
            *parent = box->parentWidget();
        QTest::keyClick(box, key);
    });
}
} // namespace

// Qt Test runs each private slot as a test of its own. A slot ending in _data fills the table
// first, and the slot of the same name then runs once for each row.
class PlatformLayerTest : public QObject {
    Q_OBJECT
private slots:
    // The QString road to the 8-bit bytes keeps every byte, and a character
    // outside the basic plane is one '?', not two.
    void eightBitBytesAsTextAndBack() {
        // The string holds a zero byte too, so the round trip also shows that nothing stops at a
        // terminator. The counter is an int because a char could never reach 256.
        std::string all;
        for (int b = 0; b < 256; ++b)
            all.push_back(static_cast<char>(b));
        QCOMPARE(ToEightBit(FromEightBit(all)), all);
        // Byte 0x80 has to come out as the euro sign U+20AC, not as the control character U+0080.
        QCOMPARE(FromEightBit("\x80\xA0").at(0), QChar(0x20AC));
        // The input is the euro sign, U+4E2D and U+1F600. The last takes two QChars, so four
        // UTF-16 units must give three bytes: 0x80, then one '?' for each of the others.
        QCOMPARE(ToEightBit(QString::fromUtf8("\xE2\x82\xAC\xE4\xB8\xAD\xF0\x9F\x98\x80")),
                 std::string("\x80??"));
    }

    // A message text's bytes taken straight from the document are those of
    // its plain text: paragraph and line breaks as LF, a non-breaking space
    // kept, each character with no 8-bit form one '?'.
    void documentTextAsEightBit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("lines") << "a\nb\n\nc" << QByteArray("a\nb\n\nc");
        // The literal is split because a hex escape takes in every hex digit that follows: written
        // in one piece, the "b" would become part of the escape.
        QTest::newRow("line separator") << QString::fromUtf8("a\xE2\x80\xA8"
                                                             "b")
                                        << QByteArray("a\nb");
        // U+00A0, U+20AC and U+00FF become A0, 80 and FF. An ordinary space, 20, in first place
        // would mean the non-breaking space was lost.
        QTest::newRow("non-breaking space and euro")
            << QString::fromUtf8("\xC2\xA0\xE2\x82\xAC\xC3\xBF") << QByteArray("\xA0\x80\xFF");
        QTest::newRow("no 8-bit form")
            << QString::fromUtf8("\xE4\xB8\xAD\xF0\x9F\x98\x80.") << QByteArray("??.");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void documentTextAsEightBit() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, expected);
        QPlainTextEdit box;
        box.setPlainText(typed);
        // The raw text still has Qt's own paragraph separators (U+2029) and its non-breaking
        // spaces, so turning breaks into LF is left to DocumentToEightBit.
        QCOMPARE(QByteArray::fromStdString(DocumentToEightBit(box.document()->toRawText())),
                 expected);
        // The direct road and the one through RawPlainText must agree byte for byte, whatever the
        // row expects.
        QCOMPARE(DocumentToEightBit(box.document()->toRawText()), ToEightBit(RawPlainText(&box)));
    }

    void fileListMatchesAndSortsIgnoringCase() {
        TestProgramFolder folder;
        for (const char* name : {"b.MES", "A.mes", "c.txt", "Q0ABC.MES", "x.mesx"})
            folder.write(QString("TEXT/") + name, "x");
        // A folder whose name fits the pattern, to show that it is left out of the list.
        QDir(folder.file("TEXT")).mkdir("dir.MES");
        FileListBox list;
        list.setPattern("*.MES");
        list.setPath(folder.file("TEXT"));
        QVERIFY(ShownNames(list).isEmpty()); // read only when asked
        list.refresh();
        // Ignoring case puts "A.mes" before "b.MES"; by plain character codes "Q0ABC.MES" would
        // come before "b.MES". "x.mesx" shows that the pattern must match to the end of the name.
        QCOMPARE(ShownNames(list), QStringList({"A.mes", "b.MES", "Q0ABC.MES"}));
        QCOMPARE(list.count(), 3);
        folder.write("TEXT/a0.MES", "x");
        // The new file is on disk but the list still holds its earlier reading, so the count stays
        // at 3 until the next refresh.
        QCOMPARE(ShownNames(list).size(), 3);
        list.refresh();
        QCOMPARE(ShownNames(list).size(), 4);
        // Refreshing on a folder that does not exist must empty the list, not leave the names of
        // the previous folder in it.
        list.setPath(folder.file("NOWHERE"));
        list.refresh();
        QVERIFY(ShownNames(list).isEmpty());
    }

    // The one-name lookup gives what a full listing gives: files of any case
    // (names on disk in UTF-8), links by what they point to, no folders.
    void waitingMessageLookup_data() {
        QTest::addColumn<QStringList>("entries"); // f: file, d: folder, l: link name>target
        QTest::addColumn<QString>("callSign");
        QTest::addColumn<bool>("found");
        const QStringList some{"f:A.MES", "f:Z.MES", "d:SUB"};
        QTest::newRow("same case") << (some + QStringList{"f:Q0ABC.MES"}) << "Q0ABC" << true;
        QTest::newRow("lower file") << (some + QStringList{"f:q0abc.mes"}) << "Q0ABC" << true;
        QTest::newRow("lower call") << (some + QStringList{"f:Q0ABC.MES"}) << "q0aBc" << true;
        // Case is ignored beyond ASCII as well: the small a-umlaut on disk matches the capital one
        // in the call.
        QTest::newRow("8-bit letter")
            << (some + QStringList{"f:q0\u00e4.mes"}) << "Q0\u00c4" << true;
        // The accent counts, though: A and A-umlaut are different letters.
        QTest::newRow("8-bit call, plain file")
            << (some + QStringList{"f:Q0A.MES"}) << "Q0\u00c4" << false;
        // U+4E2D and U+6587 are different characters, but both turn into '?' in 8-bit form, so the
        // two names compare equal as "Q0?".
        QTest::newRow("no 8-bit form")
            << (some + QStringList{"f:Q0\u4e2d.MES"}) << "Q0\u6587" << true;
        QTest::newRow("longer name") << (some + QStringList{"f:Q0ABC1.MES"}) << "Q0ABC" << false;
        QTest::newRow("folder") << (some + QStringList{"d:Q0ABC.MES"}) << "Q0ABC" << false;
        // An empty call sign leaves just the ending, which on disk is a hidden file; it must be
        // found all the same.
        QTest::newRow("hidden") << (some + QStringList{"f:.MES"}) << "" << true;
        QTest::newRow("link to file")
            << (some + QStringList{"l:Q0ABC.MES>A.MES"}) << "Q0ABC" << true;
        QTest::newRow("link to folder")
            << (some + QStringList{"l:Q0ABC.MES>SUB"}) << "Q0ABC" << false;
        QTest::newRow("broken link") << (some + QStringList{"l:Q0ABC.MES>GONE"}) << "Q0ABC" << true;
        QTest::newRow("empty folder") << QStringList{} << "Q0ABC" << false;
    }
    void waitingMessageLookup() {
        QFETCH(QStringList, entries);
        QFETCH(QString, callSign);
        QFETCH(bool, found);
        TestProgramFolder folder;
        const QString text = folder.file("TEXT");
        for (const QString& entry : entries) {
            // Drops the two-character tag and, for a link, the target: "l:Q0ABC.MES>SUB" gives the
            // name "Q0ABC.MES", and the last branch takes "SUB" as its target. The target is a
            // bare name, so it is looked for beside the link, in TEXT.
            const QString name = entry.mid(2).section('>', 0, 0);
            if (entry.startsWith("f:"))
                folder.write("TEXT/" + name, "x");
            else if (entry.startsWith("d:"))
                QVERIFY(QDir(text).mkdir(name));
            else
                QVERIFY(QFile::link(entry.section('>', 1), text + '/' + name));
        }
        const std::string call = ToEightBit(callSign);
        std::vector<std::string> listed;
        for (const QString& name : ListFileNames(text))
            listed.push_back(ToEightBit(name));
        // The same answer as a full listing gives.
        QCOMPARE(std::any_of(listed.begin(), listed.end(),
                             [&](const std::string& name) {
                                 return UpperCaseEquals(name, MessageNameOf(call));
                             }),
                 found);
        QCOMPARE(HasFileNamed(text, MessageNameOf(call)), found);
        // A folder that does not exist holds nothing, even in the rows whose file is found in
        // TEXT.
        QVERIFY(!HasFileNamed(folder.file("NOWHERE"), MessageNameOf(call)));
    }

    // Each control's design font is set once; a control its window file hides,
    // or one on a hidden page, gets its font when it is first shown.
    void designFontsSetOnceHiddenOnesWhenShown() {
        QWidget window;
        auto* shown = new QLabel("shown", &window);
        auto* other = new QLabel("other", &window);
        auto* hidden = new QLabel("hidden", &window);
        shown->setProperty("designFont", "Courier,12");
        other->setProperty("designFont", "Courier,12");
        hidden->setProperty("designFont", "Courier,10,bold");
        hidden->setVisible(false);
        auto* page = new QWidget(&window);
        auto* covered = new QLabel("covered", page);
        covered->setProperty("designFont", "Courier,10,bold");
        page->setVisible(false);
        // Font changes seen by each widget. A widget without an entry reads as 0, which is what
        // the checks on the hidden labels rely on.
        QHash<QObject*, int> changes;
        struct Counter : QObject {
            QHash<QObject*, int>* changes;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::FontChange)
                    ++(*changes)[o];
                // Returning false lets the event go on to the widget, so counting does not alter
                // what is being tested.
                return false;
            }
        } counter;
        counter.changes = &changes;
        // The filters go in before ApplyDesign, so the counts take in every font change it makes.
        for (QWidget* w : {shown, other, hidden, covered})
            w->installEventFilter(&counter);
        FontRegistry fonts;
        ApplyDesign(&window, fonts);
        QCOMPARE(changes.value(shown), 1);
        QCOMPARE(changes.value(other), 1);
        QCOMPARE(shown->font().pointSizeF(), 12.0);
        QCOMPARE(changes.value(hidden), 0);
        QCOMPARE(changes.value(covered), 0);
        window.show();
        // Showing a window does not show children that were hidden explicitly, so neither the
        // hidden label nor the one on the hidden page has been shown yet.
        QCOMPARE(changes.value(hidden), 0);
        QCOMPARE(changes.value(covered), 0);
        page->show();
        QCOMPARE(changes.value(covered), 1);
        QCOMPARE(covered->font().pointSizeF(), 10.0);
        QVERIFY(covered->font().bold());
        hidden->show();
        QCOMPARE(changes.value(hidden), 1);
        QCOMPARE(hidden->font().pointSizeF(), 10.0);
        QVERIFY(hidden->font().bold());
        // A second showing must not set the font again, so the count stays at 1.
        hidden->hide();
        hidden->show();
        QCOMPARE(changes.value(hidden), 1);
    }

    // Batches into an empty and a filled box land in order, choose nothing and
    // leave the typed text alone.
    void sortedBatchesKeepTheTypedText() {
        QComboBox box;
        box.setEditable(true);
        MakeSortedComboBox(&box);
        box.setEditText("Q0TYPED");
        // Items are given as 8-bit bytes: "\xC4" is a capital A-umlaut, and the box shows it as
        // the character whose UTF-8 form is C3 84. It sorts after the plain letters.
        AddSortedItems(&box, {"b", "A", "c", "\xC4"});
        const auto items = [&] {
            QStringList out;
            for (int i = 0; i < box.count(); ++i)
                out << box.itemText(i);
            return out;
        };
        QCOMPARE(items(), QStringList({"A", "b", "c", QString::fromUtf8("\xC3\x84")}));
        // An empty QComboBox by itself makes its first inserted item current, which would replace
        // the typed text with "A". The index must therefore be -1 after the batch.
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(box.currentText(), QString("Q0TYPED"));
        // The second batch is merged into the order, not appended: "a0" goes between "A" and "b",
        // and "Z" between "c" and the A-umlaut.
        AddSortedItems(&box, {"a0", "Z"});
        QCOMPARE(items(), QStringList({"A", "a0", "b", "c", "Z", QString::fromUtf8("\xC3\x84")}));
        QCOMPARE(box.currentText(), QString("Q0TYPED"));
    }

    // Every entry but folders is a file here, links followed; a broken link
    // still names a file, as it does for the waiting-message check.
    void linksAndHiddenFilesListed() {
        TestProgramFolder folder;
        const QString text = folder.file("TEXT");
        folder.write("TEXT/Q0A.MES", "x");
        folder.write("TEXT/.Q0H.MES", "x");
        // The folder lies outside TEXT and is reached there through a link, while Q0SUB.MES below
        // is a folder in TEXT itself; both must be left out.
        QDir(folder.path()).mkdir("FOLDER.MES");
        QVERIFY(QFile::link(folder.file("TEXT/Q0A.MES"), folder.file("TEXT/Q0LINK.MES")));
        QVERIFY(QFile::link(folder.file("FOLDER.MES"), folder.file("TEXT/Q0DIR.MES")));
        QVERIFY(QFile::link(folder.file("TEXT/GONE"), folder.file("TEXT/Q0BROKEN.MES")));
        QDir(text).mkdir("Q0SUB.MES");
        QStringList names = ListFileNames(text);
        // Sorted here so that the check does not depend on the order ListFileNames gives.
        // ListMatchingFiles is compared as it comes, so its order is checked too, and its
        // lower-case pattern must match the ".MES" names.
        names.sort();
        QCOMPARE(names, (QStringList{".Q0H.MES", "Q0A.MES", "Q0BROKEN.MES", "Q0LINK.MES"}));
        QCOMPARE(ListMatchingFiles(text, "*.mes"),
                 (QStringList{".Q0H.MES", "Q0A.MES", "Q0BROKEN.MES", "Q0LINK.MES"}));
        QVERIFY(ListFileNames(folder.file("NOWHERE")).isEmpty());
        // QDir takes an empty path as the current folder; the listing must be empty instead.
        QVERIFY(ListFileNames(QString()).isEmpty());
    }

    void removeReportsFailure() {
        TestProgramFolder folder;
        folder.write("TEXT/Q0A.MES", "x");
        const RemoveResult removed = RemoveFileInside(folder.path(), folder.file("TEXT/Q0A.MES"));
        QVERIFY(removed.ok);
        QVERIFY(removed.error.isEmpty());
        QVERIFY(!QFileInfo::exists(folder.file("TEXT/Q0A.MES")));
        // Removing the same file again must fail and say why, so a missing file does not count as
        // removed.
        const RemoveResult gone = RemoveFileInside(folder.path(), folder.file("TEXT/Q0A.MES"));
        QVERIFY(!gone.ok);
        QVERIFY(!gone.error.isEmpty());
        // The folder has the name of a message file and is not empty. The removal must fail and
        // leave it standing.
        QDir(folder.path()).mkpath("TEXT/Q0DIR.MES/inside");
        QVERIFY(!RemoveFileInside(folder.path(), folder.file("TEXT/Q0DIR.MES")).ok);
        QVERIFY(QFileInfo(folder.file("TEXT/Q0DIR.MES")).isDir());
    }

    void namesResolvedIgnoringCase() {
        TestProgramFolder folder;
        // The folder on disk is now in lower case while the paths below ask for "TEXT". Parts that
        // exist come back as spelled on disk; a last part that does not, like Q0NEW.MES, keeps the
        // spelling asked for.
        QDir(folder.path()).rename("TEXT", "text");
        folder.write("text/q0abc.mes", "old");
        QCOMPARE(ResolvePath(folder.path(), "TEXT/Q0ABC.MES"), folder.file("text/q0abc.mes"));
        QCOMPARE(ResolvePath(folder.path(), "TEXT/Q0NEW.MES"), folder.file("text/Q0NEW.MES"));
        QCOMPARE(ResolveName(folder.path(), "SCRIPTS"), folder.file("SCRIPTS"));
    }

    void windowSeesEachKeyOnceBeforeTheControl() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit(&window);
        layout->addWidget(edit);
        QStringList seen;
        InstallKeyPreview(&window, [&](int key) { seen << QString("window %1").arg(key); });
        InstallControlKeyPress(edit, [&](int key) {
            seen << QString("control %1").arg(key);
            // Returning true swallows the key: 'x' is seen by both window and control, code 120,
            // yet the edit ends up with "ab".
            return key == 'x'; // discarded
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        QTest::keyClicks(edit, "axb");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Escape);
        // For each key the window comes first and the control second, each just once. Letters
        // arrive as their character codes, Return as 13 and Escape as 27.
        QCOMPARE(seen,
                 QStringList({"window 97", "control 97", "window 120", "control 120", "window 98",
                              "control 98", "window 13", "control 13", "window 27", "control 27"}));
        QCOMPARE(edit->text(), QStringLiteral("ab"));
    }

    void realMessageBoxes() {
        QString text, title;
        bool plain = false;
        // The markup in the question would show as bold if the box guessed the format, so both the
        // unchanged text and the plain format are checked. Return gives Yes here, and Escape gives
        // No below.
        AnswerNextBox(Qt::Key_Return, &text, &title, &plain);
        QCOMPARE(MsgBox(nullptr, "<b>Q0ABC</b> Sure?", MsgBoxType::Question, "SAVE MESSAGE"),
                 MsgBoxAnswer::Yes);
        QCOMPARE(text, QStringLiteral("<b>Q0ABC</b> Sure?"));
        QCOMPARE(title, QStringLiteral("SAVE MESSAGE"));
        QVERIFY(plain);
        AnswerNextBox(Qt::Key_Escape);
        QCOMPARE(MsgBox(nullptr, "Sure?", MsgBoxType::Question, "T"), MsgBoxAnswer::No);
        AnswerNextBox(Qt::Key_Return);
        QCOMPARE(MsgBox(nullptr, "Stop.", MsgBoxType::Stop, "T"), MsgBoxAnswer::Ok);
    }

    // A box belongs to the window that asks, whichever window is in front:
    // it is modal to that window and shown over it.
    void messageBoxBelongsToTheWindowThatAsks() {
        QWidget asking, front;
        asking.setWindowTitle(QStringLiteral("ASKING"));
        front.setWindowTitle(QStringLiteral("FRONT"));
        asking.show();
        front.show();
        QVERIFY(QTest::qWaitForWindowExposed(&front));
        front.activateWindow();
        // The other window must really be active before a box opens; otherwise a box that took the
        // active window as its parent could pass unnoticed.
        QTRY_COMPARE(QApplication::activeWindow(), &front);
        for (const MsgBoxType type : {MsgBoxType::Question, MsgBoxType::Stop}) {
            // Cleared for each type, so the parent recorded for the question cannot pass for that
            // of the stop box.
            QWidget* parent = nullptr;
            AnswerNextBox(Qt::Key_Return, nullptr, nullptr, nullptr, &parent);
            MsgBox(&asking, "Sure?", type, "T");
            QCOMPARE(parent, &asking);
        }
    }

    // A 3D button with the focus shows a dotted frame inside its face however
    // the focus came (here by the program, as after a message box), in its
    // caption colour's window text; without the focus there is none.
    void focusedButtonShowsADottedFrame() {
        QWidget window;
        auto* button = new SSCommand(&window);
        auto* other = new QPushButton(&window);
        button->setText(QStringLiteral("&Save Message"));
        button->setGeometry(10, 10, 104, 25);
        other->setGeometry(10, 50, 104, 25);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Paints the button into an image and counts the pixels of one row that have exactly the
        // window text colour, leaving out four pixels at either end.
        const auto dotsOnRow = [&](int y) {
            const QImage face = button->grab().toImage();
            const QRgb ink = button->palette().color(QPalette::WindowText).rgb();
            int dots = 0;
            for (int x = 4; x < face.width() - 4; ++x)
                dots += face.pixel(x, y) == ink ? 1 : 0;
            return dots;
        };
        other->setFocus(Qt::OtherFocusReason);
        QCOMPARE(dotsOnRow(3), 0);
        // This is the reason Qt gives when focus returns because a window became active, as when a
        // box over it closes.
        button->setFocus(Qt::ActiveWindowFocusReason);
        QVERIFY(button->hasFocus());
        // Every other pixel of the frame's top and bottom rows.
        QVERIFY2(dotsOnRow(3) >= (button->width() - 8) / 2 - 1,
                 qPrintable(QString::number(dotsOnRow(3))));
        // The bottom row mirrors the top one: with a height of 25 it is row 21, three above the
        // last row, 24. For a width of 104 the count runs over 96 pixels; every other one makes
        // 48, and the bound of 47 allows for one less.
        QVERIFY(dotsOnRow(button->height() - 4) >= (button->width() - 8) / 2 - 1);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
QTEST_MAIN(PlatformLayerTest)
#include "platform_layer.moc"
