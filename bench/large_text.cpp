// Large text brought into the main window's message text (quoting and pasting
// the clipboard, Paste From a file, a signature, re-editing a message) against
// a bare box with the same font and settings taking the same text by the
// toolkit's own call. Each round does every action on both, in an order that
// alternates from round to round, after one warm-up round; each time runs
// from the action to the end of the repaint that follows it. Prints the
// medians of both sides and of the rounds' paired ratios.
//   large_text FOLDER [ROUNDS] [focus]     (FOLDER: a terminal folder, written to)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "bench/bare_box.h"
#include "composer/frm_main.h"
#include "controls/file_list_box.h"
#include "platform/file_dialog.h"
#include "platform/msgbox.h"
#include "store/program_state.h"

namespace {

// ms from the action to the end of the repaint after it.
double Timed(QWidget* window, const std::function<void()>& action) {
    // The clock stops only after the drawing is done: processEvents runs what the action queued,
    // such as posted layout and update events, and repaint then paints at once instead of
    // queueing. Without both calls the time would cover little more than the action's own call.
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    window->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Takes its own copy, since sorting would break the round order of the caller's list. An even
// count gives the mean of the two middle values: {3, 1, 2, 10} sorts to 1, 2, 3, 10 and gives 2.5.
// The list must hold at least one value.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Inserts through a separate cursor on the document, so a selection in the box is not replaced and
// the text goes to the end wherever the caret stands.
void AppendAtEnd(QPlainTextEdit& box, const QString& text) {
    QTextCursor end(box.document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

// One thing to measure, done by both sides. The functions capture main's locals by reference, so
// an Action must not outlive them.
struct Action {
    const char* name;
    std::function<void()> prepare; // untimed, before both sides
    std::function<void()> program;
    std::function<void()> bare;
};

// Entry k of all three lists comes from the same round. A ratio is program time over bare time, so
// above 1 the program was slower.
struct Figures {
    std::vector<double> programMs, bareMs, ratios;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: large_text FOLDER [ROUNDS]\n");
        return 2;
    }
    QApplication app(argc, argv);
    // Answers at once, so a message box cannot hold up a run; its text goes to stderr to show why
    // a figure may be odd.
    SetMsgBoxAnswerer([](const QString& text, MsgBoxType, const QString&) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(text));
        return MsgBoxAnswer::Ok;
    });
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 11;

    ProgramState state;
    state.ProgramFolder = folder;
    FrmMain window(state);
    window.Form_Load();
    window.show();
    window.activateWindow();
    auto* real = window.findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    QPlainTextEdit bare;
    CopySettings(*real, bare);
    bare.show();
    // Lets both windows finish showing before anything is timed.
    QCoreApplication::processEvents();
    const auto item = [&](const char* name) {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    };
    // Brings both boxes back to the same start. The first processEvents settles the clearing and
    // the activation, the second the focus change, so none of that work is charged to the next
    // timed action.
    const auto empty = [&] {
        real->clear();
        bare.clear();
        window.activateWindow();
        QCoreApplication::processEvents();
        real->setFocus();
        QCoreApplication::processEvents();
    };

    // A decimal megabyte: its quotation, with its markers and CR LF, still fits
    // the message text (MessageTextLimit).
    const QString megabyte = Lines(1000000 - 80);
    const QString tenth = Lines(100000 - 80);
    // Files for Paste From and re-editing, 8-bit with CR LF.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        // A missing or short file would make the later figures describe a smaller text, so either
        // failure ends the run.
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::exit(1);
    };
    const auto crlf = [](const QString& text) {
        // Replaces in a copy, as replace changes the string it is called on. The input must have
        // bare LF line ends: an existing CR LF would become CR CR LF.
        return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toLatin1();
    };
    write(QStringLiteral("mb.txt"), crlf(megabyte));
    write(QStringLiteral("tenth.txt"), crlf(tenth));
    QByteArray signature;
    for (int i = 0; i < 10000; ++i)
        signature += "73 de $MYCALL in $QTH, line " + QByteArray::number(i) + "\r\n";
    write(QStringLiteral("long.sig"), signature);
    // The bare side of the signature action writes these two values as literals, so both places
    // must change together or the sides take different texts.
    state.PersonalDetails.MyCall = "Q0XYZ";
    state.PersonalDetails.Qth = "Delft";

