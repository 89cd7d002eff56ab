#include "windows/about.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>

#include "controls/accessibility.h"
#include "controls/design.h"
#include "controls/key_preview.h"
#include "platform/window_setup.h"
#include "rules/key_codes.h"
#include "rules/program_version.h"
#include "ui_ABOUT.h"

namespace {
// The client area below the menu bar, in pixels at 96 dpi (3810 x 3330 twips).
constexpr int ClientWidth = 254;
constexpr int ClientHeight = 222;

const QColor Teal(0x00, 0x80, 0x80);
const QColor Cyan(0x00, 0xFF, 0xFF);

QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}
} // namespace

AboutSurface::AboutSurface(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Teal);
    pal.setColor(QPalette::WindowText, Cyan);
    setPalette(pal);
    // The rows are the window's whole content: the focus rests on them so
    // that a screen reader reads them as the window opens, and the keyboard
    // has a place to be.
    setFocusPolicy(Qt::StrongFocus);
    SetPaintedText(this, SpokenText());
}

QString AboutSurface::SpokenText() {
    // The rules of equals signs only underline; blank rows say nothing.
    QStringList lines;
    for (const QString& row : Rows()) {
        const QString line = row.trimmed();
        if (!line.isEmpty() && line != QString(line.size(), QLatin1Char('=')))
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

const QStringList& AboutSurface::Rows() {
    static const QStringList rows{
        Blanks(19) + QString::fromLatin1(VersionText),
        Blanks(19) + QString(qsizetype(qstrlen(VersionText)), QLatin1Char('=')),
        QString(),
        Blanks(12),
        Blanks(1),
        Blanks(15) + QStringLiteral("========"),
        Blanks(1) + QStringLiteral("I make no claims as to the suitability of"),
        Blanks(1) + QStringLiteral("this software for any particular purpose."),
        Blanks(1) + QStringLiteral("I accept no responsibility for any damage"),
        Blanks(1) + QStringLiteral("it may cause to any hardware or software in"),
        Blanks(1) + QStringLiteral("any part of the world."),
    };
    return rows;
}

void AboutSurface::paintEvent(QPaintEvent*) {
    // Row after row from the top left corner, one line of the font each, as
    // text printed onto a window goes.
    QPainter painter(this);
    painter.setPen(Cyan);
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const QString& row : Rows()) {
        painter.drawText(0, baseline, row);
        baseline += metrics.lineSpacing();
    }
    markDrawn_ = ShowsFocusMark();
    if (markDrawn_)
        DrawFocusMark(painter, rect());
}

bool AboutSurface::ShowsFocusMark() const {
    // The rows are all the window holds, and the window closes as soon as it
    // loses the focus: while it shows, they have the focus, or are to have it
    // as the window is made active, a moment after its first frame. That frame
    // shows the mark already, so the focus coming draws nothing again.
    return hasFocus() ||
           (window()->focusWidget() == this && !window()->isActiveWindow() && !focusedOnce_);
}

void AboutSurface::focusInEvent(QFocusEvent* event) {
    focusedOnce_ = true;
    if (!markDrawn_)
        QWidget::focusInEvent(event);
}

void AboutSurface::DrawFocusMark(QPainter& painter, const QRect& area) {
    // A dotted frame round the rows, in their colour.
    QPen dots(Cyan, 0);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

About::About(FontRegistry& fonts, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::about>()) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ApplyDesign(this, fonts);
    setWindowIcon(ProgramIcon());
    ui_->Surface->setFixedSize(ClientWidth, ClientHeight);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    setFixedSize(size());
    connect(ui_->exitmnu, &QAction::triggered, this, &About::exitmnu_Click);
    InstallKeyPreview(this, [this](int keyAscii) { Form_KeyPress(keyAscii); });
    Form_Load();
}

About::~About() = default;

void About::Form_Load() {
    CentreOnScreen(this);
    ui_->Surface->setFocus();
}

void About::Form_KeyPress(int keyAscii) {
    if (keyAscii == Ascii(KeyCode::KeyEsc))
        close();
}

void About::exitmnu_Click() {
    close();
}

void About::Form_Deactivate() {
    close();
}

void About::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        Form_Deactivate();
}
