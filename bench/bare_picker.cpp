// The yardstick for the message pickers: a plain Qt Widgets window with a
// menu bar and a button where the main window has "&Edit A Message"; the
// button opens a plain window "Re-Edit" with a heading and a list of the
// folder's TEXT/*.mes files, listed and sorted by QDir and put in a
// QListWidget, as a plain Qt program would.
//   bare_picker FOLDER
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    auto* panel = new QFrame(&window);
    panel->setFixedSize(569, 422);
    window.setCentralWidget(panel);
    auto* edit = new QPushButton(QStringLiteral("Edit A Message"), panel);
    edit->setGeometry(120, 8, 105, 25);
    for (const char* item : {"Exit", "About", "Calls", "Quote", "Paste", "From", "Wizard"})
        window.menuBar()->addAction(QString::fromLatin1(item));
    QObject::connect(edit, &QPushButton::clicked, &window, [&window, folder] {
        auto* picker = new QWidget(&window, Qt::Window);
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->setWindowTitle(QStringLiteral("Re-Edit"));
        picker->setFixedSize(161, 202);
        auto* heading = new QLabel(QStringLiteral("Select A Message To Re-Edit"), picker);
        heading->setGeometry(0, 0, 161, 33);
        heading->setAlignment(Qt::AlignCenter);
        auto* list = new QListWidget(picker);
        list->setGeometry(0, 32, 161, 171);
        QFont bold = list->font();
        bold.setBold(true);
        list->setFont(bold);
        list->addItems(
            QDir(folder + QStringLiteral("/TEXT"))
                .entryList({QStringLiteral("*.mes")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
        const QRect screen = picker->screen()->geometry();
        picker->move(screen.center() - QPoint(80, 101));
        picker->setWindowModality(Qt::ApplicationModal);
        picker->show();
        list->setFocus();
    });
    window.show();
    return QApplication::exec();
}
