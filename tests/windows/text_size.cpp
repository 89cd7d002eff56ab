/*
 * Starts the main window under different font and settings conditions and checks which font the
 * message text gets, which size button is marked, what reaches the settings file and where typed
 * lines break. A font is either registered with Qt beforehand or left as a file in the test's
 * program folder, and that must happen before `f.start()`, since start-up is when the size is read
 * and applied. Registered fonts belong to the whole process, so they are taken out again after
 * each test, while settings live in the fixture's own folder. The later tests send keys to the
 * message box and compare the resulting text.
 */
#include <QtTest>

#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "composer/text_size_part.h"
#include "controls/sscommand.h"
#include "platform/fonts.h"
#include "platform/text_font.h"
#include "platform/window_setup.h"
#include "rules/text_size.h"
#include "tests/support/font_files.h"
#include "tests/support/main_window.h"
#include "tests/support/settings_file.h"
#include "tests/support/tiny_fon.h"

namespace {

const QColor Red(0xFF, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
// The pixel heights the test font has strikes for. A size in points can only come out as one of
// these, so the tests expect the point size of a strike and not the size asked for.
const std::vector<int> Heights{10, 12, 14, 16, 22, 27};

// The order counts: `startUp` turns the row numbers 0, 1 and 2 straight into these values, and the
// labels in `startUp_data` follow the same order.
enum class Font { Known, FileOnly, Neither };

QByteArray TerminalFon(const std::string& face = "TarnVek") {
    return QByteArray::fromStdString(TinyFon(Heights, face));
}

// Sets the scene and has to run before the window starts. A null `stored` leaves the folder
// without a settings file, while `Font::Neither` does nothing about fonts, so a test may use it
// just to write settings. A failed QVERIFY in here leaves only this helper; the test itself goes
// on.
void Prepare(MainWindowFixture& f, Font font, const QByteArray* stored) {
    if (font == Font::Known)
        QVERIFY(AddFontResourceData(TerminalFon()) > 0);
    if (font == Font::FileOnly)
        f.folder.write("TarnVek.FON", TerminalFon()); // found ignoring case
    if (stored)
        f.folder.write("bramtove.ini", *stored);
}

// One letter for each button in order, so a single comparison checks that the right one is red and
// the other five are blue. Some other colour shows as '?' and fits no expected string.
QString Colours(FrmMain& w) {
    QString marks;
    for (int i = 0; i < 6; ++i)
        marks += SizeButtonOf(w, i)->foreColor() == Red    ? 'R'
                 : SizeButtonOf(w, i)->foreColor() == Blue ? 'b'
                                                           : '?';
    return marks;
}

// `isVisible()` is also false when a parent is hidden, so this counts what the user can see and
// not each button's own flag.
int VisibleButtons(FrmMain& w) {
    int n = 0;
    for (int i = 0; i < 6; ++i)
        n += SizeButtonOf(w, i)->isVisible();
    return n;
}

// The string `Colours` should give: 2 makes "bbRbbb", and -1 makes "bbbbbb" for a size that has no
// button.
QString Marked(int button) {
    QString marks(6, 'b');
    if (button >= 0)
        marks[button] = 'R';
    return marks;
}

// The text shown in the terminal font at the height the size asks for.
void VerifyTerminalFont(FrmMain& w, double points) {
    const QFont font = Text2Of(w)->font();
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("TarnVek"));
    QVERIFY(!font.bold());
    // The size asked for is first moved to the nearest one the font has, then turned into pixels
    // through twips. With 15 twips to a pixel, 10.5 points give 10.5 * 1440 / 15 / 72 = 14 pixels.
    // `QFontInfo` reports the font really used, so a substituted face is noticed as well.
    const double expected = NearestFontSize(points, "TARNVEK", TwipsPerPixel());
    QCOMPARE(font.pointSizeF(), expected);
    QCOMPARE(QFontInfo(font).pixelSize(), qRound(expected * 1440.0 / TwipsPerPixel() / 72.0));
}

void VerifyFallback(FrmMain& w) {
    const QFont font = Text2Of(w)->font();
    QCOMPARE(font.family(), FontRegistry().DesignFace("terminal"));
    QCOMPARE(font.pointSizeF(), 9.0);
    QVERIFY(!font.bold());
    QCOMPARE(Text2Of(w)->height(), Twips(4400));
    QCOMPARE(VisibleButtons(w), 0);
}

} // namespace

class TextSizeWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Every test starts with no terminal font known; other registered faces
    // (the windows' own) stay.
    void cleanup() {
        // The ids first: once one font is removed, the others' families are not
        // reported until the font database is built again.
        QList<int> ids;
        // Qt has no call that lists the registered ids, so a wide range is tried; an id that is
        // not in use gives an empty list and is passed over.
        for (int id = 0; id < 10000; ++id) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (families.contains("TarnVek") || families.contains("Decoy"))
                ids << id;
        }
        for (const int id : ids)
            QFontDatabase::removeApplicationFont(id);
        QVERIFY(!FaceKnown("TarnVek"));
    }

    void startUp_data() {
        QTest::addColumn<int>("font");
        QTest::addColumn<QByteArray>("stored"); // empty: the line without a value
        QTest::addColumn<int>("button");        // the one marked, -1: none
        // Paired by index with `buttons`. "10" is a size no button offers and "" stands for a file
        // without the setting, so both expect no mark. With three font cases this makes 24 rows.
        const QByteArray sizes[] = {"8", "9", "11", "12", "17", "20", "10", ""};
        const int buttons[] = {0, 1, 2, 3, 4, 5, -1, -1};
        const char* fonts[] = {"face known", "file only", "no font"};
        for (int font = 0; font < 3; ++font)
            for (int i = 0; i < 8; ++i)
                QTest::addRow("%s, stored %s", fonts[font],
                              sizes[i].isEmpty() ? "nothing" : sizes[i].constData())
                    << font << sizes[i] << buttons[i];
    }
    void startUp() {
        QFETCH(int, font);
        QFETCH(QByteArray, stored);
        QFETCH(int, button);
        MainWindowFixture f;
        // A FONTSIZE line with nothing after it reads as 9, so "nothing stored"
        // is a file that has no FONTSIZE line at all.
        const QByteArray file = stored.isEmpty()
                                    ? QByteArray(SettingsFile("")).replace("FONTSIZE=\r\n", "")
                                    : SettingsFile(stored);
        Prepare(f, Font(font), &file);
        FrmMain& w = f.start();
        QCOMPARE(f.state.FontSizeSetting, stored.toStdString());

        // Whatever happened, the file is rewritten with the size read.
        QCOMPARE(f.folder.read("bramtove.ini"), SettingsFile(stored));
        QCOMPARE(Colours(w), Marked(button));
        // Without the font the outcome hangs on whether a size is applied at all. A stored "8"
        // applies one and ends in the fallback; a stored "10" matches no button, so nothing is
        // applied and nothing is hidden.
        if (Font(font) == Font::Neither) {
            if (button >= 0) {
                VerifyFallback(w);
            } else {
                // No size ran: the text keeps its design font and the buttons stay.
                QCOMPARE(Text2Of(w)->font(), FontRegistry().DesignFont("Terminal", 9, true));
                QCOMPARE(VisibleButtons(w), 6);
            }
            return;
        }
        QCOMPARE(VisibleButtons(w), 6);
        // With the font at hand, a start without a matching button still shows the terminal font,
        // at 9 points.
        VerifyTerminalFont(w, button >= 0 ? SizeButtons[std::size_t(button)].points : 9.0);
    }

    void knownFaceRegistersNoFile() {
        MainWindowFixture f;
        QVERIFY(AddFontResourceData(TerminalFon()) > 0);
        // The file carries the terminal font's file name but another face inside. Had start-up
        // loaded it although the face was already registered, "Decoy" would now be known.
        f.folder.write("tarnvek.fon", TerminalFon("Decoy"));
        FrmMain& w = f.start();
        QVERIFY(!FaceKnown("Decoy"));
        QCOMPARE(QFontInfo(Text2Of(w)->font()).family(), QStringLiteral("TarnVek"));
    }

    void brokenFileKeepsTheDesignFont() {
        MainWindowFixture f;
        f.folder.write("tarnvek.fon", TerminalFon().left(300));
        // 10 has no button, so no size is applied at start-up and the fallback does not replace
        // the design font that is checked below.
        const QByteArray ten = SettingsFile("10");
        Prepare(f, Font::Neither, &ten);
        FrmMain& w = f.start();
        QVERIFY(!FaceKnown("TarnVek"));
        QCOMPARE(f.state.FontSizeSetting, std::string("10"));
        QCOMPARE(Text2Of(w)->font(), FontRegistry().DesignFont("Terminal", 9, true));
    }

    void eachButtonMarksItselfAndIsStored() {
        MainWindowFixture f;
        Prepare(f, Font::FileOnly, nullptr);
        FrmMain& w = f.start();
        // Clicked from the last to the first, so each click has to take the mark, and the spoken
        // description, away from the button before it.
        for (int i = 5; i >= 0; --i) {
            const SizeButtonInfo& info = SizeButtons[std::size_t(i)];
            QTest::mouseClick(SizeButtonOf(w, i), Qt::LeftButton);
            QCOMPARE(Colours(w), Marked(i));
            // A screen reader is told the chosen size in words, not by colour.
            for (int j = 0; j < 6; ++j)
                QCOMPARE(SizeButtonOf(w, j)->accessibleDescription(),
                         j == i ? QStringLiteral("chosen") : QString());
            QCOMPARE(f.state.FontSizeSetting, std::string(info.stored));
            VerifyTerminalFont(w, info.points);
            QCOMPARE(f.folder.read("bramtove.ini"), SettingsFile(QByteArray(info.stored.data())));
        }
        QCOMPARE(VisibleButtons(w), 6);
    }

    void elevenPointsAtNinetySixDpi() {
        if (TwipsPerPixel() != 15.0)
            QSKIP("the screen here is not 96 pixels per inch");
        MainWindowFixture f;
        Prepare(f, Font::FileOnly, nullptr);
        FrmMain& w = f.start();
        // 11 points are 14.67 pixels at 96 per inch. The strikes on either side are 14 and 16, so
        // 14 is used, which is 10.5 points. The mark still goes to the 11-point button.
        QTest::mouseClick(SizeButtonOf(w, 2), Qt::LeftButton);
        QCOMPARE(Text2Of(w)->font().pointSizeF(), 10.5);
        QCOMPARE(QFontInfo(Text2Of(w)->font()).pixelSize(), 14);
        QCOMPARE(SizeButtonOf(w, 2)->foreColor(), Red);
    }

    void chosenSizeIsUsedAtTheNextStart() {
        MainWindowFixture f;
        Prepare(f, Font::FileOnly, nullptr);
        FrmMain& w = f.start();
        QTest::mouseClick(SizeButtonOf(w, 4), Qt::LeftButton);
        // Both the window and the state go, so the settings file is all that can carry the size
        // over. `w` refers to the destroyed window from here on and must not be used.
        f.window.reset();
        f.state = ProgramState{};
        FrmMain& again = f.start();
        QCOMPARE(Colours(again), Marked(4));
        VerifyTerminalFont(again, 17);
    }

    void fallbackHidesTheButtonsForGood() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        w.findChild<TextSizePart*>()->SetTextFont(11);
        VerifyFallback(w);
        // Even once the face is known, the buttons do not come back.
        QVERIFY(AddFontResourceData(TerminalFon()) > 0);
        // The button is hidden, so it is pressed through `click()`, which needs no mouse position
        // on a visible widget. The size is applied and stored although the buttons stay away.
        SizeButtonOf(w, 5)->click();
        QCOMPARE(VisibleButtons(w), 0);
        VerifyTerminalFont(w, 20);
        QCOMPARE(f.state.FontSizeSetting, std::string("20"));
    }

    void clickWithoutTheFontFallsBack() {
        MainWindowFixture f;
        // With no button's size stored, start-up applies none and the six buttons stay up even
        // without the font, which leaves one to click.
        const QByteArray ten = SettingsFile("10");
        Prepare(f, Font::Neither, &ten);
        FrmMain& w = f.start();
        QCOMPARE(f.state.FontSizeSetting, std::string("10"));
        QCOMPARE(VisibleButtons(w), 6);
        QTest::mouseClick(SizeButtonOf(w, 0), Qt::LeftButton);
        VerifyFallback(w);
        // The choice is still stored.
        QCOMPARE(f.folder.read("bramtove.ini"), SettingsFile("8"));
        QCOMPARE(Colours(w), Marked(0));
    }
    // Keys typed into the message text one at a time.
    void typing_data() {
        QTest::addColumn<QString>("keys"); // \b Backspace, \r Enter, \x7f Delete
        QTest::addColumn<QString>("text");
        const QString a69(69, 'a');
        // The break comes with a blank once the line has reached 70 characters, blank included. 69
        // letters and a blank make 70, so it breaks there; 68 and a blank make 69, so it waits for
        // the next blank, at 71.
        QTest::newRow("69 letters and a blank") << a69 + " next" << a69 + " \nnext";
        QTest::newRow("68 letters and a blank")
            << QString(68, 'a') + " b c" << QString(68, 'a') + " b \nc";
        QTest::newRow("75 letters and a blank")
            << QString(75, 'a') + " x" << QString(75, 'a') + " \nx";
        QTest::newRow("backspace at the start") << "\b x"
                                                << " \nx";
        QTest::newRow("enter starts the count again")
            << QString(60, 'a') + "\r" + QString(10, 'b') + " c"
            << QString(60, 'a') + "\n" + QString(10, 'b') + " c";
        QTest::newRow("delete types nothing") << "\r\x7f" + QString(68, 'a') + " c d"
                                              << "\n" + QString(68, 'a') + " c \nd";
    }
    void typing() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        MainWindowFixture f;
        FrmMain& w = f.start();
        Text2Of(w)->setFocus();
        for (const QChar key : keys) {
            if (key == '\b')
                QTest::keyClick(Text2Of(w), Qt::Key_Backspace);
            else if (key == '\r')
                QTest::keyClick(Text2Of(w), Qt::Key_Return);
            else if (key == '\x7f')
                // As X delivers it: the Delete key carries the text "\x7f".
                QTest::sendKeyEvent(QTest::Click, Text2Of(w), Qt::Key_Delete, '\x7f',
                                    Qt::NoModifier);
            else
                QTest::keyClick(Text2Of(w), key.toLatin1());
            QCoreApplication::processEvents();
        }
        QCOMPARE(Text2Of(w)->toPlainText(), text);
    }

    // Keys that arrive faster than they are handled (a burst from an input
    // tool, a loaded machine) still get the break right after its blank.
    void queuedKeysKeepTheBreakInPlace() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        Text2Of(w)->setFocus();
        const QString keys = QString(69, 'a') + " bcd efg";
        for (const QChar key : keys) {
            // Posting only queues the events, so the whole text is waiting before the first key is
            // handled. The queue owns and deletes them, hence `new`. The upper-case code serves as
            // the key because Qt's letter keys have the values of the capitals.
            QCoreApplication::postEvent(Text2Of(w),
                                        new QKeyEvent(QEvent::KeyPress, key.toUpper().unicode(),
                                                      Qt::NoModifier, QString(key)));
            QCoreApplication::postEvent(Text2Of(w),
                                        new QKeyEvent(QEvent::KeyRelease, key.toUpper().unicode(),
                                                      Qt::NoModifier, QString(key)));
        }
        QCoreApplication::processEvents();
        QCOMPARE(Text2Of(w)->toPlainText(), QString(69, 'a') + " \nbcd efg");
    }

    void lineBreakGoesToTheMessageText() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        Text2Of(w)->setFocus();
        QTest::keyClicks(Text2Of(w), QString(70, 'a'));
        QTest::keyClick(Text2Of(w), ' ');
        // The break is in with the blank: moving the focus at once changes nothing.
        Text1Of(w)->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(Text1Of(w)->text(), QString());
        QCOMPARE(Text2Of(w)->toPlainText(), QString(70, 'a') + " \n");
    }

    void replacedTextStartsAFreshLine() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        Text2Of(w)->setFocus();
        QTest::keyClicks(Text2Of(w), QString(65, 'a'));
        Text2Of(w)->clear();
        // The text was replaced by code and not by keys, so the count is reset too. Carried over,
        // 65 letters and these 11 characters would make 76 and bring a break after the blank.
        w.ResetLineBuffer();
        QTest::keyClicks(Text2Of(w), QString(10, 'b'));
        QTest::keyClick(Text2Of(w), ' ');
        QCoreApplication::processEvents();
        QCOMPARE(Text2Of(w)->toPlainText(), QString(10, 'b') + " ");
    }
};

// The test class is declared in a source file, so the code moc generates for it has to be included
// here, below the class.
QTEST_MAIN(TextSizeWindowTest)
#include "text_size.moc"
