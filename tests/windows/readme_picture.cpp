#include <QtTest>

#include <QImageReader>

#include "tests/support/main_window.h"

// The README's picture (docs/main-window.png, made by tools/readme_screenshot.sh
// from the real program) shows the main window as it is: a window of another
// size means the picture is out of date and is to be made again. The pixels
// themselves depend on the display's fonts and are not compared here.
class ReadmePictureTest : public QObject {
    Q_OBJECT
private slots:
    void pictureIsTheWindowsSize() {
        QImageReader reader(QStringLiteral(BT_SOURCE_DIR "/docs/main-window.png"));
        const QSize pictureSize = reader.size();
        QVERIFY2(pictureSize.isValid(), qPrintable(reader.errorString()));
        MainWindowFixture fixture;
        FrmMain& window = fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(pictureSize, window.size());
    }
};

QTEST_MAIN(ReadmePictureTest)
#include "readme_picture.moc"
