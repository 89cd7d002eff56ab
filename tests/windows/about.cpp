#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "platform/fonts.h"
#include "tests/support/main_window.h"
#include "windows/about.h"

namespace {
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kCyan(0x00, 0xFF, 0xFF);

QString Blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// The rows as the window must show them, written out here on their own.
const QStringList kRows{
    Blanks(19) + "BRAMTOve V1.20",
    Blanks(19) + "==============",
    "",
    Blanks(12),
    Blanks(1),
    Blanks(15) + "========",
    " I make no claims as to the suitability of",
    " this software for any particular purpose.",
    " I accept no responsibility for any damage",
    " it may cause to any hardware or software in",
    " any part of the world.",
};

// The surface as it must look: cyan rows, one line of the font each, from the
// top left corner of a teal surface, and with the focus a dotted cyan frame
// round its edge.
QImage Expected(QSize size, const QFont& font, bool focused) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kTeal);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(kCyan);
    const QFontMetrics metrics(font);
    int baseline = metrics.ascent();
    for (const QString& row : kRows) {
        painter.drawText(0, baseline, row);
        baseline += metrics.lineSpacing();
    }
    if (focused) {
        QPen dots(kCyan, 0);
        dots.setDashPattern({1, 1});
        painter.setPen(dots);
        painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    }
    return image;
}

struct AboutOpened {
    MainWindowFixture f;
    QPointer<About> w;
    AboutOpened() {
        f.start();
        open();
    }
    void open() {
        f.window->findChild<QAction*>("aboutmnu")->trigger();
        w = f.window->findChild<About*>();
        QVERIFY(w);
        // The platform's window is active a moment before the widget knows it.
        QTRY_VERIFY(w->isActiveWindow());
    }
    QWidget* surface() { return w->centralWidget(); }
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }
};
} // namespace

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void asBuilt() {
        AboutOpened a;
        About* w = a.w;
        QCOMPARE(w->windowTitle(), QStringLiteral("About BRAMTOve"));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(a.surface()->size(), QSize(254, 222));
        // The program's icon, as the main window carries it.
        QVERIFY(!w->windowIcon().pixmap(QSize(32, 32)).isNull());
        QCOMPARE(w->windowIcon().pixmap(QSize(32, 32)).toImage(),
                 a.f.window->windowIcon().pixmap(QSize(32, 32)).toImage());
        QVERIFY(a.surface()->findChildren<QWidget*>().isEmpty());
        const QRect screen = w->screen()->geometry();
        QVERIFY(qAbs(w->geometry().center().x() - screen.center().x()) <= 3);
        QVERIFY(qAbs(w->geometry().center().y() - screen.center().y()) <= 3);
        const QList<QAction*> items = w->menuBar()->actions();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->objectName(), QStringLiteral("exitmnu"));
        QCOMPARE(items[0]->text(), QStringLiteral("E&xit"));
        QCOMPARE(a.surface()->font(),
                 FontRegistry().DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    }

    // Every opening shows the same rows, drawn afresh whenever the window is painted.
    void rowsDrawn() {
        // The blanks at the end of a row draw nothing, so they are compared as text.
        QCOMPARE(AboutSurface::Rows(), kRows);
        AboutOpened a;
        for (int opening = 1; opening <= 2; ++opening) {
            // The rows hold the focus, as nothing else in the window can.
            QVERIFY(a.surface()->hasFocus());
            const QImage expected = Expected(a.surface()->size(), a.surface()->font(), true);
            QCOMPARE(a.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
            a.surface()->update();
            QCOMPARE(a.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
            QTest::keyClick(a.w, Qt::Key_Escape);
            QVERIFY(a.closed());
            if (opening == 1)
                a.open();
        }
    }

    // The window's first frame, drawn before the window is made active, is
    // already the rows as the active window shows them, focus mark included:
    // the focus coming a moment later changes nothing to draw again.
    void firstFrameAsActive() {
        FontRegistry fonts;
        About w(fonts);
        QWidget* rows = w.centralWidget();
        QVERIFY(!w.isActiveWindow());
        const QImage expected = Expected(rows->size(), rows->font(), true);
        QCOMPARE(rows->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
        w.show();
        QTRY_VERIFY(rows->hasFocus());
        QCOMPARE(rows->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }

    // A screen reader finds the rows as the window's static text, with the
    // focus, and reads every word of them.
    void rowsReadAloud() {
        AboutOpened a;
        QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(a.surface());
        QVERIFY(rows);
        QCOMPARE(rows->role(), QAccessible::StaticText);
        QVERIFY(rows->state().focusable);
        QVERIFY(rows->state().focused);
        QCOMPARE(rows->text(QAccessible::Name),
                 QStringLiteral("BRAMTOve V1.20\n"
                                "I make no claims as to the suitability of\n"
                                "this software for any particular purpose.\n"
                                "I accept no responsibility for any damage\n"
                                "it may cause to any hardware or software in\n"
                                "any part of the world."));
    }

    void closes_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("esc") << "esc";
        QTest::newRow("exit") << "exit";
        QTest::newRow("alt+x") << "alt+x";
        QTest::newRow("losing the focus") << "focus";
    }
    void closes() {
        QFETCH(QString, how);
        AboutOpened a;
        // Other keys do nothing.
        QTest::keyClick(a.w, Qt::Key_A);
        QTest::keyClick(a.w, Qt::Key_Return);
        QVERIFY(!a.closed());
        QVERIFY(a.w->isVisible());
        if (how == "esc") {
            QTest::keyClick(a.w, Qt::Key_Escape);
        } else if (how == "exit") {
            a.w->findChild<QAction*>("exitmnu")->trigger();
        } else if (how == "alt+x") {
            QTest::keyClick(a.w, Qt::Key_X, Qt::AltModifier);
        } else {
            a.f.window->activateWindow();
            QTRY_VERIFY(a.f.window->isActiveWindow());
        }
        QVERIFY(a.closed());
        QVERIFY(a.f.window->isVisible());
    }
};

QTEST_MAIN(AboutTest)
#include "about.moc"
