/*
 * Drives the script wizard with clicks and keys and checks its pages, focus, stored answers,
 * message boxes and the script file it saves. Most tests build a `Wizard`, which owns a program
 * folder, the state and a scripted message box and opens the first window at once; `answer` then
 * walks its five pages to the second window, and `toReview` goes on to the script's text. Answers
 * travel from the boxes into `state.ScriptAnswers` on page changes, and from there into the
 * summary and the script. A reply to a question has to be queued before the click that asks it.
 * The last two tests open the wizard from the main window's menu.
 */
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>

#include <cerrno>
#include <cstring>
#include <optional>

#include <unistd.h>

#include "composer/frm_main.h"
#include "controls/page_focus.h"
#include "controls/sscommand.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "platform/window_setup.h"
#include "rules/script_template.h"
#include "tests/support/controls.h"
#include "tests/support/main_window.h"
#include "tests/support/msgbox_script.h"
#include "tests/support/program_folder.h"
#include "wizard/script_wizard.h"
#include "wizard/wiz1.h"
#include "wizard/wiz2.h"

namespace {

const QString kLeaveText =
    QStringLiteral("Are You Sure You Want To Leave The Script Wizard? All Data Will Be Lost");
const QString kSaveText = QStringLiteral("Are You Sure You Are Ready To Save The Script File?");

// Writes long runs of blanks as a number. The captions are compared character for character, so
// the counts have to be exact.
QString Spaces(int n) {
    return QString(n, QLatin1Char(' '));
}

// The wizard opened as "Script Wi&zard" opens it, in its own program folder,
// with every message box answered from a script.
struct Wizard {
    TestProgramFolder folder;
    ProgramState state;
    FontRegistry fonts; // outlives the windows
    QWidget owner;
    MsgBoxScript boxes;
    // Declared after the state, the fonts and the owner it is given. Members are destroyed in
    // reverse order, so the wizard goes before the things it was handed.
    ScriptWizard wizard{state, fonts, &owner};
    // Turns null by itself when the window is deleted, which is how `closed` and the tests that
    // open the wizard twice can tell.
    QPointer<Wiz1> w1;

    Wizard() {
        state.ProgramFolder = folder.path();
        open();
    }
    // Also used for a second run after the first wizard has closed, with folder and state carried
    // over. Waiting for the window to be active matters because the tests go on to read the
    // application's focus and send keys to it.
    void open() {
        wizard.Open();
        w1 = wizard.FirstWindow();
        QVERIFY(QTest::qWaitForWindowActive(w1));
    }
    // Asked of the wizard each time and not kept, since the second window comes and goes with the
    // run.
    Wiz2* w2() const { return wizard.SecondWindow(); }

    // Both windows use names such as "Command2" and "Text1" for different controls, so the digit
    // in `c1` and `c2` says which window is searched. The same holds for `click1` and `click2`.
    template <typename T = QWidget> T* c1(const char* name) { return Find<T>(w1, name); }
    template <typename T = QWidget> T* c2(const char* name) { return Find<T>(w2(), name); }
    QLineEdit* box(const char* name) { return c1<QLineEdit>(name); }
    QPlainTextEdit* review() { return c2<QPlainTextEdit>("Text1"); }

    // A real click: the button takes the focus first, as the handlers expect.
    void click1(const char* name) { QTest::mouseClick(c1(name), Qt::LeftButton); }
    void click2(const char* name) { QTest::mouseClick(c2(name), Qt::LeftButton); }
    // Focuses the box without a click, so the cursor stays put and the keys add to what the box
    // already holds. Callers that want exactly `text` need an empty box.
    void type1(const char* name, const QString& text) {
        box(name)->setFocus();
        QTest::keyClicks(box(name), text);
    }

    // The page of wiz1 in front: each page panel lies inside the one before.
    int page() {
        // `isHidden()` looks at the panel's own flag and not at its parents, so the page can be
        // told even while the whole window is hidden. The panels are asked from the outermost
        // inwards, and the first hidden one ends the search.
        if (c1("Panel3D2")->isHidden())
            return 1;
        if (c1("Panel3D3")->isHidden())
            return 2;
        if (c1("Panel3D4")->isHidden())
            return 3;
        return c1("Panel3D5")->isHidden() ? 4 : 5;
    }
    int page2() {
        if (c2("Panel3D2")->isHidden())
            return 1;
        return c2("Panel3D3")->isHidden() ? 2 : 3;
    }

    // Through page 5's Next with the given answers; port "" answers No.
    void answer(const QString& title, const QString& call, const QString& port,
                const QString& log) {
        // Expects page 1 with empty boxes and the port question still unanswered, and chooses F3
        // every time. Command2, 4, 6, 8 and 10 are the Next buttons of pages 1 to 5.
        click1("btnf3");
        click1("Command2");
        type1("Text1", title);
        click1("Command4");
        type1("Text2", call);
        click1("Command6");
        if (port.isEmpty()) {
            // No leads straight to page 5. Yes stays on page 4 and brings up the port box, so that
            // branch needs page 4's own Next as well.
            click1("Command3D2");
        } else {
            click1("Command3D1");
            type1("Text3", port);
            click1("Command8");
        }
        type1("Text4", log);
        click1("Command10");
        QVERIFY(QTest::qWaitForWindowActive(w2()));
    }
    // Starts on the station page: chooses a type, then goes past the summary to the review page,
    // where the script has been built.
    void toReview(const char* option) {
        click2(option);
        click2("Command2");
        click2("Command4");
    }
    bool closed() {
        // Windows closed with deferred deletion are only deleted once that event is delivered, and
        // a test function does not return to the event loop in between. Sending it here settles
        // the matter; a window that is still open is untouched.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w1.isNull();
    }
};

} // namespace

class WizardTest : public QObject {
    Q_OBJECT
private slots:
    // The heading shows whole on its one line in the bold face, as the window
    // was laid out for.
    void headingFitsItsLine() {
        Wizard z;
        const QLabel* heading = z.c1<QLabel>("Label1");
        QVERIFY(heading->font().bold());
        const QFontMetrics metrics(heading->font());
        // The rectangle is as wide as the label but far taller than needed, so a heading that is
        // too long wraps and comes out higher than one line. The width is checked as well, because
        // a single word that is too long cannot wrap.
        const QRect needed = metrics.boundingRect(QRect(0, 0, heading->width(), 1000),
                                                  Qt::TextWordWrap, heading->text());
        QVERIFY2(needed.width() <= heading->width(), qPrintable(QString::number(needed.width())));
        QCOMPARE(needed.height(), metrics.height());
    }

