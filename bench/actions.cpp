// Two actions of the program that write a file, against a bare Qt program
// doing the same work the simplest way the toolkit allows, both in this
// process: saving a message of 1,000,000 characters ("Save Message", its
// question answered Yes at once, the message file written and the emptied
// window redrawn) against a bare window of a subject line and a text box
// whose text is turned into the same bytes and written atomically by
// QSaveFile before both are emptied; and adding a call in the call-sign
// editor as it comes to hold CALLS calls (its question answered Yes at once, the list file
// written, the call put in order into the editor's list and the main window's
// call box, the editor redrawn) against a bare list of the same calls kept in
// order by the toolkit and a call box it is put into at its place, found by
// halving, and the list written by QSaveFile. Each round
// does both sides, in an order that alternates from round to round, after one
// warm-up round; each time runs from the click to the end of the drawing it
// caused. Prints the medians of both sides and of the rounds' paired ratios.
//   actions FOLDER [ROUNDS] [CALLS]     (FOLDER: a terminal folder, written to)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "bench/bare_box.h"
#include "composer/frm_main.h"
#include "platform/msgbox.h"
#include "store/program_state.h"

namespace {

// The drawing an action caused: every update it asked for, painted.
void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double Timed(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    Settle();
    return double(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

QWidget* Shown(const QString& caption) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == caption && w->isVisible())
            return w;
    std::fprintf(stderr, "no window %s\n", qPrintable(caption));
    std::exit(1);
}

bool Write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString CallSign(int i) {
    return QStringLiteral("Q%1A%2%3%4")
        .arg(i % 10)
        .arg(QChar('A' + (i / 10) % 26))
        .arg(QChar('A' + (i / 260) % 26))
        .arg(QChar('A' + i % 7));
}

struct Figures {
    std::vector<double> programMs, bareMs, ratios;
    void Add(double p, double b) {
        programMs.push_back(p);
        bareMs.push_back(b);
        ratios.push_back(p / b);
    }
    void Print(const char* name) const {
        std::printf("%-28s %10.3f %10.3f %8.3f\n", name, Median(programMs), Median(bareMs),
                    Median(ratios));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: actions FOLDER [ROUNDS] [CALLS]\n");
        return 2;
    }
    QApplication app(argc, argv);
    SetMsgBoxAnswerer([](const QString&, MsgBoxType, const QString&) { return MsgBoxAnswer::Yes; });
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
    const int calls = argc > 3 ? std::atoi(argv[3]) : 2000;

    // The last round's call makes the list CALLS long (2000 is all it holds).
    QByteArray list;
    QStringList listed;
    for (int i = 0; i < calls - rounds - 1; ++i) {
        listed.append(CallSign(i));
        list += listed.back().toLatin1() + "\r\n";
    }
    if (!Write(folder + QStringLiteral("/bramtove.dat"), list))
        return 1;

    ProgramState state;
    state.ProgramFolder = folder;
    FrmMain window(state);
    window.Form_Load();
    window.show();
    window.activateWindow();
    Settle();
    auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    auto* save = window.findChild<QPushButton*>(QStringLiteral("Command3D1"));

    // The bare window: a subject line over a text box of the message text's
    // size and font, and a call box of the same calls.
    QWidget bare;
    auto* layout = new QVBoxLayout(&bare);
    auto* bareCalls = new QComboBox(&bare);
    bareCalls->setEditable(true);
    bareCalls->addItems(listed);
    bareCalls->model()->sort(0);
    auto* bareSubject = new QLineEdit(&bare);
    auto* bareText = new QPlainTextEdit(&bare);
    bareText->setFont(text->font());
    bareText->setLineWrapMode(text->lineWrapMode());
    bareText->setHorizontalScrollBarPolicy(text->horizontalScrollBarPolicy());
    bareText->setVerticalScrollBarPolicy(text->verticalScrollBarPolicy());
    bareText->setFixedSize(text->size());
    layout->addWidget(bareCalls);
    layout->addWidget(bareSubject);
    layout->addWidget(bareText);
    bare.show();
    Settle();

    QString megabyte = Lines(1000000 - 80);
    megabyte.chop(1);
    const QString mesFile = folder + QStringLiteral("/TEXT/Q0ABC.MES");
    const QString bareMesFile = folder + QStringLiteral("/TEXT/Q0BAR.MES");
    Figures saving;
    for (int r = 0; r <= rounds; ++r) {
        window.LoadMessage(QStringLiteral("Q0ABC"), QStringLiteral("Q0ABC.MES"),
                           QStringLiteral("Subject"), megabyte);
        bareSubject->setText(QStringLiteral("Subject"));
        bareText->setPlainText(megabyte);
        Settle();
        const auto programSide = [&] { return Timed([&] { save->click(); }); };
        const auto bareSide = [&] {
            return Timed([&] {
                const QByteArray bytes = bareSubject->text().toLatin1() + "\r\n\r\n" +
                                         bareText->toPlainText()
                                             .replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                                             .toLatin1() +
                                         "\r\n";
                if (!Write(bareMesFile, bytes))
                    std::exit(1);
                bareSubject->clear();
                bareText->clear();
            });
        };
        double p = 0, b = 0;
        if (r % 2 == 0) {
            p = programSide();
            b = bareSide();
        } else {
            b = bareSide();
            p = programSide();
        }
        if (QFileInfo(mesFile).size() != QFileInfo(bareMesFile).size() ||
            QFileInfo(mesFile).size() < 1000000 || !text->document()->isEmpty()) {
            std::fprintf(stderr, "saving: the files differ, or the message stayed\n");
            return 1;
        }
        if (r > 0)
            saving.Add(p, b);
    }

