// Saves a picture of the whole screen of the X display named by DISPLAY, for
// the end-to-end tests to keep when one fails:
//   x_screenshot FILE.png (or FILE.ppm)
// Exit status 0: saved; 1: no screen or not written; 2: wrong use.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    // PNG, or PPM for a file named so (a test reads it without a library).
    const QString file = QString::fromLocal8Bit(argv[1]);
    return screen->grabWindow(0).save(file, file.endsWith(QLatin1String(".ppm")) ? "PPM" : "PNG")
               ? 0
               : 1;
}
