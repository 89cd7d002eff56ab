// The waiting-message check of the main window (a choice from the call box)
// against a bare listing of the TEXT folder, with many message files there.
//   waiting_check [FILES] [RUNS]
// Prints the median of each in microseconds and their ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "composer/frm_main.h"
#include "controls/file_list_box.h"
#include "platform/msgbox.h"

namespace {
template <typename F> double MedianMicroseconds(int runs, F&& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
} // namespace

int main(int argc, char* argv[]) {
    const int files = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 51;
    QApplication app(argc, argv);

    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("TEXT"));
    QByteArray calls;
    for (int i = 0; i < files; ++i)
        WriteFile(folder.filePath(QStringLiteral("TEXT/Q%1.MES").arg(i, 5, 10, QLatin1Char('0'))),
                  "Subject\r\n\r\nText\r\n");
    for (int i = 0; i < 2000; ++i)
        calls += "Z" + QByteArray::number(i) + "\r\n";
    WriteFile(folder.filePath(QStringLiteral("bramtove.dat")), calls);

    ProgramState state;
    state.ProgramFolder = folder.path();
    FrmMain window(state);
    window.Form_Load();
    window.show();
    SetMsgBoxAnswerer([](const QString&, MsgBoxType, const QString&) { return MsgBoxAnswer::Ok; });
    // The call box's list comes in right after the first frame.
    QComboBox* box = window.findChild<QComboBox*>(QStringLiteral("Combo1"));
    QElapsedTimer waited;
    waited.start();
    while (box->count() == 0 && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    // A call sign with no message waiting: every name in the folder is looked at.
    const int row = box->findText(QStringLiteral("Z1000"));
    const QString text = folder.filePath(QStringLiteral("TEXT"));

    int listed = 0;
    const double bare = MedianMicroseconds(
        runs, [&] { listed = int(QDir(text).entryList(QDir::Files, QDir::Unsorted).size()); });
    const double check = MedianMicroseconds(runs, [&] {
        window.findChild<QLabel*>(QStringLiteral("Label5"))->clear();
        box->setCurrentIndex(row);
        emit box->activated(row);
    });
    const double fileList = MedianMicroseconds(
        runs, [&] { window.findChild<FileListBox*>(QStringLiteral("File1"))->refresh(); });
    if (listed != files || window.findChild<QLabel*>(QStringLiteral("Label5"))->text() !=
                               QStringLiteral("Z1000.MES")) {
        std::fprintf(stderr, "the check did not run as expected\n");
        return 1;
    }

    std::printf("files: %d, runs: %d\n", files, runs);
    std::printf("bare listing: %.0f us\n", bare);
    std::printf("waiting-message check: %.0f us\n", check);
    std::printf("ratio: %.2f\n", check / bare);
    std::printf("for comparison, filling the hidden file list: %.0f us (%.2f)\n", fileList,
                fileList / bare);
    return 0;
}
