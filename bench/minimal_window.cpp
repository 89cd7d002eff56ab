// The yardstick for start-up: a plain Qt Widgets window with the same kinds and
// number of controls and menu items as the main window, and nothing else.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal Window"));
    auto* panel = new QFrame(&window);
    panel->setFixedSize(569, 422);
    window.setCentralWidget(panel);
    for (int i = 0; i < 10; ++i)
        (new QPushButton(QStringLiteral("Button %1").arg(i), panel))
            ->setGeometry(16 + (i % 6) * 88, i < 6 ? 392 : 8 + (i - 6) * 24, 89, 17);
    for (int i = 0; i < 5; ++i)
        (new QLabel(QStringLiteral("Label %1").arg(i), panel))
            ->setGeometry(200, 8 + i * 18, 150, 17);
    auto* calls = new QComboBox(panel);
    calls->setEditable(true); // as the call box is
    calls->setGeometry(448, 8, 105, 24);
    (new QLineEdit(panel))->setGeometry(344, 64, 209, 25);
    (new QPlainTextEdit(panel))->setGeometry(16, 112, 545, 273);
    (new QListWidget(panel))->hide();
    for (const char* item : {"Exit", "About", "Calls", "Quote", "Paste", "From", "Wizard"})
        window.menuBar()->addAction(QString::fromLatin1(item));
    window.show();
    return QApplication::exec();
}
