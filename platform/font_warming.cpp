/*
 * Draws letters into throwaway pictures so that the toolkit makes its glyphs early. The fonts and
 * letters go into one shared state, and a chain of zero timers works through it: each step draws
 * one font, moves the index on and sets the next timer, until the fonts run out or the owner is
 * gone.
 */
#include "platform/font_warming.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {
// The letters drawn at once: a picture of that many of the widest is small.
constexpr int LettersAStep = 16;

// The format of the windows' own drawing: the screen's, opaque.
QImage::Format DrawingFormat() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() == 32 ? QImage::Format_ARGB32_Premultiplied
                                           : QImage::Format_RGB32;
}

void DrawLetters(const QFont& font, const QString& letters) {
    const QFontMetrics metrics(font);
    // A picture of zero width or height would be null and could not be painted on, hence the
    // minimum of 1.
    QImage picture(qMax(1, metrics.maxWidth() * LettersAStep), qMax(1, metrics.height()),
                   DrawingFormat());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Each run is drawn over the last at the same place. The 95 printable ASCII letters take six
    // runs, the last of 15.
    for (qsizetype at = 0; at < letters.size(); at += LettersAStep)
        painter.drawText(0, metrics.ascent(), letters.mid(at, LettersAStep));
}

struct Warming {
    QList<QFont> fonts;
    QString letters;
    qsizetype next = 0;
};

void WarmNext(QPointer<QObject> owner, std::shared_ptr<Warming> warming) {
    if (!owner || warming->next >= warming->fonts.size())
        return;
    DrawLetters(warming->fonts.at(warming->next++), warming->letters);
    // With the owner as context, Qt drops the pending call if the owner is destroyed first.
    QTimer::singleShot(0, owner, [owner, warming] { WarmNext(owner, warming); });
}
} // namespace

void WarmFontsWhenIdle(QObject* owner, const QList<QFont>& fonts, const QString& letters) {
    auto warming = std::make_shared<Warming>(Warming{fonts, letters});
    QPointer<QObject> guard(owner);
    QTimer::singleShot(0, owner, [guard, warming] { WarmNext(guard, warming); });
}

QList<QFont> FontsOfControls(const QWidget* window) {
    // The window's own font goes in first, as findChildren does not return the window itself.
    QList<QFont> fonts{window->font()};
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (!fonts.contains(control->font()))
            fonts << control->font();
    return fonts;
}

QString PrintableAscii() {
    QString letters;
    for (char16_t letter = u' '; letter <= u'~'; ++letter)
        letters += QChar(letter);
    return letters;
}