    QString pasteFile;
    // Captures pasteFile by reference: the answer is whatever path the action's prepare step
    // stored last.
    SetFileDialogAnswerer(
        [&](const OpenFileRequest&) { return std::optional<QString>(pasteFile); });

    // Builds the quotation for the bare side: "a\n>b\n" becomes "You Wrote:-\n>a\n>b\n", as a line
    // already marked gets no second marker.
    const auto quote = [](const QString& clipboard) {
        QString out = QStringLiteral("You Wrote:-\n");
        out.reserve(clipboard.size() + clipboard.size() / 16);
        QList<QStringView> lines = QStringView(clipboard).split(QLatin1Char('\n'));
        // Splitting text that ends in a line feed leaves an empty last piece, which would
        // otherwise come out as a lone ">" line.
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        for (const QStringView line : lines) {
            if (!line.startsWith(QLatin1Char('>')))
                out += QLatin1Char('>');
            out += line;
            out += QLatin1Char('\n');
        }
        return out;
    };
    const auto fileText = [&](const QString& name) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            std::exit(1);
        return QString::fromLatin1(file.readAll());
    };
    // Used as a prepare step, so opening the signature window is not timed. It leaves the window
    // open for sigList to find.
    const auto pickSignature = [&] {
        window.findChild<QPushButton*>(QStringLiteral("Command3D2"))->click();
        QCoreApplication::processEvents();
    };
    // Asks for visibility as well as the title, so a hidden window of the same title is passed
    // over.
    const auto sigList = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == QStringLiteral("Select Signature") && w->isVisible())
                return w->findChild<FileListBox*>(QStringLiteral("File1"));
        std::fprintf(stderr, "no signature window\n");
        std::exit(1);
    };

    // The clipboard filled, and the message text given the focus afresh, as
    // the operator does.
    const auto copy = [&](const QString& text) {
        // The focus goes to another field first because setFocus on a widget that already has it
        // brings no new focus event.
        QApplication::clipboard()->setText(text);
        window.findChild<QWidget*>(QStringLiteral("Text1"))->setFocus();
        real->setFocus();
        QCoreApplication::processEvents();
    };
    std::vector<Action> actions;
    struct Size {
        const QString* text;
        QString file;
        const char* label;
    };
    for (const Size& size : {Size{&megabyte, QStringLiteral("mb.txt"), "1 MB"},
                             Size{&tenth, QStringLiteral("tenth.txt"), "100 KB"}}) {
        // The actions run after this loop has ended, so the lambdas must capture t and name by
        // value. The string t points to is main's own and lives long enough.
        const QString* t = size.text;
        const QString name = size.file;
        const auto named = [&](const char* what) {
            static std::vector<QByteArray> names; // kept for the printing at the end
            names.push_back(QByteArray(what) + ", " + size.label);
            // The pointer stays good as the vector grows: moving a QByteArray leaves its
            // characters where they are on the heap.
            return names.back().constData();
        };
        // The bare side reads the clipboard and builds the quotation within its timed call.
        actions.push_back(
            {.name = named("quoting the clipboard"),
             .prepare = [&, t] { copy(*t); },
             .program = [&] { item("pastemnu")->trigger(); },
             .bare = [&] { AppendAtEnd(bare, quote(QApplication::clipboard()->text())); }});
        actions.push_back({.name = named("pasting the clipboard"),
                           .prepare = [&, t] { copy(*t); },
                           .program = [&] { item("paste2mnu")->trigger(); },
                           .bare = [&] { bare.paste(); }});
        actions.push_back({.name = named("Paste From a file"),
                           .prepare = [&, name] { pasteFile = folder + QLatin1Char('/') + name; },
                           .program = [&] { item("pfrommnu")->trigger(); },
                           .bare = [&, name] { AppendAtEnd(bare, fileText(name)); }});
        // The empty prepare is needed, since calling a std::function that holds nothing throws.
        actions.push_back({.name = named("re-editing a message"),
                           .prepare = [] {},
                           .program =
                               [&, t] {
                                   window.LoadMessage(QStringLiteral("Q0ABC"),
                                                      QStringLiteral("Q0ABC.MES"),
                                                      QStringLiteral("Subject"), *t);
                               },
                           .bare = [&, t] { bare.setPlainText(*t); }});
    }
    // Emits the list's signal directly, with no click to simulate. The comparison needs long.sig
    // in row 0.
    actions.push_back(
        {.name = "a signature of 10,000 lines",
         .prepare = pickSignature,
         .program = [&] { emit sigList()->picked(0); },
         .bare =
             [&] {
                 AppendAtEnd(bare, fileText(QStringLiteral("long.sig"))
                                       .replace(QStringLiteral("$MYCALL"), QStringLiteral("Q0XYZ"))
                                       .replace(QStringLiteral("$QTH"), QStringLiteral("Delft")));
             }});

    // "focus": only the message text taking the focus while another program
    // holds text on the clipboard (on a display; the script starts xclip).
    if (argc > 3 && QByteArray(argv[3]) == "focus") {
        Figures focus;
        auto* subject = window.findChild<QWidget*>(QStringLiteral("Text1"));
        // Round 0 is the warm-up, so the loop makes rounds + 1 passes.
        for (int r = 0; r <= rounds; ++r) {
            const auto programSide = [&] {
                window.activateWindow();
                subject->setFocus();
                QCoreApplication::processEvents();
                return Timed(&window, [&] { real->setFocus(); });
            };
            // The bare box is a window of its own with no second field to take the focus, so it
            // gives the focus up instead.
            const auto bareSide = [&] {
                bare.activateWindow();
                bare.clearFocus();
                QCoreApplication::processEvents();
                return Timed(&bare, [&] { bare.setFocus(); });
            };
            double p = 0, b = 0;
            // Even rounds time the program first and odd ones the bare box, so that neither side
            // gains steadily from going second.
            if (r % 2 == 0) {
                p = programSide();
                b = bareSide();
            } else {
                b = bareSide();
                p = programSide();
            }
            if (r == 0)
                continue;
            focus.programMs.push_back(p);
            focus.bareMs.push_back(b);
            focus.ratios.push_back(p / b);
        }
        std::printf("the message text taking the focus: program %.3f ms, bare box %.3f ms, "
                    "ratio %.3f (%d rounds)\n",
                    Median(focus.programMs), Median(focus.bareMs), Median(focus.ratios), rounds);
        return 0;
    }
    std::vector<Figures> figures(actions.size());
    for (int r = 0; r <= rounds; ++r) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const Action& a = actions[i];
            // Also keeps the check below honest: text left from the previous action would pass for
            // text that came in.
            empty();
            // Must follow empty(), which activates the main window and moves the focus, and would
            // undo the state set up here.
            a.prepare();
            double p = 0, b = 0;
            if (r % 2 == 0) {
                p = Timed(&window, a.program);
                b = Timed(&bare, a.bare);
            } else {
                b = Timed(&bare, a.bare);
                p = Timed(&window, a.program);
            }
            // An empty document counts one character, and the smallest text here has far more than
            // 1000. The check covers the warm-up too, so a dead action stops the run in its first
            // pass.
            if (real->document()->characterCount() < 1000 ||
                bare.document()->characterCount() < 1000) {
                std::fprintf(stderr, "%s: nothing came in\n", a.name);
                return 1;
            }
            if (r == 0)
                continue; // warm-up
            figures[i].programMs.push_back(p);
            figures[i].bareMs.push_back(b);
            figures[i].ratios.push_back(p / b);
        }
    }
    std::printf("%d rounds after a warm-up; ms from the action to the end of its repaint\n",
                rounds);
    std::printf("%-34s %10s %10s %8s\n", "action", "program", "bare box", "ratio");
    // The ratio column is the median of the rounds' ratios, not the quotient of the two medians.
    // Program times 10, 30, 20 against 10, 10, 20 give ratios 1, 3, 1 and so 1, while the medians
    // 20 and 10 would give 2.
    for (std::size_t i = 0; i < actions.size(); ++i)
        std::printf("%-34s %10.2f %10.2f %8.3f\n", actions[i].name, Median(figures[i].programMs),
                    Median(figures[i].bareMs), Median(figures[i].ratios));
    return 0;
}
