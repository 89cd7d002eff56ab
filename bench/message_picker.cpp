// Time from a click on "&Edit A Message" or "&Delete A Message" to the picker's
// first frame, with many message files in TEXT.
//   message_picker [FILES] [RUNS]
// Prints, for each picker, the first opening (which pays for what the program
// sets up once), the median and the slowest in milliseconds: to the start of
// the list's first paint, and to the end of the event-loop pass that drew and
// flushed it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "composer/frm_main.h"
#include "controls/file_list_box.h"

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Notes when the first paint of a picker's list begins.
class FirstPaint : public QObject {
public:
    // Object name of the top-level window whose list is watched. Measure sets it once for all its
    // runs.
    QString window;
    // Guards the time stamp: later paints leave it alone until Measure clears this before the next
    // click.
    bool seen = false;
    Clock::time_point at;

protected:
    // Installed on the application, so it sees the events of all widgets in the main thread. It
    // returns false to let each one through, since a swallowed paint would leave the list undrawn.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window()->objectName() == window &&
                qobject_cast<FileListBox*>(widget->parentWidget())) {
                // The stamp is taken before the widget receives the event, so the drawing itself
                // is not in this time.
                seen = true;
                at = Clock::now();
            }
        }
        return false;
    }
};

// One entry per run in both, in the order of the runs until Report sorts its copy.
struct Times {
    std::vector<double> paintStarts, frameDone;
};

// Takes a copy because it sorts. The first opening has to be printed before that, while it is
// still at the front. Needs at least one run; with 21, index 10 is the median.
void Report(const char* name, Times t) {
    std::printf("%-10s first opening: paint starts %.1f ms, frame done %.1f ms\n", name,
                t.paintStarts.front(), t.frameDone.front());
    std::sort(t.paintStarts.begin(), t.paintStarts.end());
    std::sort(t.frameDone.begin(), t.frameDone.end());
    std::printf("%-10s paint starts: median %.1f ms, slowest %.1f ms; frame done: median "
                "%.1f ms, slowest %.1f ms\n",
                name, t.paintStarts[t.paintStarts.size() / 2], t.paintStarts.back(),
                t.frameDone[t.frameDone.size() / 2], t.frameDone.back());
}

// False if a list is not painted within about 10 seconds or does not hold the expected number of
// files.
bool Measure(FrmMain& main, const char* button, const QString& window, int runs, Times& times,
             int expected) {
    FirstPaint filter;
    filter.window = window;
    qApp->installEventFilter(&filter);
    auto* command = main.findChild<QPushButton*>(QString::fromLatin1(button));
    for (int i = 0; i < runs; ++i) {
        filter.seen = false;
        const Clock::time_point click = Clock::now();
        // The click runs its handler before returning, so work done there is part of both times.
        command->click();
        while (!filter.seen) {
            QApplication::processEvents(QEventLoop::AllEvents);
            if (Ms(click, Clock::now()) > 10000)
                return false;
        }
        // One more pass after the paint was seen, so that the frame is finished before the second
        // stamp.
        QApplication::processEvents(QEventLoop::AllEvents);
        const Clock::time_point done = Clock::now();
        times.paintStarts.push_back(Ms(click, filter.at));
        times.frameDone.push_back(Ms(click, done));
        QPointer<QWidget> picker = main.findChild<QWidget*>(window);
        // Checked after both stamps, so the lookup costs nothing in the figures.
        if (!picker || picker->findChild<FileListBox*>()->count() != expected)
            return false;
        picker->close();
        // A deferred deletion is not carried out by plain event processing here, as no event loop
        // is running, so it is sent explicitly. The pointer turns null once the picker is gone,
        // and the next run then cannot find the old one.
        while (picker)
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qApp->removeEventFilter(&filter);
    return true;
}
} // namespace

int main(int argc, char* argv[]) {
    const int files = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 21;
    QApplication app(argc, argv);

    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("TEXT"));
    for (int i = 0; i < files; ++i) {
        // Padded with zeros to five digits: file 7 becomes Q00007.MES.
        QFile file(folder.filePath(QStringLiteral("TEXT/Q%1.MES").arg(i, 5, 10, QLatin1Char('0'))));
        if (file.open(QIODevice::WriteOnly))
            file.write("Subject\r\n\r\nText\r\n");
    }

    ProgramState state;
    state.ProgramFolder = folder.path();
    FrmMain window(state);
    window.Form_Load();
    window.show();
    // Lets the work left over from start-up finish, so that it is not charged to the first
    // opening.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();

    Times reEdit, deleting;
    if (!Measure(window, "Command3D9", QStringLiteral("RE_EDIT"), runs, reEdit, files) ||
        !Measure(window, "Command3D10", QStringLiteral("deletemes"), runs, deleting, files)) {
        std::fprintf(stderr, "a picker did not open as expected\n");
        return 1;
    }
    std::printf("files: %d, runs: %d, platform: %s\n", files, runs,
                qPrintable(QGuiApplication::platformName()));
    Report("re-edit", reEdit);
    Report("delete", deleting);
    return 0;
}