    // Sizes the bitmap face has no strike for are drawn as large as asked,
    // in a scalable face; those it has keep it.
    void largeTypeIsLarge_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixels"); // of the em, at 96 dpi
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("scalable");
        // At 96 pixels per inch a point is 4/3 pixel: 18 points make 24 pixels, 12 make 16 and
        // 9.75 make 13.
        QTest::newRow("call-sign box, 18 pt") << "Text2" << 24 << false << true;
        QTest::newRow("port box, 18 pt bold") << "Text3" << 24 << true << true;
        QTest::newRow("page text, 12 pt") << "Label5" << 16 << false << false;
        QTest::newRow("page text, 9.75 pt bold") << "Label1" << 13 << true << false;
    }
    void largeTypeIsLarge() {
        QFETCH(QString, control);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, scalable);
        // The pixel sizes in the rows hold for 1440 / 15 = 96 pixels per inch only.
        if (TwipsPerPixel() != 15.0)
            QSKIP("the screen here is not 96 pixels per inch");
        Wizard z;
        // To the port page, its box shown.
        z.click1("btnf3");
        z.click1("Command2");
        z.type1("Text1", "T");
        z.click1("Command4");
        z.type1("Text2", "Q0ABC");
        z.click1("Command6");
        z.click1("Command3D1");
        QCOMPARE(z.page(), 4);
        // `QFontInfo` describes the font Qt found for the request. The control's own `QFont` would
        // merely repeat the size asked for, even where the face has no such strike.
        const QFontInfo info(z.c1(control.toLatin1().constData())->font());
        QCOMPARE(info.pixelSize(), pixels);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()), scalable);
    }

    void firstWindowAsBuilt() {
        Wizard z;
        Wiz1* w = z.w1;
        QCOMPARE(w->windowTitle(), QStringLiteral("Script Wizard"));
        QCOMPARE(w->size(), QSize(321, 290));
        // Equal limits mean the user cannot resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(w->isWindow());
        const QRect screen = w->screen()->geometry();
        QVERIFY(qAbs(w->geometry().center().x() - screen.center().x()) <= 3);
        QVERIFY(qAbs(w->geometry().center().y() - screen.center().y()) <= 3);

        QCOMPARE(z.page(), 1);
        for (const char* name :
             {"Command3D3", "Command3D4", "Command3D5", "Command3D6", "Command3D7", "Command3D8",
              "Command3D9", "Command11", "btnf2", "btnf9", "Image1", "Label1"})
            QVERIFY2(z.c1(name)->isVisible(), name);
        QCOMPARE(z.c1<QLabel>("Image1")->pixmap().size(), QSize(174, 186));
        QFile picture(QStringLiteral(":/wizard.bmp"));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        const QByteArray bmp = picture.readAll();
        // Reads a little-endian number from its highest byte down. The width bytes AE 00 00 00
        // give 0, 0, 0 and at last 174. The cast keeps a byte above 127 positive; AE as a signed
        // char would count as -82.
        const auto le = [&](int at, int size) {
            qint64 v = 0;
            for (int i = size - 1; i >= 0; --i)
                v = v * 256 + static_cast<unsigned char>(bmp.at(at + i));
            return v;
        };
        // The label's size alone would not tell a converted picture from the designed one, so the
        // header of the embedded file is read too.
        QVERIFY(bmp.startsWith("BM"));
        QCOMPARE(le(18, 4), 174); // width
        QCOMPARE(le(22, 4), 186); // height
        QCOMPARE(le(28, 2), 8);   // bits per pixel: a 256-colour palette
        QCOMPARE(le(30, 4), 0);   // uncompressed
        QCOMPARE(z.c1<QLabel>("Label1")->text(),
                 QStringLiteral("Welcome To The BRAMTOve Script Wizard"));
        QCOMPARE(z.c1<SSCommand>("Command3D9")->text(), QStringLiteral("SF9"));
        QCOMPARE(z.c1<SSCommand>("btnf2")->foreColor(), QColor(0xFF, 0, 0));
        QCOMPARE(z.c1<SSCommand>("Command3D2")->foreColor(), QColor(0, 0, 0xFF));
        QVERIFY(!z.c1("btnf2")->font().bold());
        QCOMPARE(z.c1<QLabel>("Label9")->text(), QStringLiteral("Example:-  "));
        // Runs of spaces would hang at the line end in Qt, so the label shows
        // the lines they made; the designed caption is kept beside them.
        QLabel* label8 = z.c1<QLabel>("Label8");
        QCOMPARE(label8->text(),
                 QStringLiteral("Do You Wish Your Script To Set The FREQ/POWER Entry In The "
                                "Tarnvek Log?\nIf So Then Enter The FREQ/POWER Text Here."));
        QCOMPARE(label8->property("designCaption").toString(),
                 QStringLiteral("Do You Wish Your Script To Set The FREQ/POWER Entry In The "
                                "Tarnvek Log?") +
                     Spaces(93) + QStringLiteral("If So Then Enter The FREQ/POWER Text Here."));
        // The first control in the tab order takes the focus.
        QCOMPARE(QApplication::focusWidget(), z.c1("Command1"));
        // A covered page's controls have their design's faces as it shows.
        z.click1("btnf3");
        z.click1("Command2");
        z.type1("Text1", "T");
        z.click1("Command4");
        QCOMPARE(z.page(), 3);
        QCOMPARE(z.c1("Label5")->font().pointSizeF(), 12.0);
        z.type1("Text2", "Q0ABC");
        z.click1("Command6");
        QCOMPARE(z.page(), 4);
        // Yes and No keep the design's default face, which is bold.
        QVERIFY(z.c1("Command3D1")->font().bold());
    }

    void secondWindowAsBuilt() {
        Wizard z;
        // The second window only comes up by way of page 5, so the first is filled in with the
        // least it takes.
        z.answer("T", "Q0ABC", "", "");
        Wiz2* w = z.w2();
        QCOMPARE(w->windowTitle(), QStringLiteral("Script Wizard"));
        QCOMPARE(w->size(), QSize(321, 289));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!z.w1->isVisible());
        QCOMPARE(z.page2(), 1);
        const char* options[] = {"Option1", "Option2", "Option3", "Option4",
                                 "Option5", "Option6", "Option7"};
        // The blanks in front belong to the captions and differ: the second has one where the
        // others have two.
        const char* captions[] = {"  TARNVEK", " TNC2 (Tiny2)", "  KPC3", "  BBS Software",
                                  "  PK12",    "  KAM",         "  Sally"};
        for (int i = 0; i < 7; ++i) {
            auto* option = z.c2<QRadioButton>(options[i]);
            QVERIFY2(option->isVisible(), options[i]);
            QVERIFY(!option->isChecked());
            QCOMPARE(option->text(), QString::fromLatin1(captions[i]));
        }
        const QString shown[] = {
            QStringLiteral("Select The Type Of TNC Or Software\nThe Script Is Required To "
                           "Forward\nMessages To.\n\nIf You Are Unsure Then Use TNC2 For The "
                           "Time Being."),
            QStringLiteral("Is This Correct?  If So Then Click FINISH.\nIf Not Then Go Back And "
                           "Correct The Entry You Wish To Change."),
            QStringLiteral("Below Is Your Script File.  BE WARNED, It May Not Be Correct\nAnd May "
                           "Need Adjustment By You.\n\nThe Script Wizard Is Not Perfect, Only A "
                           "Guide."),
            QStringLiteral("You Can EDIT Here If You Wish.\nYou Must Then SAVE The File So It Can "
                           "Be Used.")};
        // The same four captions as in `shown`, in the same order, but as designed: runs of blanks
        // where the labels now have line breaks. Both lists are matched by index to `labels`, so
        // an entry added to one has to be added to all three.
        const QString designed[] = {
            "Select The Type Of TNC Or Software" + Spaces(6) + "The Script Is Required To Forward" +
                Spaces(29) + "Messages To." + Spaces(90) +
                "If You Are Unsure Then Use TNC2 For The Time Being.",
            Spaces(5) + "Is This Correct?" + Spaces(2) + "If So Then Click FINISH." + Spaces(7) +
                "If Not Then Go Back And Correct The Entry You Wish To Change.",
            "Below Is Your Script File." + Spaces(2) + "BE WARNED, It May Not Be Correct" +
                Spaces(26) + "And May Need Adjustment By You." + Spaces(126) +
                "The Script Wizard Is Not Perfect, Only A Guide.",
            Spaces(19) + "You Can EDIT Here If You Wish." + Spaces(26) +
                "You Must Then SAVE The File So It Can Be Used."};
        const char* labels[] = {"Label1", "Label4", "Label5", "Label6"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(z.c2<QLabel>(labels[i])->text(), shown[i]);
            QCOMPARE(z.c2<QLabel>(labels[i])->property("designCaption").toString(), designed[i]);
        }
        QPlainTextEdit* review = z.review();
        QCOMPARE(review->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(review->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(review->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(z.c2<QLabel>("Label3")->textFormat(), Qt::PlainText);
        QCOMPARE(z.c2<SSCommand>("Command3D1")->foreColor(), QColor(0xFF, 0, 0));
        QCOMPARE(z.c2<QRadioButton>("Option1")->palette().color(QPalette::ButtonText),
                 QColor(0, 0, 0xFF));
        // The review page's Save, bold as that page shows.
        z.click2("Command2");
        z.click2("Command4");
        QCOMPARE(z.page2(), 3);
        QVERIFY(z.c2("Command3D1")->font().bold());
    }

    // The focus chain follows the windows' tab order, whatever is covered.
    void tabOrder() {
        Wizard z;
        z.answer("T", "Q0ABC", "", "");
        // The named controls that take the focus, from `first` on.
        const auto chain = [](QWidget* window, const char* first, int count) {
            QStringList names;
            // The focus chain is a ring without an end, so the count stops the walk; too few
            // matching controls would show up as repeated names. Names starting with "qt_" are
            // Qt's own inner widgets, such as the viewport of a text box, and are left out with
            // those that take no focus.
            for (QWidget* w = Find<QWidget>(window, first); names.size() < count;
                 w = w->nextInFocusChain())
                if (w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty() &&
                    !w->objectName().startsWith(QLatin1String("qt_")))
                    names << w->objectName();
            return names.join(QLatin1Char(' '));
        };
        QCOMPARE(chain(z.w1, "Command1", 32),
                 QStringLiteral("Command1 Command2 btnf2 btnf3 btnf4 btnf5 btnf6 btnf7 btnf8 btnf9 "
                                "Command3 Command4 Text1 Command5 Command6 Text2 Command7 Command8 "
                                "Command3D1 Command3D2 Text3 Command9 Command10 Text4 Command11 "
                                "Command3D3 Command3D4 Command3D5 Command3D6 Command3D7 "
                                "Command3D8 Command3D9"));
        QCOMPARE(chain(z.w2(), "Command1", 15),
                 QStringLiteral("Command1 Command2 Option3 Option1 Option2 Option4 Option5 "
                                "Command3 Command4 Text1 Command5 Command3D1 Option6 Option7 "
                                "Command6"));
    }

    // Tab walks the page shown and the Cancel button only, in the tab order:
    // nothing a later page covers takes the focus.
    void tabStaysOnThePageShown() {
        Wizard z;
        // The names the focus visits on `count` presses of Tab.
        const auto tabs = [](int count) {
            // Each press goes to whatever has the focus at that moment, so every call carries on
            // from where the last one stopped.
            QStringList names;
            for (int i = 0; i < count; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                names << QApplication::focusWidget()->objectName();
            }
            return names.join(QLatin1Char(' '));
        };
        z.c1("Command1")->setFocus();
        // 18 presses make one full round back to Command1: Next, eight plain keys, Cancel, seven
        // shifted keys and Back.
        QCOMPARE(tabs(18), QStringLiteral("Command2 btnf2 btnf3 btnf4 btnf5 btnf6 btnf7 btnf8 "
                                          "btnf9 Command11 Command3D3 Command3D4 Command3D5 "
                                          "Command3D6 Command3D7 Command3D8 Command3D9 Command1"));
        z.click1("btnf3");
        z.click1("Command2");
        QCOMPARE(tabs(4), QStringLiteral("Command11 Command3 Command4 Text1"));
        z.click1("Command4");
        QCOMPARE(tabs(4), QStringLiteral("Command11 Command5 Command6 Text2"));
        z.click1("Command6");
        QCOMPARE(tabs(5), QStringLiteral("Command8 Command3D1 Command3D2 Command11 Command7"));
        // Yes takes the two answer buttons off the page and puts the port box on it, so the round
        // shrinks from five stops to four.
        z.click1("Command3D1");
        QCOMPARE(tabs(4), QStringLiteral("Command11 Command7 Command8 Text3"));
        z.click1("Command8");
        QCOMPARE(tabs(4), QStringLiteral("Command11 Command9 Command10 Text4"));
        // Shift+Tab goes the other way round the same controls.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command10"));
        z.click1("Command10");
        QVERIFY(QTest::qWaitForWindowActive(z.w2()));

        // The station types are one group, entered once by Tab (the arrows move within).
        QCOMPARE(tabs(4), QStringLiteral("Command1 Command2 Option3 Command6"));
        z.click2("Command2");
        z.c2("Command3")->setFocus();
        QCOMPARE(tabs(3), QStringLiteral("Command4 Command6 Command3"));
    }

    // At every page change the focus goes to the page in front: to the control
    // its handler names, else to the page's first control in the tab order.
    // Nothing a page covers keeps the focus or stays shown, so neither Space
    // nor a screen reader meets a control nobody can see.
    void focusFollowsThePage() {
        Wizard z;
        // Presses the control with Space, as the keyboard does, and names
        // where the focus went.
        const auto press = [](QWidget* control) {
            // The test moves between two windows, and keys only count in the active one. A window
            // that does not become active gives a text no expected name can match, so the failure
            // explains itself.
            control->window()->activateWindow();
            if (!QTest::qWaitForWindowActive(control->window()))
                return QStringLiteral("window not active");
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Space);
            // Asks the window and not the application, so the answer is the control this window
            // has chosen.
            const QWidget* focus = control->window()->focusWidget();
            if (!focus)
                return QString();
            // The style draws the focus mark only where it is told the
            // focus may have come by keyboard.
            QStyleOption drawn;
            // `initFrom` takes over the state a style would be given for this widget, including
            // whether the focus came by keyboard. Focus moved without that flag is reported as "no
            // mark on" and the name, which fails the comparison.
            drawn.initFrom(focus);
            if (!(drawn.state & QStyle::State_KeyboardFocusChange))
                return QStringLiteral("no mark on ") + focus->objectName();
            return focus->objectName();
        };
        // The names of the controls that show although a page covers them.
        const auto coveredShown = [](QWidget* window) {
            // Looks through the whole window and not only the page just left, so a control that
            // stayed shown on an earlier or later page is found too.
            QStringList names;
            for (QWidget* w : window->findChildren<QWidget*>())
                if (IsCovered(w) && w->isVisible())
                    names << w->objectName();
            return names;
        };
        const QStringList none;
        QCOMPARE(coveredShown(z.w1), none);
        QCOMPARE(press(z.c1("Command2")), QStringLiteral("Text1"));
        QCOMPARE(coveredShown(z.w1), none);
        QCOMPARE(press(z.c1("Command4")), QStringLiteral("Text2"));
        // On page 4 the question is still open and the port box hidden, so the focus goes to the
        // page's first control, its Back button.
        QCOMPARE(press(z.c1("Command6")), QStringLiteral("Command7"));
        QCOMPARE(coveredShown(z.w1), none);
        QVERIFY(z.c1("Command3D1")->isVisible());
        QCOMPARE(press(z.c1("Command3D2")), QStringLiteral("Text4"));
        QCOMPARE(coveredShown(z.w1), none);
        QCOMPARE(press(z.c1("Command9")), QStringLiteral("Command7"));
        // No was answered, so the question is still there on the way back. After Yes it would be
        // gone, as `portPromptSurvivesBackAndNext` shows.
        QVERIFY(z.c1("Label6")->isVisible());
        QCOMPARE(press(z.c1("Command7")), QStringLiteral("Text2"));
        QCOMPARE(press(z.c1("Command5")), QStringLiteral("Text1"));
        QCOMPARE(press(z.c1("Command3")), QStringLiteral("Command1"));
        QCOMPARE(coveredShown(z.w1), none);
        QVERIFY(z.c1("btnf2")->isVisible());

        // The boxes are still empty, since only buttons were pressed so far, so `answer` can fill
        // in all the pages from page 1.
        z.answer("T", "Q0ABC", "", "");

        z.c2<QRadioButton>("Option7")->setChecked(true);
        QCOMPARE(press(z.c2("Command2")), QStringLiteral("Command3"));
        QCOMPARE(coveredShown(z.w2()), none);
        QCOMPARE(press(z.c2("Command4")), QStringLiteral("Text1"));
        QCOMPARE(coveredShown(z.w2()), none);
        QCOMPARE(press(z.c2("Command5")), QStringLiteral("Command3"));
        QCOMPARE(press(z.c2("Command3")), QStringLiteral("Command1"));
        QCOMPARE(coveredShown(z.w2()), none);
        QVERIFY(z.c2("Option1")->isVisible());
    }

    // The seven station types are one choice: choosing one clears the one
    // chosen before, wherever it lies; Tab enters the choice at the chosen
    // type, and the arrows reach all seven.
    void stationTypesAreOneChoice() {
        Wizard z;
        z.answer("T", "Q0ABC", "", "");
        // First and last of the types are picked on purpose: Option6 and Option7 are shown and
        // hidden apart from the other five, yet they must share one choice with them.
        z.click2("Option1");
        z.click2("Option7");
        QVERIFY(!z.c2<QRadioButton>("Option1")->isChecked());
        z.click2("Command2");
        QVERIFY(z.c2<QLabel>("Label3")->text().endsWith(QStringLiteral("Type = SALLY")));
        z.click2("Command3");
        z.click2("Option2");
        QVERIFY(!z.c2<QRadioButton>("Option7")->isChecked());

        QWidget* w2 = z.w2();
        w2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w2));
        z.c2("Command2")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(z.c2("Command2"), Qt::Key_Tab);
        // Tab enters at the chosen type. With none chosen it enters at Option3, as
        // `tabStaysOnThePageShown` expects.
        QCOMPARE(w2->focusWidget(), z.c2("Option2"));
        // Round the seven in their order, both ways: each step chooses the type
        // it reaches.
        QStringList reached;
        // From Option2 the first five steps lead to Option3 up to Option7, and the sixth goes
        // round to Option1. Up and Left then step back over the same edge to Option7 and Option6.
        // Both pairs of arrow keys are mixed in to show that they do the same.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,
                                  Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left}) {
            QTest::keyClick(w2->focusWidget(), key);
            QVERIFY(static_cast<QRadioButton*>(w2->focusWidget())->isChecked());
            reached << w2->focusWidget()->objectName();
        }
        QCOMPARE(reached.join(QLatin1Char(' ')),
                 QStringLiteral("Option3 Option4 Option5 Option6 Option7 Option1 Option7 Option6"));
        // One Tab leaves the whole group, whichever type the arrows stopped at.
        QTest::keyClick(w2->focusWidget(), Qt::Key_Tab);
        QCOMPARE(w2->focusWidget(), z.c2("Command6"));
    }

    // Every page's Back and Next, with each answer copied only by them.
    void pagesForwardAndBack() {
        Wizard z;
        // A reference to the live record, so each check below sees what the page changes have
        // stored up to that point.
        ScriptAnswersRecord& a = z.state.ScriptAnswers;
        z.click1("btnf7");
        z.click1("Command2");
        QCOMPARE(z.page(), 2);
        QVERIFY(z.c1("Command11")->isVisible());
        QVERIFY(!z.c1("Command3D3")->isVisible());
        QCOMPARE(QApplication::focusWidget(), z.box("Text1"));
        QTest::keyClicks(z.box("Text1"), "Mail run");
        QCOMPARE(a.Title, std::string()); // typing alone copies nothing
        z.click1("Command4");
        QCOMPARE(z.page(), 3);
        QCOMPARE(a.Title, std::string("Mail run"));
        QCOMPARE(QApplication::focusWidget(), z.box("Text2"));
        QTest::keyClicks(z.box("Text2"), "Q0ABC");
        z.click1("Command6");
        QCOMPARE(z.page(), 4);
        QCOMPARE(a.CallSign, std::string("Q0ABC"));
        QVERIFY(z.c1("Label6")->isVisible());
        // Next goes on without an answer to the port question, which leaves the port number empty.
        z.click1("Command8");
        QCOMPARE(z.page(), 5);
        QCOMPARE(QApplication::focusWidget(), z.box("Text4"));
        QTest::keyClicks(z.box("Text4"), "144.850Mhz/10dbw");

        // Back stores the page's answer just as Next does. The log entry is in the record although
        // page 5's Next has not been pressed yet.
        z.click1("Command9");
        QCOMPARE(z.page(), 4);
        QCOMPARE(a.LogEntry, std::string("144.850Mhz/10dbw"));
        z.click1("Command7");
        QCOMPARE(z.page(), 3);
        QCOMPARE(QApplication::focusWidget(), z.box("Text2"));
        z.click1("Command5");
        QCOMPARE(z.page(), 2);
        QCOMPARE(QApplication::focusWidget(), z.box("Text1"));
        z.click1("Command3");
        QCOMPARE(z.page(), 1);
        QVERIFY(z.c1("Command3D3")->isVisible());
        QCOMPARE(z.c1<QLabel>("Label3")->text(), QStringLiteral("F7 Selected"));

        // Goes forward again without typing, so everything in the record afterwards comes from
        // boxes that kept their text.
        z.click1("Command2");
        z.click1("Command4");
        z.click1("Command6");
        z.click1("Command3D2");
        QCOMPARE(z.page(), 5);
        QCOMPARE(z.box("Text4")->text(), QStringLiteral("144.850Mhz/10dbw"));
        z.click1("Command10");
        QVERIFY(QTest::qWaitForWindowActive(z.w2()));
        QVERIFY(!z.w1->isVisible());
        // Key, title, call sign, port, log entry and station type, in that order. The port is
        // empty after No, and the type is empty because none has been chosen yet.
        QCOMPARE(a, (ScriptAnswersRecord{"F7", "Mail run", "Q0ABC", "", "144.850Mhz/10dbw", ""}));

        // Back on the station page returns to page 5 exactly as it was left.
        z.click2("Option3");
        // Back on the station page stores the chosen type before the first window returns.
        z.click2("Command1");
        QVERIFY(QTest::qWaitForWindowActive(z.w1));
        QVERIFY(!z.w2()->isVisible());
        QCOMPARE(z.page(), 5);
        QCOMPARE(a.StationType, std::string("KPC3"));
        QCOMPARE(z.box("Text1")->text(), QStringLiteral("Mail run"));
        QCOMPARE(z.box("Text2")->text(), QStringLiteral("Q0ABC"));
        QCOMPARE(z.box("Text4")->text(), QStringLiteral("144.850Mhz/10dbw"));
        // And Next brings the same second window back, its choice kept.
        Wiz2* second = z.w2();
        z.click1("Command10");
        QCOMPARE(z.w2(), second);
        QVERIFY(z.c2<QRadioButton>("Option3")->isChecked());
        QVERIFY(z.c2("Option6")->isVisible());
        QVERIFY(z.c2("Option7")->isVisible());
    }

    // wiz1 brought back by the menu item while WIZ2 shows its summary: page 5's
    // Next leaves the summary as it is, without the station page's buttons on it.
    void nextAgainOverSummary() {
        Wizard z;
        z.answer("T", "Q0ABC", "", "");
        z.click2("Command2");
        // Opening a wizard that is already loaded brings the first window back on the page it was
        // left on, here page 5, while the second stays on its summary.
        z.wizard.Open();
        QCOMPARE(z.page(), 5);
        z.click1("Command10");
        QCOMPARE(z.page2(), 2);
        // These two buttons are shown and hidden on their own, so coming back over the summary
        // could bring them up on a page they do not belong to.
        QVERIFY(!z.c2("Option6")->isVisible());
        QVERIFY(!z.c2("Option7")->isVisible());
    }

    void keyButtons_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("fkey");
        for (int n = 2; n <= 9; ++n)
            QTest::newRow(qPrintable(QStringLiteral("F%1").arg(n)))
                << QByteArray("btnf") + QByteArray::number(n)
                << QStringLiteral("F%1 Selected").arg(n) << QByteArray("F") + QByteArray::number(n);
        // There is no button for Shift+F5, so the gap shifts the numbering: Command3D3 to 3D5
        // stand for Shift+F2 to F4, while Command3D6 to 3D9 stand for F6 to F9 with equal digits.
        // For index 3 the row is Command3D6, "{Shift}F6 Selected" and the stored "F6S".
        const int shifted[] = {2, 3, 4, 6, 7, 8, 9};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(qPrintable(QStringLiteral("SF%1").arg(shifted[i])))
                << QByteArray("Command3D") + QByteArray::number(i + 3)
                << QStringLiteral("{Shift}F%1 Selected").arg(shifted[i])
                << QByteArray("F") + QByteArray::number(shifted[i]) + "S";
    }
    void keyButtons() {
        QFETCH(QByteArray, button);
        QFETCH(QString, shown);
        QFETCH(QByteArray, fkey);
        Wizard z;
        // An ampersand in the caption would make a letter of it a shortcut, so the captions must
        // have none.
        QVERIFY(!z.c1<SSCommand>(button.constData())->text().contains(QLatin1Char('&')));
        z.click1("btnf5"); // the last click wins
        z.click1(button.constData());
        QCOMPARE(z.c1<QLabel>("Label3")->text(), shown);
        QCOMPARE(z.state.ScriptAnswers.FKey, fkey.toStdString());
    }

    // Choosing a key is optional: Next goes on and the stored key is empty.
    void noKeyChosenGoesOn() {
        Wizard z;
        z.click1("Command2");
        QCOMPARE(z.page(), 2);
        QCOMPARE(z.state.ScriptAnswers.FKey, std::string());
    }

    void boxLimits() {
        Wizard z;
        z.click1("Command2");
        // One character more than fits is typed each time, and only that last one is lost: 31
        // leave 30, nine leave eight for the call sign and two leave one for the port. The log box
        // takes all 300.
        z.type1("Text1", QString(31, QLatin1Char('t')));
        QCOMPARE(z.box("Text1")->text(), QString(30, QLatin1Char('t')));
        z.click1("Command4");
        z.type1("Text2", QStringLiteral("Q0ABCDEFG"));
        QCOMPARE(z.box("Text2")->text(), QStringLiteral("Q0ABCDEF"));
        z.click1("Command6");
        // The port box is hidden until Yes is chosen.
        z.click1("Command3D1");
        z.type1("Text3", QStringLiteral("23"));
        QCOMPARE(z.box("Text3")->text(), QStringLiteral("2"));
        z.click1("Command8");
        const QString log(300, QLatin1Char('x'));
        z.type1("Text4", log);
        QCOMPARE(z.box("Text4")->text(), log);
    }

    // A paste keeps only its first line, so no answer adds lines to the script.
    void pastedLinesDropped() {
        Wizard z;
        z.click1("Command2");
        QLineEdit* title = z.box("Text1");
        title->setFocus();
        QTest::keyClicks(title, "AB");
        // Between the A and the B, so the result also shows that the text behind the cursor stays
        // when the other pasted lines are dropped.
        title->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("x y\r\nHOTKEY F9\nKILL *"));
        title->paste();
        QCOMPARE(title->text(), QStringLiteral("Ax yB"));
        z.click1("Command4");
        QCOMPARE(z.state.ScriptAnswers.Title, std::string("Ax yB"));
    }

    void callSignUpperCased() {
        Wizard z;
        z.click1("Command2");
        z.click1("Command4");
        z.type1("Text2", QStringLiteral("q0abc"));
        // Keys the test keyboard lacks; the micro sign has no 8-bit capital.
        z.box("Text2")->insert(QStringLiteral("\xe9\xb5"));
        z.click1("Command6");
        QCOMPARE(z.box("Text2")->text(), QStringLiteral("Q0ABC\xc9\xb5"));
        // One byte is stored for each character. E9 becomes its capital C9, while B5 stays, as its
        // capital lies outside the 8-bit set.
        QCOMPARE(z.state.ScriptAnswers.CallSign, std::string("Q0ABC\xC9\xB5"));
        z.click1("Command7");
        // The eighth character, so the box is full with it. It is added to the text already made
        // upper case, and this time Back has to change and store it.
        z.type1("Text2", QStringLiteral("x"));
        z.click1("Command5");
        QCOMPARE(z.state.ScriptAnswers.CallSign, std::string("Q0ABC\xC9\xB5X"));
    }

    // After Yes, page 4 keeps showing the port prompt while wiz1 stays loaded.
    void portPromptSurvivesBackAndNext() {
        Wizard z;
        z.click1("Command2");
        z.click1("Command4");
        z.click1("Command6");
        z.click1("Command3D1");
        QVERIFY(!z.c1("Label6")->isVisible());
        QVERIFY(!z.c1("Command3D1")->isVisible());
        QVERIFY(!z.c1("Command3D2")->isVisible());
        QVERIFY(z.c1("Label7")->isVisible());
        QCOMPARE(QApplication::focusWidget(), z.box("Text3"));
        QTest::keyClicks(z.box("Text3"), "2");
        // Back stores the port too, so it is in the record before page 4's Next is ever pressed.
        z.click1("Command7");
        QCOMPARE(z.page(), 3);
        QCOMPARE(z.state.ScriptAnswers.PortNumber, std::string("2"));
        // The question is not asked a second time: the page returns with the box, its text and the
        // focus in it.
        z.click1("Command6");
        QCOMPARE(z.page(), 4);
        QVERIFY(z.c1("Text3")->isVisible());
        QVERIFY(!z.c1("Label6")->isVisible());
        QCOMPARE(z.box("Text3")->text(), QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), z.box("Text3"));
        // Page 5's Back lands in the port box too.
        z.click1("Command8");
        z.click1("Command9");
        QCOMPARE(QApplication::focusWidget(), z.box("Text3"));
        // An emptied port box still means one port.
        z.box("Text3")->clear();
        z.click1("Command8");
        QCOMPARE(z.state.ScriptAnswers.PortNumber, std::string());
    }

    void leaveQuestion_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("how");
        // Eight pages and three ways out make 24 rows. Back on page 1 is the 25th, as there is no
        // page before it to go to.
        for (int page = 1; page <= 8; ++page)
            for (const char* how : {"Cancell", "Esc", "close"})
                QTest::newRow(qPrintable(QStringLiteral("page %1 %2").arg(page).arg(how)))
                    << page << QString::fromLatin1(how);
        QTest::newRow("page 1 Back") << 1 << QStringLiteral("Back");
    }
    void leaveQuestion() {
        QFETCH(int, page);
        QFETCH(QString, how);
        Wizard z;
        // Pages 6 to 8 are WIZ2's station, summary and review pages.
        const auto reach = [&] {
            // A shifted key is chosen first, so the last check can recognise it as "F2S" in the
            // record after the wizard has gone.
            z.click1("Command3D3");
            const char* nexts[] = {"Command2", "Command4", "Command6", "Command8", "Command10"};
            // Presses Next once for each page before the wanted one. For page 3 that is Command2,
            // then the title and Command4. For pages 6 to 8 the loop ends after all five, and the
            // second window is handled below.
            for (int p = 1; p < std::min(page, 6); ++p) {
                if (p == 2)
                    QTest::keyClicks(z.box("Text1"), "Title");
                if (p == 3)
                    QTest::keyClicks(z.box("Text2"), "Q0ABC");
                z.click1(nexts[p - 1]);
            }
            if (page >= 6)
                QVERIFY(QTest::qWaitForWindowActive(z.w2()));
            if (page >= 7) {
                z.click2("Option5");
                z.click2("Command2");
            }
            if (page == 8)
                z.click2("Command4");
        };
        reach();
        QWidget* window = page <= 5 ? static_cast<QWidget*>(z.w1) : z.w2();
        const auto ask = [&] {
            if (how == QLatin1String("Cancell"))
                QTest::mouseClick(page <= 5 ? z.c1("Command11") : z.c2("Command6"), Qt::LeftButton);
            else if (how == QLatin1String("Back"))
                z.click1("Command1");
            else if (how == QLatin1String("Esc"))
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                                Qt::Key_Escape);
            else
                window->close();
        };
        // Taken before the question is asked, to compare with the text after No.
        const QString review = page == 8 ? z.review()->toPlainText() : QString();

        z.boxes.answer({MsgBoxAnswer::No});
        ask();
        QCOMPARE(z.boxes.asked().size(), 1);
        QCOMPARE(z.boxes.asked().at(0).text, kLeaveText);
        QCOMPARE(z.boxes.asked().at(0).type, 36);
        QCOMPARE(z.boxes.asked().at(0).title, QStringLiteral("SCRIPT WIZARD"));
        QVERIFY(!z.closed());
        QVERIFY(window->isVisible());
        if (page <= 5)
            QCOMPARE(z.page(), page);
        else
            QCOMPARE(z.page2(), page - 5);
        // The title is typed on page 2, so the first two pages have nothing of it to check.
        if (page >= 3)
            QCOMPARE(z.box("Text1")->text(), QStringLiteral("Title"));
        if (page == 8)
            QCOMPARE(z.review()->toPlainText(), review);

        z.boxes.answer({MsgBoxAnswer::Yes});
        ask();
        QCOMPARE(z.boxes.asked().size(), 2);
        // Fetched before the deletions are carried out, so that it can turn null with the window.
        // Where there was no second window it is null from the start, which passes as well.
        QPointer<Wiz2> second = z.w2();
        QVERIFY(z.closed());
        QVERIFY(second.isNull());
        QVERIFY(!QFileInfo::exists(z.folder.file("SCRIPTS/Q0ABC.TXT")));
        // Leaving clears nothing; the next opening does.
        if (page >= 3)
            QCOMPARE(z.state.ScriptAnswers.Title, std::string("Title"));
        QCOMPARE(z.state.ScriptAnswers.FKey, std::string("F2S"));
    }

    void summary_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("summary");
        // Without a port the summary leaves the whole line out; it does not show an empty one.
        QTest::newRow("one port") << QString()
                                  << QStringLiteral("F Key = F3\nTitle = Run\nCall Sign = Q0ABC\n"
                                                    "Log Entry = 2m\nTNC or Software Type = SALLY");
        QTest::newRow("port 4") << QStringLiteral("4")
                                << QStringLiteral("F Key = F3\nTitle = Run\nCall Sign = Q0ABC\n"
                                                  "Port Number = 4\nLog Entry = 2m\n"
                                                  "TNC or Software Type = SALLY");
    }
    void summary() {
        QFETCH(QString, port);
        QFETCH(QString, summary);
        Wizard z;
        // The call sign is typed in small letters while both rows expect capitals, so the summary
        // must read the stored answer and not the keys.
        z.answer("Run", "q0abc", port, "2m");
        z.click2("Option7");
        z.click2("Command2");
        QCOMPARE(z.page2(), 2);
        // The summary covers the station page but not these two types, which have to be hidden one
        // by one and brought back by Back. Cancel stays on all the pages.
        QVERIFY(!z.c2("Option6")->isVisible());
        QVERIFY(!z.c2("Option7")->isVisible());
        QVERIFY(z.c2("Command6")->isVisible());
        QCOMPARE(z.c2<QLabel>("Label3")->text(), summary);
        z.click2("Command3");
        QCOMPARE(z.page2(), 1);
        QVERIFY(z.c2("Option6")->isVisible());
        QVERIFY(z.c2<QRadioButton>("Option7")->isChecked());
    }

    // Answers are shown as typed, never read as markup.
    void summaryIsPlainText() {
        Wizard z;
        z.answer("<b>x</b>", "Q0ABC", "", "");
        z.click2("Command2");
        QVERIFY(z.c2<QLabel>("Label3")->text().contains(QStringLiteral("Title = <b>x</b>")));
        // Left to itself, a `QLabel` guesses from the text whether it is markup, and this title
        // would come out as a bold x.
        QCOMPARE(z.c2<QLabel>("Label3")->textFormat(), Qt::PlainText);
    }

    void noTypeEverChosen() {
        Wizard z;
        z.answer("T", "Q0ABC", "", "");
        z.click2("Command2");
        QVERIFY(
            z.c2<QLabel>("Label3")->text().endsWith(QStringLiteral("\nTNC or Software Type = ")));
        z.click2("Command4");
        QCOMPARE(z.page2(), 3);
        // Without a type there is no script to build, so the review is empty and Save has nothing
        // to do.
        QCOMPARE(z.review()->toPlainText(), QString());
        z.click2("Command3D1"); // nothing to save: no question, no file
        QVERIFY(z.boxes.asked().isEmpty());
        QCOMPARE(z.page2(), 3);
        QVERIFY(QDir(z.folder.file("SCRIPTS")).isEmpty());
    }

    // The type chosen last stays for the next run; the other answers start empty.
    void stationTypeKeptIntoSecondRun() {
        Wizard z;
        z.answer("First", "Q0ABC", "", "");
        z.click2("Option6");
        z.click2("Command2");
        // Queued ahead, because Cancel asks its question inside the click.
        z.boxes.answer({MsgBoxAnswer::Yes});
        z.click2("Command6");
        QVERIFY(z.closed());

        z.open();
        QCOMPARE(z.state.ScriptAnswers, (ScriptAnswersRecord{"", "", "", "", "", "KAM"}));
        QCOMPARE(z.box("Text1")->text(), QString());
        QCOMPARE(z.c1<QLabel>("Label3")->text(), QString());
        QVERIFY(!z.c1("Label6")->isHidden()); // the port question is back
        QVERIFY(z.c1("Text3")->isHidden());
        z.answer("Second", "Q1XYZ", "", "");
        // The record and the buttons differ in a second run: the new window shows no type as
        // chosen, yet the summary and the script use the KAM kept from the first.
        QVERIFY(!z.c2<QRadioButton>("Option6")->isChecked());
        z.click2("Command2");
        QVERIFY(z.c2<QLabel>("Label3")->text().endsWith(QStringLiteral("Type = KAM")));
        z.click2("Command4");
        QVERIFY(z.review()->toPlainText().contains(QStringLiteral("\nSEND SP Q1XYZ\n")));
    }

    void finishReplacesEditedReview() {
        Wizard z;
        z.answer("T", "Q0ABC", "", "");
        z.toReview("Option2");
        const QString built = z.review()->toPlainText();
        // The script is built with CR LF, while the text box hands its lines back with a bare LF,
        // so the line ends are made equal before comparing.
        QCOMPARE(built, QString::fromLatin1(BuildScriptText(z.state.ScriptAnswers))
                            .replace(QLatin1String("\r\n"), QLatin1String("\n")));
        z.review()->setFocus();
        QTest::keyClicks(z.review(), "edited");
        z.click2("Command5");
        QCOMPARE(z.page2(), 2);
        z.click2("Command3");
        z.click2("Command4");
        QCOMPARE(z.review()->toPlainText(), built);
    }

    void backFromReviewKeepsEdits() {
        Wizard z;
        z.answer("T", "Q0ABC", "", "");
        z.toReview("Option1");
        // Replaces the built script as a user's edit would. Going back to the summary leaves the
        // box alone; the text is built anew only on the way forward, as the test before this one
        // checks.
        z.review()->setPlainText(QStringLiteral("mine"));
        z.click2("Command5");
        QCOMPARE(z.page2(), 2);
        QCOMPARE(z.review()->toPlainText(), QStringLiteral("mine"));
    }

    // Yes writes the review text and one CR LF, then both windows close.
    void saveWritesScript() {
        Wizard z;
        z.answer("Mail", "q0abc", "1", "144.850Mhz/10dbw");
        z.toReview("Option5");
        const std::string script = BuildScriptText(z.state.ScriptAnswers);
        // Counted on the script as built. The file has one line end more, because Save adds its
        // own.
        QCOMPARE(static_cast<int>(std::count(script.begin(), script.end(), '\n')), 28);
        z.boxes.answer({MsgBoxAnswer::Yes});
        z.click2("Command3D1");
        QCOMPARE(z.boxes.asked().size(), 1);
        QCOMPARE(z.boxes.asked().at(0).text, kSaveText);
        QCOMPARE(z.boxes.asked().at(0).type, 36);
        QCOMPARE(z.boxes.asked().at(0).title, QStringLiteral("CHECK SCRIPT FILE"));
        QCOMPARE(z.folder.read("SCRIPTS/Q0ABC.TXT"), QByteArray::fromStdString(script + "\r\n"));
        // The script already ends with a line end, and the one Save adds makes an empty last line.
        QVERIFY(z.folder.read("SCRIPTS/Q0ABC.TXT").endsWith("SEND b\r\n\r\n"));
        QVERIFY(z.closed());
        // The record outlives both windows, and holds the call sign in capitals.
        QCOMPARE(z.state.ScriptAnswers.CallSign, std::string("Q0ABC"));
    }

    void saveWritesEditsAndEightBit() {
        Wizard z;
        z.answer("T", "Q0ABC", "", "");
        z.toReview("Option1");
        // A letter of the 8-bit set, a no-break space, the euro sign and a Chinese character.
        // `toPlainText()` would turn the no-break space into a plain blank, so the A0 expected in
        // the file shows that Save gets the text some other way.
        z.review()->setPlainText(QStringLiteral("HOTKEY F2\ncaf") + QChar(0xE9) + QChar(0xA0) +
                                 QChar(0x20AC) + QChar(0x4E2D) + QStringLiteral("\nlast"));
        // No reply is queued here or in several tests below, and the save goes ahead all the same.
        z.click2("Command3D1");
        // The euro sign has a place at 80, as in the Windows code page, and the Chinese character
        // has none and becomes a question mark. Each LF is written as CR LF, with one more at the
        // end.
        QCOMPARE(z.folder.read("SCRIPTS/Q0ABC.TXT"),
                 QByteArray("HOTKEY F2\r\ncaf\xE9\xA0\x80?\r\nlast\r\n"));
    }

    // The folder and an existing script are found ignoring case and replaced.
    void saveReplacesExistingInAnyCase() {
        Wizard z;
        QDir(z.folder.path()).rename(QStringLiteral("SCRIPTS"), QStringLiteral("scripts"));
        // Longer than the new text, so that a file merely written over from the start would show
        // the old one's tail.
        z.folder.write("scripts/q0abc.txt", "old script, much longer than the new one\r\n");
        z.answer("T", "Q0ABC", "", "");
        z.toReview("Option2");
        z.review()->setPlainText(QStringLiteral("new"));
        z.click2("Command3D1");
        // One file under its old name: a save that did not look past the case would have put
        // Q0ABC.TXT beside it.
        QCOMPARE(QDir(z.folder.file("scripts")).entryList(QDir::Files),
                 QStringList{QStringLiteral("q0abc.txt")});
        QCOMPARE(z.folder.read("scripts/q0abc.txt"), QByteArray("new\r\n"));
        QVERIFY(!QFileInfo::exists(z.folder.file("SCRIPTS")));
        QVERIFY(z.closed());
    }

    void secondRunReplacesFirst() {
        Wizard z;
        for (const char* option : {"Option1", "Option4"}) {
            // The constructor has already opened the wizard for the first round; the second has to
            // open it again after the save closed it.
            if (!z.w1)
                z.open();
            z.answer("T", "Q0ABC", "", "");
            z.toReview(option);
            z.click2("Command3D1");
            QVERIFY(z.closed());
        }
        // Sets the type by hand, so the expected script is that of the second round whatever the
        // run left in the record.
        z.state.ScriptAnswers.StationType = "BBS";
        QCOMPARE(z.folder.read("SCRIPTS/Q0ABC.TXT"),
                 QByteArray::fromStdString(BuildScriptText(z.state.ScriptAnswers) + "\r\n"));
    }

    // No keeps the review page as it was; leaving stays the job of Cancel and Esc.
    void saveAnsweredNo() {
        Wizard z;
        z.answer("T", "Q0ABC", "", "");
        z.toReview("Option2");
        z.review()->setPlainText(QStringLiteral("kept"));
        z.boxes.answer({MsgBoxAnswer::No});
        z.click2("Command3D1");
        QCOMPARE(z.boxes.asked().size(), 1);
        // The window being still there is not enough on its own, as a deletion could be pending;
        // `closed` carries out such deletions first and then looks.
        QVERIFY(!z.closed());
        QVERIFY(z.w2()->isVisible());
        QCOMPARE(z.page2(), 3);
        QCOMPARE(z.review()->toPlainText(), QStringLiteral("kept"));
        QVERIFY(QDir(z.folder.file("SCRIPTS")).isEmpty());
    }

    void saveRefusesCallSign_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << QString()
                               << QStringLiteral("There Is No Call Sign To Name It. Go Back And "
                                                 "Enter The Call Sign.");
        // Every call sign here fits in the eight characters of its box, so the refusal meets the
        // name as typed, apart from the capitals.
        QTest::newRow("dot dot") << QStringLiteral("..")
                                 << QStringLiteral("The Call Sign \"..\" Cannot Name A File.");
        QTest::newRow("up a folder")
            << QStringLiteral("../X")
            << QStringLiteral("The Call Sign Holds \"/\", Which A File Name "
                              "Cannot Hold.");
        QTest::newRow("wildcard") << QStringLiteral("Q0*")
                                  << QStringLiteral("The Call Sign Holds \"*\", Which A File Name "
                                                    "Cannot Hold.");
        // Typed in mixed case and with an ending: neither keeps the name from counting as a
        // device, and the message shows it in capitals.
        QTest::newRow("device") << QStringLiteral("Nul.txt")
                                << QStringLiteral("The Call Sign \"NUL.TXT\" Is A Device Name "
                                                  "(CON, PRN, AUX, NUL, COM1 To COM9 And LPT1 To "
                                                  "LPT9), Which The Terminal Cannot Open As A "
                                                  "File.");
    }
    void saveRefusesCallSign() {
        QFETCH(QString, call);
        QFETCH(QString, problem);
        Wizard z;
        z.answer("T", call, "", "");
        z.toReview("Option2");
        const QString review = z.review()->toPlainText();
        z.click2("Command3D1");
        // The only box is the refusal. The name is checked before the user is asked whether to
        // save.
        QCOMPARE(z.boxes.asked().size(), 1);
        QCOMPARE(z.boxes.asked().at(0).text, "The Script File Was Not Saved. " + problem);
        QCOMPARE(z.boxes.asked().at(0).type, 16);
        QCOMPARE(z.boxes.asked().at(0).title, QStringLiteral("CHECK SCRIPT FILE"));
        QVERIFY(!z.closed());
        QCOMPARE(z.page2(), 3);
        QCOMPARE(z.review()->toPlainText(), review);
        // Lists the program folder with hidden entries too. A name like "../X" would land here and
        // not in SCRIPTS, so looking into SCRIPTS alone would miss it.
        QCOMPARE(
            QDir(z.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{QStringLiteral("SCRIPTS"), QStringLiteral("TEXT")}));
        QVERIFY(QDir(z.folder.file("SCRIPTS")).isEmpty());
    }

    // A missing SCRIPTS folder is reported before the question; the wizard
    // never makes one, and the script stays for another try.
    void saveWithoutScriptsFolder() {
        Wizard z;
        QVERIFY(QDir(z.folder.file("SCRIPTS")).removeRecursively());
        z.answer("T", "Q0ABC", "", "");
        z.toReview("Option2");
        const QString review = z.review()->toPlainText();
        z.click2("Command3D1");
        // One box again: there is no point in asking about a save that cannot be done.
        QCOMPARE(z.boxes.asked().size(), 1);
        QCOMPARE(z.boxes.asked().at(0).text,
                 QStringLiteral("The Script File Was Not Saved. There Is No SCRIPTS Folder In ") +
                     QDir::toNativeSeparators(z.folder.path()) + QLatin1Char('.'));
        QCOMPARE(z.boxes.asked().at(0).type, 16);
        QCOMPARE(z.boxes.asked().at(0).title, QStringLiteral("CHECK SCRIPT FILE"));
        QVERIFY(!z.closed());
        QCOMPARE(z.page2(), 3);
        QCOMPARE(z.review()->toPlainText(), review);
        QVERIFY(!QFileInfo::exists(z.folder.file("SCRIPTS")));

        // Once the folder is there, the same page saves.
        QVERIFY(QDir(z.folder.path()).mkdir(QStringLiteral("SCRIPTS")));
        z.click2("Command3D1");
        // The second box is the question, which comes now that the folder exists.
        QCOMPARE(z.boxes.asked().size(), 2);
        QCOMPARE(z.folder.read("SCRIPTS/Q0ABC.TXT"),
                 (review + "\n").toLatin1().replace("\n", "\r\n"));
        QVERIFY(z.closed());
    }

    // A write that fails is reported with its reason, leaves the old script
    // byte for byte with nothing beside it, and keeps the review page as it
    // was. A good save leaves a hard link to the old script holding it.
    void saveWriteFails_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("why"); // with {outside} and {folder} filled in
        // The reasons are taken from the system's own texts for the error codes, so the rows hold
        // in whatever language the system reports them.
        QTest::newRow("a folder in the way") << "folder" << OsText(EISDIR);
        QTest::newRow("disk full midway") << "full" << OsText(ENOSPC);
        QTest::newRow("device fails on flush") << "sync" << OsText(EIO);
        QTest::newRow("a link out of the folder")
            << "link"
            << "The Name Leads Through A Link To {outside}/theirs, Outside {folder}, Where "
               "Nothing Is Written.";
    }
    void saveWriteFails() {
        QFETCH(QString, cause);
        QFETCH(QString, why);
        Wizard z;
        QTemporaryDir outside;
        const QString path = z.folder.file("SCRIPTS/Q0ABC.TXT");
        const QByteArray old("old script\r\n");
        // Empty in the cases that need no forced error. Otherwise it makes the named step fail for
        // as long as it exists, so the test can end the trouble later by resetting it.
        std::optional<ScopedWriteFault> fault;
        if (cause == "folder") {
            // A folder with the script's own name, so there is no file that could be replaced.
            QVERIFY(QDir(z.folder.path()).mkpath(QStringLiteral("SCRIPTS/Q0ABC.TXT")));
        } else if (cause == "link") {
            QFile theirs(outside.filePath("theirs"));
            QVERIFY(theirs.open(QIODevice::WriteOnly));
            theirs.write(old);
            theirs.close();
            // The link lies in SCRIPTS under the script's name and points to a file in another
            // folder. Writing through it would change that file.
            QVERIFY(QFile::link(outside.filePath("theirs"), path));
        } else {
            z.folder.write("SCRIPTS/Q0ABC.TXT", old);
            fault.emplace(cause == "full" ? ScopedWriteFault::Step::Write
                                          : ScopedWriteFault::Step::Sync,
                          cause == "full" ? ENOSPC : EIO);
        }
        z.answer("T", "Q0ABC", "", "");
        z.toReview("Option2");
        const QString review = z.review()->toPlainText();
        z.click2("Command3D1");
        // Unlike a bad name or a missing folder, a failed write is only found after the user has
        // said Yes, so the failure is the second box.
        QCOMPARE(z.boxes.asked().size(), 2);
        const MsgBoxScript::Asked failed = z.boxes.asked().at(1);
        QCOMPARE(failed.text,
                 QStringLiteral("The Script File Was Not Saved. ") +
                     QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                     why.replace("{outside}", outside.path()).replace("{folder}", z.folder.path()));
        QCOMPARE(failed.type, 16);
        QCOMPARE(failed.title, QStringLiteral("CHECK SCRIPT FILE"));
        QVERIFY(!z.closed());
        QCOMPARE(z.page2(), 3);
        QCOMPARE(z.review()->toPlainText(), review);
        // Hidden and system entries count too, so a temporary file left from the attempt would be
        // seen.
        QCOMPARE(
            QDir(z.folder.file("SCRIPTS"))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("Q0ABC.TXT")});
        if (cause == "folder")
            return;
        // In the link case the file that matters is the one outside, at the far end of the link.
        QFile check(cause == "link" ? outside.filePath("theirs") : path);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), old);
        // The link still leads outside, so a second try would be refused again and there is
        // nothing more to check.
        if (cause == "link")
            return;

        // Ends the forced error; the save that follows needs a disk that works.
        fault.reset();
        // A second name for the old file itself, not a copy. If Save wrote into the existing file,
        // "kept" would change with it. It keeps the old text only because the new file takes over
        // the name.
        QCOMPARE(::link(QFile::encodeName(path).constData(),
                        QFile::encodeName(z.folder.file("kept")).constData()),
                 0);
        z.click2("Command3D1");
        QVERIFY(z.closed());
        QCOMPARE(z.folder.read("SCRIPTS/Q0ABC.TXT"),
                 (review + "\n").toLatin1().replace("\n", "\r\n"));
        QCOMPARE(z.folder.read("kept"), old);
    }

    // The wizard is the active window from its showing on, before its first
    // frame is drawn: that frame shows the focus where it is, with nothing to
    // draw again when the window system reports the window active.
    void activeForItsFirstFrame() {
        MainWindowFixture f;
        FrmMain& main = f.start();
        main.findChild<QAction*>(QStringLiteral("wizmnu"))->trigger();
        Wiz1* first = main.findChild<Wiz1*>();
        QVERIFY(first);
        // Checked straight after the menu item, with no waiting in between; a wait here would hide
        // a window that becomes active late.
        QVERIFY(first->isActiveWindow());
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->window(), first);
        QVERIFY(QTest::qWaitForWindowActive(first));
        // Asked once more when the window system has had its say, to show that its report did not
        // move the focus elsewhere.
        QCOMPARE(QApplication::focusWidget()->window(), first);
    }

    // "Script Wi&zard" while the wizard is loaded shows it unchanged.
    void menuShowsLoadedWizard() {
        MainWindowFixture f;
        MsgBoxScript boxes;
        FrmMain& main = f.start();
        QAction* wizmnu = main.findChild<QAction*>(QStringLiteral("wizmnu"));
        wizmnu->trigger();
        // A `QPointer`, since the test later has to see this window disappear.
        QPointer<Wiz1> first = main.findChild<Wiz1*>();
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowActive(first));
        QVERIFY(first->isWindow());
        QTest::mouseClick(Find<QWidget>(first, "btnf4"), Qt::LeftButton);
        QTest::mouseClick(Find<QWidget>(first, "Command2"), Qt::LeftButton);
        QTest::keyClicks(Find<QLineEdit>(first, "Text1"), "Kept");
        main.activateWindow();
        wizmnu->trigger();
        // The menu item must not make a second wizard beside the loaded one.
        QCOMPARE(main.findChildren<Wiz1*>().size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(first));
        QCOMPARE(Find<QLineEdit>(first, "Text1")->text(), QStringLiteral("Kept"));
        QCOMPARE(f.state.ScriptAnswers.FKey, std::string("F4"));

        // Also while hidden behind WIZ2: shown again, nothing reset.
        for (const char* next : {"Command4", "Command6", "Command3D2", "Command10"})
            QTest::mouseClick(Find<QWidget>(first, next), Qt::LeftButton);
        QVERIFY(!first->isVisible());
        wizmnu->trigger();
        // The first window comes back although the second is open, and both are then visible.
        QVERIFY(first->isVisible());
        QVERIFY(main.findChild<Wiz2*>()->isVisible());
        QCOMPARE(f.state.ScriptAnswers.Title, std::string("Kept"));

        // Once left, the menu item loads a fresh wizard.
        boxes.answer({MsgBoxAnswer::Yes});
        first->close();
        // Carries out the pending deletion, so that the search for a `Wiz1` further down cannot
        // find the old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        wizmnu->trigger();
        Wiz1* fresh = main.findChild<Wiz1*>();
        QVERIFY(fresh);
        // Leaving kept the title in the record; opening a new wizard is what empties it.
        QCOMPARE(f.state.ScriptAnswers.Title, std::string());
        QCOMPARE(Find<QLineEdit>(fresh, "Text1")->text(), QString());
    }
};

QTEST_MAIN(WizardTest)
#include "wizard.moc"
