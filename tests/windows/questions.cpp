#include <QtTest>

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>

#include <functional>

#include "controls/file_list_box.h"
#include "controls/key_preview.h"
#include "controls/sscommand.h"
#include "platform/msgbox.h"
#include "rules/key_codes.h"
#include "tests/support/main_window.h"

// A question is answered only by input made after it was shown: nothing that
// began before the box came up (the rest of a double click, a held key) may
// answer it.

namespace {

QMessageBox* ShownBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

QPoint CentreOf(const QMessageBox* box, QMessageBox::StandardButton which) {
    const QAbstractButton* button = box->button(which);
    return button->mapTo(box, button->rect().center());
}

// The rest of a double click whose first click brought the box up: the first
// press's release, then the second click, landing on Yes.
void RestOfDoubleClick(QMessageBox* box) {
    const QPoint yes = CentreOf(box, QMessageBox::Yes);
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        QTest::mouseRelease(box->windowHandle(), Qt::LeftButton, {}, yes);
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, yes);
}

// Runs `during` once the box is on the screen, then, when the box is still
// open, `after`.
void WhileShown(std::function<void(QMessageBox*)> during, std::function<void(QMessageBox*)> after) {
    QTimer::singleShot(0, [during = std::move(during), after = std::move(after)] {
        QMessageBox* box = ShownBox();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        during(box);
        if (QPointer<QMessageBox> open = ShownBox(); open && after)
            after(open);
    });
}

void PressEsc(QMessageBox* box) {
    QTest::keyClick(box, Qt::Key_Escape);
}

} // namespace

class QuestionsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetMsgBoxAnswerer({}); }

    // Input begun before the box, and input made after it.
    void onlyFreshInputAnswers_data() {
        using Step = std::function<void(QMessageBox*)>;
        QTest::addColumn<Step>("during");
        QTest::addColumn<Step>("after");
        QTest::addColumn<int>("answer");
        const Step none;
        // The asking press ends, and the pointer rests past the double-click time.
        const Step waitPastDoubleClick = [](QMessageBox* box) {
            QTest::mouseRelease(box->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        };
        QTest::newRow("second click of the double click that asked")
            << Step(RestOfDoubleClick) << Step(PressEsc) << int(MsgBoxAnswer::No);
        QTest::newRow("the asking key held down") << Step([](QMessageBox* box) {
            QTest::simulateEvent(box->focusWidget(), true, Qt::Key_Return, {}, QString(), true);
        }) << Step(PressEsc) << int(MsgBoxAnswer::No);
        QTest::newRow("a fresh Enter")
            << Step([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }) << none
            << int(MsgBoxAnswer::Yes);
        QTest::newRow("a fresh click on No") << waitPastDoubleClick << Step([](QMessageBox* box) {
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                              CentreOf(box, QMessageBox::No));
        }) << int(MsgBoxAnswer::No);
        QTest::newRow("a fresh click on Yes") << waitPastDoubleClick << Step([](QMessageBox* box) {
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                              CentreOf(box, QMessageBox::Yes));
        }) << int(MsgBoxAnswer::Yes);
    }
    void onlyFreshInputAnswers() {
        using Step = std::function<void(QMessageBox*)>;
        QFETCH(Step, during);
        QFETCH(Step, after);
        QFETCH(int, answer);
        // The question is asked as the press that begins the gesture comes in.
        QWidget window;
        window.resize(200, 100);
        SSCommand button(&window);
        button.setGeometry(10, 10, 100, 30);
        int answered = 0;
        connect(&button, &QPushButton::pressed, &window, [&answered, &window] {
            answered = static_cast<int>(MsgBox(&window, QStringLiteral("Sure?"),
                                               MsgBoxType::Question, QStringLiteral("TEST")));
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WhileShown(during, after);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, button.geometry().center());
        QCOMPARE(answered, answer);
    }

    // A key the window sees first, and that asks, is seen once: the box
    // coming up while the key is handed round does not hand it round again.
    void keyThatAsksIsSeenOnce() {
        QWidget window;
        auto* button = new QPushButton(&window);
        int seen = 0;
        InstallKeyPreview(&window, [&seen, &window](int keyAscii) {
            if (keyAscii != Ascii(KeyCode::KeyEsc))
                return;
            // Asked the first time only, so that a second sight shows in the count.
            if (++seen == 1)
                MsgBox(&window, QStringLiteral("Leave?"), MsgBoxType::Question,
                       QStringLiteral("TEST"));
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button->setFocus();
        WhileShown([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, {});
        QTest::keyClick(button, Qt::Key_Escape);
        QCOMPARE(seen, 1);
    }

    // A double click on a message in the Delete picker: the first click picks
    // it and asks; the second click lands where Yes is, and deletes nothing.
    void doubleClickInDeletePicker() {
        MainWindowFixture f;
        for (const char* name : {"Q0A.MES", "Q0B.MES", "Q0C.MES"})
            f.folder.write(QStringLiteral("TEXT/") + QString::fromLatin1(name), "S\r\n\r\nT\r\n");
        FrmMain& w = f.start();
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                          w.findChild<QWidget*>("Command3D10")
                              ->mapTo(&w, w.findChild<QWidget*>("Command3D10")->rect().center()));
        auto* picker = w.findChild<QWidget*>(QStringLiteral("deletemes"));
        QVERIFY(picker);
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        FileListBox* list = picker->findChild<FileListBox*>(QStringLiteral("File1"));
        const QRect row = list->rowRect(1);
        WhileShown(RestOfDoubleClick, PressEsc);
        QTest::mouseClick(picker->windowHandle(), Qt::LeftButton, {},
                          list->viewport()->mapTo(picker, row.center()));
        QTRY_VERIFY(!ShownBox());
        QVERIFY(QFile::exists(f.folder.file(QStringLiteral("TEXT/Q0B.MES"))));
        QCOMPARE(Label5Of(w)->text(), QStringLiteral("Q0B.MES"));
    }
};

QTEST_MAIN(QuestionsTest)
#include "questions.moc"
