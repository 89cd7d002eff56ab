// The yardsticks for the supporting windows: a plain Qt Widgets window with a
// menu bar of the same access keys as the main window's, whose items open the
// same kind and number of controls a plain Qt program would build for them,
// each control given its font as a window designer writes it:
//  - "A&bout": a frameless window "About BRAMTOve" with a menu bar and a
//    surface that paints eleven rows of text on teal;
//  - "Add/Remove &Call": "Enter New Calls" with a menu bar, three labels, a
//    line box, two buttons and a list of the folder's bramtove.dat, sorted;
//  - "Script Wi&zard": "Script Wizard" with its five stacked pages, the four
//    covered ones hidden, the first with its picture (wizard.bmp).
//   bare_windows FOLDER PICTURE
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace {
QFont Sized(double points, bool bold = false) {
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

template <typename Control>
Control* Add(QWidget* parent, const QString& text, const QRect& place, double points,
             bool bold = false) {
    auto* control = new Control(text, parent);
    control->setGeometry(place);
    control->setFont(Sized(points, bold));
    return control;
}

void Centre(QWidget* window) {
    window->move(window->screen()->geometry().center() - window->rect().center());
}

class Rows : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x00, 0x80, 0x80));
        painter.setPen(QColor(0x00, 0xFF, 0xFF));
        const QFontMetrics metrics(font());
        int baseline = metrics.ascent();
        for (int row = 0; row < 11; ++row) {
            painter.drawText(0, baseline,
                             QStringLiteral(" I make no claims as to the suitability of"));
            baseline += metrics.lineSpacing();
        }
    }
};

void OpenAbout(QWidget* owner) {
    auto* about = new QMainWindow(owner, Qt::Window | Qt::FramelessWindowHint);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowTitle(QStringLiteral("About BRAMTOve"));
    about->menuBar()->addAction(QStringLiteral("E&xit"), about, &QWidget::close);
    auto* rows = new Rows(about);
    rows->setFont(Sized(8.25, true));
    rows->setFixedSize(254, 222);
    rows->setFocusPolicy(Qt::StrongFocus);
    about->setCentralWidget(rows);
    about->setFixedSize(254, 222 + about->menuBar()->sizeHint().height());
    Centre(about);
    about->show();
    rows->setFocus();
}

void OpenCalls(QWidget* owner, const QString& folder) {
    auto* calls = new QMainWindow(owner, Qt::Window);
    calls->setAttribute(Qt::WA_DeleteOnClose);
    calls->setWindowTitle(QStringLiteral("Enter New Calls"));
    calls->menuBar()->addAction(QStringLiteral("E&xit"), calls, &QWidget::close);
    auto* panel = new QFrame(calls);
    panel->setFixedSize(202, 388);
    calls->setCentralWidget(panel);
    Add<QLabel>(panel, QStringLiteral("Current Calls Listed"), {48, 120, 105, 33}, 9.75);
    Add<QLabel>(panel, QStringLiteral("Enter New Call Here"), {16, 8, 169, 17}, 9.75);
    Add<QLabel>(panel,
                QStringLiteral("Click On A Call In The List And Click REMOVE To Remove That Call."),
                {8, 360, 185, 25}, 8.25)
        ->setWordWrap(true);
    auto* list = new QListWidget(panel);
    list->setGeometry(48, 152, 105, 202);
    list->setFont(Sized(12));
    auto* entry = Add<QLineEdit>(panel, QString(), {16, 24, 169, 33}, 12);
    Add<QPushButton>(panel, QStringLiteral("&Save Call"), {16, 64, 169, 25}, 8.25, true);
    Add<QPushButton>(panel, QStringLiteral("&Remove Call"), {16, 88, 169, 25}, 8.25, true);
    QFile file(folder + QStringLiteral("/bramtove.dat"));
    QStringList names;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                names << QString::fromLatin1(line.trimmed());
    names.sort();
    list->addItems(names);
    calls->setFixedSize(202, 388 + calls->menuBar()->sizeHint().height());
    Centre(calls);
    calls->show();
    entry->setFocus();
}

// A page of the wizard: a panel, labels, buttons and line boxes.
QFrame* Page(QWidget* parent, int labels, int buttons, int boxes) {
    auto* page = new QFrame(parent);
    page->setGeometry(0, 0, 321, 289);
    page->setFrameShape(QFrame::Panel);
    for (int i = 0; i < labels; ++i)
        Add<QLabel>(page, QStringLiteral("Enter The Title Of The Script"),
                    {16, 8 + 24 * i, 289, 21}, 9.75);
    for (int i = 0; i < buttons; ++i)
        Add<QPushButton>(page, QStringLiteral("Button %1").arg(i),
                         {200 + 60 * (i % 2), 100 + 25 * (i / 2), 57, 25}, 8.25);
    for (int i = 0; i < boxes; ++i)
        Add<QLineEdit>(page, QString(), {16, 80 + 40 * i, 169, 33}, 12);
    return page;
}

void OpenWizard(QWidget* owner, const QString& picture) {
    auto* wizard = new QWidget(owner, Qt::Window);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->setWindowTitle(QStringLiteral("Script Wizard"));
    wizard->setFixedSize(321, 290);
    QFrame* first = Page(wizard, 4, 10, 0);
    auto* image = new QLabel(first);
    image->setGeometry(16, 32, 174, 186);
    image->setPixmap(QPixmap(picture));
    // The covered pages, one inside another as the window lays them.
    QWidget* inside = first;
    for (const auto& [labels, buttons, boxes] :
         {std::tuple{1, 2, 1}, {1, 2, 1}, {2, 4, 1}, {3, 10, 1}}) {
        inside = Page(inside, labels, buttons, boxes);
        inside->hide();
    }
    Centre(wizard);
    wizard->show();
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString picture = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    auto* panel = new QFrame(&window);
    panel->setFixedSize(569, 422);
    window.setCentralWidget(panel);
    QMenuBar* bar = window.menuBar();
    bar->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    bar->addAction(QStringLiteral("A&bout"), &window, [&window] { OpenAbout(&window); });
    bar->addAction(QStringLiteral("Add/Remove &Call"), &window,
                   [&window, folder] { OpenCalls(&window, folder); });
    bar->addAction(QStringLiteral("Script Wi&zard"), &window,
                   [&window, picture] { OpenWizard(&window, picture); });
    window.show();
    return QApplication::exec();
}
