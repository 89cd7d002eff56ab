// What is drawn on the screen for each key typed into the main window's
// message text, against a bare box with the same font, size and settings:
// the first keys typed after the text came in, by the X test extension to the
// window that has the keyboard, each followed by the drawing it caused as the
// X damage extension reports it (every rectangle, until nothing is drawn for
// a quiet spell). The caret does not blink here, on either side, so that only
// the keys draw. Cases: the message text empty, holding 100 KB and 1 MB (lines
// of some 60 characters), typed into at its end and in its middle, and after a
// signature with placeholders was added. Prints, per key, the rectangles'
// count, their summed area and the box around them, for both sides.
//   key_damage FOLDER [KEYS]     (on a display: QT_QPA_PLATFORM=xcb)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "bench/bare_box.h"
#include "bench/x_watch.h"
#include "composer/frm_main.h"
#include "controls/file_list_box.h"
#include "platform/msgbox.h"
#include "store/program_state.h"

namespace {
constexpr int kQuietMs = 120;

struct Rect {
    int x, y, w, h;
};

// The drawing one key caused on one window.
struct Drawn {
    std::vector<Rect> rects;
    long long Area() const {
        long long a = 0;
        for (const Rect& r : rects)
            a += static_cast<long long>(r.w) * r.h;
        return a;
    }
    Rect Bounds() const {
        if (rects.empty())
            return {0, 0, 0, 0};
        int x0 = rects[0].x, y0 = rects[0].y, x1 = x0 + rects[0].w, y1 = y0 + rects[0].h;
        for (const Rect& r : rects) {
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

class DamageWatch {
public:
    DamageWatch() {
        c_ = xcb_connect(nullptr, nullptr);
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c_, &xcb_test_id);
        if (xcb_connection_has_error(c_) || !damage || !damage->present || !xtest ||
            !xtest->present) {
            std::fprintf(stderr, "key_damage: no display with the damage and test extensions\n");
            std::exit(2);
        }
        std::free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    }

    void Watch(xcb_window_t window) {
        xcb_damage_create(c_, xcb_generate_id(c_), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(c_);
    }

    void Focus(xcb_window_t window) {
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }

    void Key(char letter) {
        const xcb_keycode_t code = CodeOf(static_cast<unsigned char>(letter));
        xcb_test_fake_input(c_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
    }

    // Runs the toolkit's events until nothing is drawn for the quiet spell;
    // the rectangles drawn on `window` meanwhile.
    Drawn Settle(xcb_window_t window) {
        Drawn drawn;
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < kQuietMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            xcb_flush(c_);
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                if ((event->response_type & 0x7f) == damageNotify_) {
                    const auto* n = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    if (n->drawable == window)
                        drawn.rects.push_back(
                            {n->area.x, n->area.y, n->area.width, n->area.height});
                    quiet.restart();
                }
                std::free(event);
            }
        }
        return drawn;
    }

private:
    xcb_keycode_t CodeOf(uint32_t symbol) { return KeyCodeOfSymbol(c_, symbol); }

    xcb_connection_t* c_;
    uint8_t damageNotify_ = 0;
};

void PutCaret(QPlainTextEdit* box, bool middle) {
    QTextCursor caret(box->document());
    if (middle)
        caret = QTextCursor(box->document()->findBlockByNumber(box->document()->blockCount() / 2));
    else
        caret.movePosition(QTextCursor::End);
    box->setTextCursor(caret);
    box->ensureCursorVisible();
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: key_damage FOLDER [KEYS]\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    SetMsgBoxAnswerer([](const QString&, MsgBoxType, const QString&) { return MsgBoxAnswer::Ok; });
    const int keys = argc > 2 ? std::atoi(argv[2]) : 10;
    DamageWatch display;

    ProgramState state;
    state.ProgramFolder = QString::fromLocal8Bit(argv[1]);
    FrmMain window(state);
    window.Form_Load();
    window.show();
    auto* real = window.findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    QPlainTextEdit bare;
    CopySettings(*real, bare);
    bare.move(0, 500);
    bare.show();
    display.Watch(static_cast<xcb_window_t>(window.winId()));
    display.Watch(static_cast<xcb_window_t>(bare.winId()));
    display.Settle(0);
    std::printf("box: %d x %d (the message text's viewport %d x %d), font %s %.1f pt\n",
                real->width(), real->height(), real->viewport()->width(),
                real->viewport()->height(), qPrintable(real->font().family()),
                real->font().pointSizeF());

    struct Case {
        const char* name;
        qsizetype size;
        bool middle;
        bool signature;
    };
    const std::vector<Case> cases = {
        {"empty", 0, false, false},
        {"100 KB, at the end", 100000, false, false},
        {"100 KB, in the middle", 100000, true, false},
        {"1 MB, at the end", 1000000, false, false},
        {"1 MB, in the middle", 1000000, true, false},
        {"after a signature with placeholders", 0, false, true},
    };
    const QString letters = QStringLiteral("abcde fghij klmno pqrst");
    for (const Case& c : cases) {
        const QString text = Lines(c.size);
        window.EmptyComposition();
        if (c.size > 0)
            window.LoadMessage(QStringLiteral("Q0ABC"), QStringLiteral("Q0ABC.MES"),
                               QStringLiteral("Subject"), text);
        bare.setPlainText(text);
        if (c.signature) {
            window.findChild<QPushButton*>(QStringLiteral("Command3D2"))->click();
            display.Settle(0);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowTitle() == QStringLiteral("Select Signature") && w->isVisible()) {
                    auto* list = w->findChild<FileListBox*>(QStringLiteral("File1"));
                    emit list->picked(list->model()->rowCount() - 1);
                }
            display.Settle(0);
            bare.setPlainText(real->toPlainText());
        }
        std::printf("\n%s (%lld characters)\n", c.name,
                    static_cast<long long>(real->document()->characterCount() - 1));
        std::printf("%4s  %-36s  %-36s\n", "key", "program: rects, area, bounds",
                    "bare box: rects, area, bounds");
        std::vector<std::pair<Drawn, Drawn>> drawn(static_cast<std::size_t>(keys));
        for (int side = 0; side < 2; ++side) {
            QPlainTextEdit* box = side == 0 ? real : &bare;
            QWidget* top = box->window();
            PutCaret(box, c.middle);
            top->activateWindow();
            box->setFocus();
            const auto id = static_cast<xcb_window_t>(top->winId());
            display.Focus(id);
            display.Settle(id);
            for (int k = 0; k < keys; ++k) {
                display.Key(static_cast<char>(letters.at(k % letters.size()).unicode()));
                (side == 0 ? drawn[k].first : drawn[k].second) = display.Settle(id);
            }
        }
        if (real->toPlainText() != bare.toPlainText())
            std::printf("(the two texts differ: the keys did not all arrive)\n");
        const auto show = [](const Drawn& d) {
            const Rect b = d.Bounds();
            char out[64];
            std::snprintf(out, sizeof out, "%zu, %lld px, %dx%d+%d+%d", d.rects.size(), d.Area(),
                          b.w, b.h, b.x, b.y);
            return std::string(out);
        };
        for (int k = 0; k < keys; ++k)
            std::printf("%4d  %-36s  %-36s\n", k + 1, show(drawn[k].first).c_str(),
                        show(drawn[k].second).c_str());
        // The rectangles of the last key, one by one.
        for (int side = 0; side < 2 && keys > 0; ++side) {
            const Drawn& d = side == 0 ? drawn[keys - 1].first : drawn[keys - 1].second;
            std::printf("  key %d, %s:", keys, side == 0 ? "program" : "bare box");
            for (const Rect& r : d.rects)
                std::printf(" %dx%d+%d+%d", r.w, r.h, r.x, r.y);
            std::printf("\n");
        }
    }
    return 0;
}
