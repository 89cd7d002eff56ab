// The yardstick for the main window's buttons that open a window: a plain Qt
// Widgets window with a menu bar and push buttons where the main window has
// "&Add Sig File", "&Edit A Message" and "&Delete A Message", with the same
// access keys. They open plain windows "Select Signature" (a menu bar, a
// heading and a list of the folder's *.sig files), "Re-Edit" and "Delete" (a
// heading and a list of its TEXT/*.mes files), listed and sorted by QDir and
// put in a QListWidget, as a plain Qt program would.
//   bare_actions FOLDER
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {

// A window with a heading over a list of the folder's files of the pattern.
QWidget* FileWindow(QWidget* owner, bool withMenu, const QString& caption, const QSize& size,
                    const QString& heading, const QString& folder, const QString& pattern) {
    QWidget* window = nullptr;
    QWidget* client = nullptr;
    if (withMenu) {
        auto* main = new QMainWindow(owner, Qt::Window);
        main->menuBar()->addAction(QStringLiteral("Exit"));
        client = new QWidget(main);
        client->setFixedSize(size);
        main->setCentralWidget(client);
        window = main;
    } else {
        window = new QWidget(owner, Qt::Window);
        window->setFixedSize(size);
        client = window;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    auto* label = new QLabel(heading, client);
    label->setGeometry(0, 0, size.width(), 33);
    label->setAlignment(Qt::AlignCenter);
    auto* list = new QListWidget(client);
    list->setGeometry(0, 32, size.width(), size.height() - 32);
    QFont bold = list->font();
    bold.setBold(true);
    list->setFont(bold);
    list->addItems(QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    const QRect screen = window->screen()->geometry();
    window->move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    list->setFocus();
    return window;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString text = folder + QStringLiteral("/TEXT");
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    auto* panel = new QFrame(&window);
    panel->setFixedSize(569, 422);
    window.setCentralWidget(panel);
    for (const char* item : {"Exit", "About", "Calls", "Quote", "Paste", "From", "Wizard"})
        window.menuBar()->addAction(QString::fromLatin1(item));
    const auto button = [panel](const char* caption, int x, int y) {
        auto* b = new QPushButton(QString::fromLatin1(caption), panel);
        b->setGeometry(x, y, 105, 25);
        return b;
    };
    QObject::connect(button("&Add Sig File", 16, 32), &QPushButton::clicked, &window, [&] {
        FileWindow(&window, true, QStringLiteral("Select Signature"), {185, 226},
                   QStringLiteral("Point And Click A Sig File"), folder, QStringLiteral("*.sig"));
    });
    QObject::connect(button("&Edit A Message", 120, 8), &QPushButton::clicked, &window, [&] {
        FileWindow(&window, false, QStringLiteral("Re-Edit"), {161, 202},
                   QStringLiteral("Select A Message To Re-Edit"), text, QStringLiteral("*.mes"));
    });
    QObject::connect(button("&Delete A Message", 120, 32), &QPushButton::clicked, &window, [&] {
        FileWindow(&window, false, QStringLiteral("Delete"), {159, 203},
                   QStringLiteral("Select A Message To Delete"), text, QStringLiteral("*.mes"));
    });
    window.show();
    return QApplication::exec();
}
