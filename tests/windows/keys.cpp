#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>

#include "composer/frm_main.h"
#include "controls/sscommand.h"
#include "platform/fonts.h"
#include "tests/support/main_window.h"
#include "tests/support/msgbox_script.h"
#include "windows/about.h"
#include "windows/newcall.h"
#include "windows/re_edit.h"
#include "wizard/script_wizard.h"
#include "wizard/wiz1.h"

// The keys that behave alike in every window: Enter on a focused button, Alt
// chords, the menu bar after Alt alone, and access keys.

namespace {

template <typename T = QWidget> T* Find(const QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

// The main window, the call-sign editor and the script wizard, each with its
// message boxes answered from a script.
struct Windows {
    MsgBoxScript boxes;
    MainWindowFixture f;
    FrmMain* w = nullptr;

    Windows() {
        f.folder.write("bramtove.dat", "Q0ABC\r\n");
        w = &f.start();
    }
    QWidget* open(const QString& which) {
        if (which == QLatin1String("main"))
            return w;
        const char* item = which == QLatin1String("newcall") ? "callsmnu" : "wizmnu";
        w->findChild<QAction*>(QString::fromLatin1(item))->trigger();
        QWidget* window = which == QLatin1String("newcall")
                              ? static_cast<QWidget*>(w->findChild<NewCall*>())
                              : static_cast<QWidget*>(w->findChild<Wiz1*>());
        if (window)
            (void)QTest::qWaitForWindowExposed(window);
        return window;
    }
    // A message ready to be saved, so that Save Message asks its question.
    void compose() {
        Combo1Of(*w)->setEditText(QStringLiteral("Q0XYZ"));
        Label5Of(*w)->setText(QStringLiteral("Q0XYZ.MES"));
        Text1Of(*w)->setText(QStringLiteral("Hello"));
        Text2Of(*w)->setPlainText(QStringLiteral("Text"));
    }
    QStringList asked() const {
        QStringList titles;
        for (const auto& box : boxes.asked())
            titles << box.title;
        return titles;
    }
};

// The captions of the windows drawn, in the order of their first drawing.
class PaintOrder : public QObject {
public:
    PaintOrder() { qApp->installEventFilter(this); }
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QString caption = static_cast<QWidget*>(watched)->window()->windowTitle();
            if (!painted.contains(caption))
                painted.append(caption);
        }
        return false;
    }
};

} // namespace

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    // Enter and keypad Enter press the focused button, 3D or standard, in
    // every window: what each button does shows in the question it asks or
    // in what it changes.
    void enterPressesFocusedButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shows");
        const struct {
            const char* window;
            const char* button;
            const char* shows;
        } rows[] = {
            {"main", "Command3D1", "asked SAVE MESSAGE"},
            {"main", "Command3D9", "one Re-Edit"},
            {"newcall", "Command3D1", "asked CHECK CALL"},
            {"wizard", "btnf3", "Label3 F3 Selected"},
            {"wizard", "Command2", "page 2"},
        };
        for (const auto& row : rows)
            for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)})
                QTest::addRow("%s %s %s", row.window, row.button,
                              key == Qt::Key_Return ? "Enter" : "keypad Enter")
                    << QString::fromLatin1(row.window) << QByteArray(row.button) << key
                    << QString::fromLatin1(row.shows);
    }
    void enterPressesFocusedButton() {
        QFETCH(QString, window);
        QFETCH(QByteArray, button);
        QFETCH(int, key);
        QFETCH(QString, shows);
        Windows z;
        z.compose();
        QWidget* shown = z.open(window);
        QVERIFY(shown);
        if (window == QLatin1String("newcall"))
            Find<QLineEdit>(shown, "Text1")->setText(QStringLiteral("Q0NEW"));
        auto* pressed = Find<QPushButton>(shown, button.constData());
        pressed->setFocus();
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(pressed, static_cast<Qt::Key>(key), modifiers);
        if (shows == QLatin1String("one Re-Edit"))
            QCOMPARE(z.w->findChildren<ReEdit*>().size(), 1);
        else if (shows.startsWith(QLatin1String("asked ")))
            QCOMPARE(z.asked(), QStringList{shows.mid(6)});
        else if (shows.startsWith(QLatin1String("Label3 ")))
            QCOMPARE(Find<QLabel>(shown, "Label3")->text(), shows.mid(7));
        else
            QVERIFY(Find<QWidget>(shown, "Panel3D3")->isHidden() &&
                    !Find<QWidget>(shown, "Panel3D2")->isHidden());
    }

    // Enter in a text box keeps its own meaning, whichever button had the
    // focus before: the subject's Enter goes on to the message text.
    void enterInSubjectSavesNothing() {
        Windows z;
        z.compose();
        Find<QPushButton>(z.w, "Command3D1")->setFocus();
        Text1Of(*z.w)->setFocus();
        QTest::keyClick(Text1Of(*z.w), Qt::Key_Return);
        QVERIFY(Text2Of(*z.w)->hasFocus());
        QCOMPARE(z.asked(), QStringList());
    }

    // An Alt chord that is no access key types nothing, in any box.
    void altChordTypesNothing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<int>("key");
        QTest::newRow("main call box, Alt+Q") << "main" << QByteArray("Combo1") << int(Qt::Key_Q);
        QTest::newRow("main subject, Alt+W") << "main" << QByteArray("Text1") << int(Qt::Key_W);
        QTest::newRow("main text, Alt+J") << "main" << QByteArray("Text2") << int(Qt::Key_J);
        QTest::newRow("editor entry, Alt+K") << "newcall" << QByteArray("Text1") << int(Qt::Key_K);
        QTest::newRow("wizard title, Alt+N") << "wizard" << QByteArray("Text1") << int(Qt::Key_N);
    }
    void altChordTypesNothing() {
        QFETCH(QString, window);
        QFETCH(QByteArray, box);
        QFETCH(int, key);
        Windows z;
        QWidget* shown = z.open(window);
        QVERIFY(shown);
        if (window == QLatin1String("wizard")) {
            QTest::mouseClick(Find(shown, "btnf3"), Qt::LeftButton);
            QTest::mouseClick(Find(shown, "Command2"), Qt::LeftButton);
        }
        QWidget* typed = Find(shown, box.constData());
        QWidget* receiver = typed;
        if (auto* combo = qobject_cast<QComboBox*>(typed))
            receiver = combo->lineEdit();
        typed->setFocus();
        QTest::keyClicks(receiver, QStringLiteral("q0ab"));
        QTest::keyClick(receiver, static_cast<Qt::Key>(key), Qt::AltModifier);
        QTest::keyClick(receiver, static_cast<Qt::Key>(key), Qt::AltModifier | Qt::ShiftModifier);
        QString text;
        if (auto* line = qobject_cast<QLineEdit*>(receiver))
            text = line->text();
        else
            text = qobject_cast<QPlainTextEdit*>(receiver)->toPlainText();
        QCOMPARE(text.toUpper(), QStringLiteral("Q0AB"));
        QCOMPARE(z.asked(), QStringList());
    }

    // Alt pressed and released, then Esc, leaves the menu bar only: the
    // program goes on with the typed subject, and no question is asked.
    void escLeavesMenuBarOnly() {
        Windows z;
        Text1Of(*z.w)->setFocus();
        QTest::keyClicks(Text1Of(*z.w), QStringLiteral("Subject"));
        QTest::keyClick(Text1Of(*z.w), Qt::Key_Alt);
        QTRY_VERIFY(z.w->menuBar()->hasFocus());
        QTest::keyClick(z.w->menuBar(), Qt::Key_Escape);
        QVERIFY(z.w->isVisible());
        QCOMPARE(z.asked(), QStringList());
        QTRY_VERIFY(Text1Of(*z.w)->hasFocus());
        QCOMPARE(Text1Of(*z.w)->text(), QStringLiteral("Subject"));
    }

    // Alt pressed and released, then an item's letter, runs the item: each
    // is a command with no drop-down.
    void menuLetterAfterAltRunsItem() {
        Windows z;
        Text1Of(*z.w)->setFocus();
        QTest::keyClick(Text1Of(*z.w), Qt::Key_Alt);
        QTRY_VERIFY(z.w->menuBar()->hasFocus());
        QTest::keyClick(z.w->menuBar(), Qt::Key_B);
        QTRY_VERIFY(z.w->findChild<About*>() && z.w->findChild<About*>()->isVisible());
        QVERIFY(!z.w->menuBar()->hasFocus());
        QVERIFY(!z.w->menuBar()->activeAction());
    }

    // A window opened by an access key is drawn before what the key changed
    // in the button's own window (the focus, the pressed look), as by mouse,
    // where those were drawn at the press: it comes as soon by key.
    void accessKeyDrawsOpenedWindowFirst_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Add Sig File") << int(Qt::Key_A) << "Select Signature";
        QTest::newRow("Edit A Message") << int(Qt::Key_E) << "Re-Edit";
        QTest::newRow("Delete A Message") << int(Qt::Key_D) << "Delete";
    }
    void accessKeyDrawsOpenedWindowFirst() {
        QFETCH(int, key);
        QFETCH(QString, caption);
        Windows z;
        z.f.folder.write("short.sig", "73\r\n");
        z.f.folder.write("TEXT/Q0ABC.MES", "Subject\r\n\r\nText\r\n");
        QVERIFY(QTest::qWaitForWindowExposed(z.w));
        QCoreApplication::processEvents();
        PaintOrder order;
        QTest::keyClick(z.w, static_cast<Qt::Key>(key), Qt::AltModifier);
        QTRY_VERIFY(order.painted.contains(caption));
        QTRY_VERIFY(order.painted.contains(z.w->windowTitle()));
        QCOMPARE(order.painted.first(), caption);
        // The focus moved to the button all the same, before its action ran.
        const char* button = key == Qt::Key_A   ? "Command3D2"
                             : key == Qt::Key_E ? "Command3D9"
                                                : "Command3D10";
        QCOMPARE(z.w->focusWidget(), Find<QWidget>(z.w, button));
    }

    // An access key clicks its button at once, not after the toolkit's click
    // animation, and the button is drawn pressed meanwhile.
    void accessKeyActsAtOnce_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("Save Message") << "main" << QByteArray("Command3D1") << int(Qt::Key_S);
        QTest::newRow("Save Call") << "newcall" << QByteArray("Command3D1") << int(Qt::Key_S);
        QTest::newRow("Remove Call") << "newcall" << QByteArray("Command3D2") << int(Qt::Key_R);
    }
    void accessKeyActsAtOnce() {
        QFETCH(QString, window);
        QFETCH(QByteArray, button);
        QFETCH(int, key);
        Windows z;
        QWidget* shown = z.open(window);
        QVERIFY(shown);
        auto* pressed = Find<QPushButton>(shown, button.constData());
        int clicks = 0;
        connect(pressed, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        QTest::keyClick(shown, static_cast<Qt::Key>(key), Qt::AltModifier);
        QCOMPARE(clicks, 1);
        QVERIFY(pressed->isDown());
        QTRY_VERIFY(!pressed->isDown());
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(KeysTest)
#include "keys.moc"