    window.findChild<QAction*>(QStringLiteral("callsmnu"))->trigger();
    Settle();
    QWidget* editor = Shown(QStringLiteral("Enter New Calls"));
    auto* entry = editor->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* add = editor->findChild<QPushButton*>(QStringLiteral("Command3D1"));
    // The bare editor: the call-sign editor's controls in their places, its
    // list in rows of one height as the editor's is.
    QMainWindow bareEditor;
    bareEditor.menuBar()->addAction(QStringLiteral("E&xit"));
    auto* panel = new QFrame(&bareEditor);
    panel->setFixedSize(202, 388);
    bareEditor.setCentralWidget(panel);
    const auto sized = [](double points) {
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        return font;
    };
    const auto label = [&](const char* caption, const QRect& place, double points) {
        auto* l = new QLabel(QString::fromLatin1(caption), panel);
        l->setGeometry(place);
        l->setFont(sized(points));
        l->setWordWrap(true);
    };
    label("Current Calls Listed", {48, 120, 105, 33}, 9.75);
    label("Enter New Call Here", {16, 8, 169, 17}, 9.75);
    label("Click On A Call In The List And Click REMOVE To Remove That Call.", {8, 360, 185, 25},
          8.25);
    auto* bareList = new QListWidget(panel);
    bareList->setGeometry(48, 152, 105, 202);
    bareList->setFont(sized(12));
    bareList->setUniformItemSizes(true);
    bareList->setSortingEnabled(true);
    bareList->addItems(listed);
    auto* bareEntry = new QLineEdit(panel);
    bareEntry->setGeometry(16, 24, 169, 33);
    bareEntry->setFont(sized(12));
    auto* bareAdd = new QPushButton(QStringLiteral("&Save Call"), panel);
    bareAdd->setGeometry(16, 64, 169, 25);
    (new QPushButton(QStringLiteral("&Remove Call"), panel))->setGeometry(16, 88, 169, 25);
    bareEditor.show();
    Settle();
    QStringList bareListed = listed;
    const QString bareListFile = folder + QStringLiteral("/bare.dat");
    QObject::connect(bareAdd, &QPushButton::clicked, &bareEditor, [&] {
        const QString added = bareEntry->text();
        bareListed.append(added);
        bareList->addItem(added);
        int low = 0, high = bareCalls->count();
        while (low < high) {
            const int mid = (low + high) / 2;
            if (added.compare(bareCalls->itemText(mid), Qt::CaseInsensitive) < 0)
                high = mid;
            else
                low = mid + 1;
        }
        bareCalls->insertItem(low, added);
        if (!Write(bareListFile,
                   (bareListed.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1()))
            std::exit(1);
        bareEntry->clear();
    });
    Figures adding;
    for (int r = 0; r <= rounds; ++r) {
        const QString call = QStringLiteral("Q%1NEW").arg(r % 10) + QChar('A' + r / 10);
        entry->setText(call);
        bareEntry->setText(call);
        Settle();
        const auto programSide = [&] { return Timed([&] { add->click(); }); };
        const auto bareSide = [&] { return Timed([&] { bareAdd->click(); }); };
        double p = 0, b = 0;
        if (r % 2 == 0) {
            p = programSide();
            b = bareSide();
        } else {
            b = bareSide();
            p = programSide();
        }
        if (QFileInfo(folder + QStringLiteral("/bramtove.dat")).size() !=
                QFileInfo(bareListFile).size() ||
            !entry->text().isEmpty()) {
            std::fprintf(
                stderr,
                "adding a call: the lists differ (%lld, %lld), or the call was not taken (%s)\n",
                (long long)QFileInfo(folder + QStringLiteral("/bramtove.dat")).size(),
                (long long)QFileInfo(bareListFile).size(), qPrintable(entry->text()));
            return 1;
        }
        if (r > 0)
            adding.Add(p, b);
    }
    std::printf(
        "%d rounds after a warm-up; ms from the click to the end of the drawing it caused\n",
        rounds);
    std::printf("%-28s %10s %10s %8s\n", "action", "program", "bare", "ratio");
    saving.Print("saving a 1 MB message");
    adding.Print(qPrintable(QStringLiteral("adding a call at %1 calls").arg(calls)));
    return 0;
}
