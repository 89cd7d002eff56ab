// Pictures of the main window, to compare two builds pixel for pixel: at start,
// after each text-size button, with the pointer over a button, with text typed,
// and the call box's list open; and the call box's items, in order.
//   window_shots FOLDER OUTDIR PREFIX
// Writes OUTDIR/PREFIX-<state>.png and PREFIX-list.txt; the same states in two builds must give
// files with the same pixels.
#include <cstdio>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

#include "composer/frm_main.h"
#include "controls/sscommand.h"
#include "platform/msgbox.h"
#include "store/program_state.h"

namespace {
void Settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: window_shots FOLDER OUTDIR PREFIX\n");
        return 2;
    }
    QApplication app(argc, argv);
    // A caret that blinks would be caught on or off by chance.
    QApplication::setCursorFlashTime(0);
    SetMsgBoxAnswerer([](const QString&, MsgBoxType, const QString&) { return MsgBoxAnswer::Ok; });
    const QString out = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') +
                        QString::fromLocal8Bit(argv[3]) + QLatin1Char('-');
    ProgramState state;
    state.ProgramFolder = QString::fromLocal8Bit(argv[1]);
    FrmMain window(state);
    window.Form_Load();
    window.show();
    Settle();
    const auto shot = [&](const QString& name) {
        Settle();
        window.grab().toImage().convertToFormat(QImage::Format_RGB32).save(out + name + ".png");
    };
    QComboBox* calls = window.findChild<QComboBox*>(QStringLiteral("Combo1"));
    const auto sizeButton = [&](int i) {
        return window.findChild<SSCommand*>(QStringLiteral("Command3D%1").arg(i + 3));
    };
    shot(QStringLiteral("start"));
    QTest::keyClicks(window.findChild<QPlainTextEdit*>(QStringLiteral("Text2")),
                     QStringLiteral("The quick brown fox jumps over the lazy "
                                    "dog; 0123456789 again and again until the line breaks"));
    shot(QStringLiteral("typed"));
    for (int i = 0; i < 6; ++i) {
        QTest::mouseClick(sizeButton(i), Qt::LeftButton);
        shot(QStringLiteral("size%1").arg(i + 1));
    }
    QTest::mouseMove(sizeButton(2));
    shot(QStringLiteral("hover"));
    calls->showPopup();
    Settle();
    calls->view()->window()->grab().toImage().save(out + "list.png");
    calls->hidePopup();
    QFile list(out + "list.txt");
    if (list.open(QIODevice::WriteOnly))
        for (int i = 0; i < calls->count(); ++i)
            list.write(calls->itemText(i).toUtf8() + '\n');
    return 0;
}
