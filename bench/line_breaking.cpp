// The cost of one keystroke typed into the main window's message text holding
// 1 MB of text (or SIZE characters) (its font, its key preview and line-breaking handler, its
// scroll bars) against a bare box with the same font and settings and nothing
// else. The bare box is sent the Enter keys the handler would have sent, so
// both end up holding the same text. Each round types into both, in an order
// that alternates from round to round, once with a repaint after each key and
// once with the keys only; the figures are the medians of the rounds' paired
// ratios.
//   line_breaking FOLDER [KEYS] [ROUNDS] [SIZE]     (FOLDER: a terminal folder;
//   SIZE: the characters of text, 1 MB by default)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "bench/bare_box.h"
#include "composer/frm_main.h"
#include "platform/msgbox.h"
#include "rules/line_breaking.h"
#include "store/program_state.h"

namespace {

QString TextOf(qsizetype size) {
    const QString line =
        QStringLiteral("The quick brown fox jumps over the lazy dog, and then again: ");
    QString text;
    while (text.size() < size)
        text += line + QString::number(text.size()) + QLatin1Char('\n');
    return text;
}

enum class Repaint { EachKey, None };

void Settle(QWidget* box, Repaint repaint) {
    if (repaint == Repaint::EachKey) {
        QCoreApplication::processEvents(); // the posted Enter, and the repaint
    } else {
        // The posted Enter only; the window's repaint waits for the round's end.
        QCoreApplication::sendPostedEvents(box, QEvent::KeyPress);
        QCoreApplication::sendPostedEvents(box, QEvent::KeyRelease);
    }
}

void Type(QWidget* box, Qt::Key key, const QString& text, Repaint repaint) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
    Settle(box, repaint);
}

void Start(QPlainTextEdit* box, const QString& text) {
    box->setPlainText(text);
    box->moveCursor(QTextCursor::End);
    box->activateWindow();
    box->setFocus();
    QCoreApplication::processEvents();
}

QChar KeyAt(int i) {
    return (i % 6 == 5) ? QChar(' ') : QChar('a' + i % 26);
}

// ns per typed key (the Enter keys the handler sends, or their stand-ins for the
// bare box, are part of the cost but not counted as typed).
double TypeInto(QPlainTextEdit* box, int keys, Repaint repaint, LineBuffer* standIn) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < keys; ++i) {
        const QChar c = KeyAt(i);
        Type(box, c == ' ' ? Qt::Key_Space : Qt::Key_A, QString(c), repaint);
        if (standIn && standIn->KeyTyped(c.unicode()))
            Type(box, Qt::Key_Return, QStringLiteral("\r"), repaint);
    }
    const double ns = double(timer.nsecsElapsed()) / keys;
    QCoreApplication::processEvents();
    return ns;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: line_breaking FOLDER [KEYS] [ROUNDS] [SIZE]\n");
        return 2;
    }
    QApplication app(argc, argv);
    SetMsgBoxAnswerer([](const QString&, MsgBoxType, const QString&) { return MsgBoxAnswer::Ok; });
    const int keys = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 9;
    const QString text = TextOf(argc > 4 ? std::atoll(argv[4]) : (1 << 20));

    ProgramState state;
    state.ProgramFolder = QString::fromLocal8Bit(argv[1]);
    FrmMain window(state);
    window.Form_Load();
    window.show();
    QPlainTextEdit* real = window.findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    QPlainTextEdit bare;
    CopySettings(*real, bare);
    bare.show();

    const auto round = [&](Repaint repaint, bool realFirst) {
        double realNs = 0, bareNs = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == realFirst) {
                Start(real, text);
                window.ResetLineBuffer();
                realNs = TypeInto(real, keys, repaint, nullptr);
            } else {
                Start(&bare, text);
                LineBuffer standIn;
                bareNs = TypeInto(&bare, keys, repaint, &standIn);
            }
        }
        if (real->toPlainText() != bare.toPlainText()) {
            std::fprintf(stderr, "the two boxes differ\n");
            std::exit(1);
        }
        return std::vector<double>{realNs, bareNs, realNs / bareNs};
    };
    round(Repaint::EachKey, true); // warm-up
    std::vector<double> realPaint, barePaint, ratioPaint, realKeys, bareKeys, ratioKeys;
    for (int r = 0; r < rounds; ++r) {
        const auto p = round(Repaint::EachKey, r % 2 == 0);
        const auto k = round(Repaint::None, r % 2 == 1);
        realPaint.push_back(p[0]), barePaint.push_back(p[1]), ratioPaint.push_back(p[2]);
        realKeys.push_back(k[0]), bareKeys.push_back(k[1]), ratioKeys.push_back(k[2]);
    }
    std::printf("text: %lld characters, %d keys typed per round, %d rounds after a warm-up\n",
                static_cast<long long>(text.size()), keys, rounds);
    std::printf("font: %s %.1f pt; scroll bars: vertical %s, horizontal %s\n",
                qPrintable(real->font().family()), real->font().pointSizeF(),
                real->verticalScrollBar()->isVisible() ? "shown" : "hidden",
                real->horizontalScrollBar()->isVisible() ? "shown" : "hidden");
    std::printf("repaint after each key: main window %.0f ns, bare box %.0f ns per key; "
                "ratio %.3f\n",
                Median(realPaint), Median(barePaint), Median(ratioPaint));
    std::printf("keys only:              main window %.0f ns, bare box %.0f ns per key; "
                "ratio %.3f\n",
                Median(realKeys), Median(bareKeys), Median(ratioKeys));
    return 0;
}
