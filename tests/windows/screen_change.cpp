#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include "controls/enlarged_drawing.h"

namespace {
// A picture of two colours in single pixels: any smoothing shows as a third.
QPixmap Checkers() {
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return QPixmap::fromImage(image);
}

// A white window of 10 by 8 on the first screen (at 100 %), the checkers at 2,2.
QLabel* CheckeredWindow(QWidget& window) {
    auto* label = new QLabel(&window);
    label->setPixmap(Checkers());
    label->setGeometry(2, 2, 6, 4);
    window.resize(10, 8);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    window.winId();
    window.windowHandle()->setScreen(QGuiApplication::screens().at(0));
    return label;
}

QImage Grab(QWidget* window) {
    QCoreApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

// A window drawn enlarged that moves between a screen at 100 % and one at
// 200 % (two screens of the offscreen platform) follows each: its picture
// sharpened to the screen it is on, and as drawn back on the first.
class ScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void picturesFollowTheScreen() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[1]->devicePixelRatio(), 2.0);
        QWidget window;
        QLabel* label = CheckeredWindow(window);
        DrawEnlarged(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage atOne = Grab(&window);
        QCOMPARE(atOne.size(), QSize(10, 8));

        for (int round = 0; round < 2; ++round) {
            window.windowHandle()->setScreen(screens[1]);
            const QImage atTwo = Grab(&window);
            QCOMPARE(atTwo.size(), QSize(20, 16));
            for (int y = 0; y < atTwo.height(); ++y)
                for (int x = 0; x < atTwo.width(); ++x)
                    QVERIFY2(
                        atTwo.pixel(x, y) == atOne.pixel(x / 2, y / 2),
                        qPrintable(QStringLiteral("at %1,%2 round %3").arg(x).arg(y).arg(round)));
            window.windowHandle()->setScreen(screens[0]);
            QCOMPARE(Grab(&window), atOne);
            QCOMPARE(label->pixmap().devicePixelRatio(), 1.0);
        }
    }

    // The menu bar of a window the enlarged one owns (a supporting window
    // opened from it, shown or not) is no part of its picture: the owner's
    // controls where that menu bar would be, taken from the owned window's
    // place on the screen, are drawn too.
    void ownedWindowsMenuBarLeavesNoHole() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QWidget window;
        CheckeredWindow(window);
        auto* owned = new QWidget(&window, Qt::Window);
        (new QMenuBar(owned))->setGeometry(0, 0, 10, 3);
        owned->move(0, 2);
        DrawEnlarged(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage atOne = Grab(&window);
        window.windowHandle()->setScreen(screens[1]);
        const QImage atTwo = Grab(&window);
        QCOMPARE(atTwo.size(), QSize(20, 16));
        for (int y = 0; y < atTwo.height(); ++y)
            for (int x = 0; x < atTwo.width(); ++x)
                QVERIFY2(atTwo.pixel(x, y) == atOne.pixel(x / 2, y / 2),
                         qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
    }
};

int main(int argc, char* argv[]) {
    // Two screens side by side, the second at a ratio of 2.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "one", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1},
        {"name": "two", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 2}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    ScreenChangeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_change.moc"
