// The cost of one keystroke typed into the message text holding 1 MB of text,
// with the line-breaking handler and without it. Both boxes are set up alike;
// the one without the handler is sent the Enter keys the handler would have
// sent, so both end up holding the same text.
//   line_breaking [KEYS] [ROUNDS]        (prints ns per keystroke and the ratio)
#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "platform/fonts.h"
#include "platform/key_preview.h"
#include "platform/keystroke.h"
#include "rules/line_breaking.h"

namespace {

QString Megabyte() {
    const QString line =
        QStringLiteral("The quick brown fox jumps over the lazy dog, and then again: ");
    QString text;
    while (text.size() < (1 << 20))
        text += line + QString::number(text.size()) + QLatin1Char('\n');
    return text;
}

void Setup(QPlainTextEdit& box, const QString& text) {
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.setFont(FontRegistry().DesignFont(QStringLiteral("Terminal"), 9, true));
    box.setFixedSize(545, 273);
    box.setPlainText(text);
    box.moveCursor(QTextCursor::End);
    box.show();
    box.setFocus();
}

void Type(QWidget* box, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
    QCoreApplication::processEvents(); // the posted Enter, and the repaint
}

// ns per typed key (the Enter keys the handler sends, or their stand-ins for the
// box without it, are part of the cost but not counted as typed).
double Run(QPlainTextEdit& box, const QString& text, int keys, bool handler) {
    Setup(box, text);
    LineBuffer expected; // where the handler breaks, for the box without it
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < keys; ++i) {
        const QChar c = (i % 6 == 5) ? QChar(' ') : QChar('a' + i % 26);
        Type(&box, c == ' ' ? Qt::Key_Space : Qt::Key_A, QString(c));
        if (!handler && expected.KeyTyped(c.unicode()))
            Type(&box, Qt::Key_Return, QStringLiteral("\r"));
    }
    return double(timer.nsecsElapsed()) / keys;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int keys = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    const QString text = Megabyte();

    QPlainTextEdit with;
    LineBuffer buffer;
    InstallControlKeyPress(&with, [&](int keyAscii) {
        if (buffer.KeyTyped(keyAscii))
            PostKeystroke(&with, Qt::Key_Return, QStringLiteral("\r"));
        return false;
    });
    QPlainTextEdit without;

    std::vector<double> a, b;
    for (int r = 0; r < rounds; ++r) {
        buffer.Clear();
        a.push_back(Run(with, text, keys, true));
        b.push_back(Run(without, text, keys, false));
    }
    const QString result = with.toPlainText();
    if (result != without.toPlainText()) {
        std::fprintf(stderr, "the two boxes differ\n");
        return 1;
    }
    const double ma = Median(a), mb = Median(b);
    std::printf("text: %lld characters, %d keys typed per round, %d rounds\n",
                static_cast<long long>(text.size()), keys, rounds);
    std::printf("with the handler:    %.0f ns per keystroke (median)\n", ma);
    std::printf("without the handler: %.0f ns per keystroke (median)\n", mb);
    std::printf("ratio: %.3f\n", ma / mb);
    return 0;
}
