/*
 * Paints push button faces into pictures without a scale ratio and keeps them for reuse.
 * DrawButtonFace builds a key from what affects the look, calls Face only when no picture is
 * stored under it, and copies the picture to the button's place. StyleFaceIsOff is the separate
 * test by which a caller decides whether to draw this way instead of through the style.
 */
#include "controls/button_face.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionButton>

namespace {
// The colours of the face, from the button's palette.
QColor FaceColour(const QPalette& palette) {
    QColor colour = palette.button().color();
    const int grey = qGray(colour.rgb());
    // Dark colours are lifted more than light ones: a grey of 60 gives (180 - 60) / 6 = 20, so 120
    // %, while anything from 169 up gets the least step, 101 %.
    colour = colour.lighter(100 + qMax(1, (180 - grey) / 6));
    colour.setHsv(colour.hue(), static_cast<int>(colour.saturation() * 0.75), colour.value());
    return colour;
}

QColor RimColour(const QPalette& palette) {
    // A textured window has no single colour to darken, so its rim is translucent black.
    if (palette.window().style() == Qt::TexturePattern)
        return QColor(0, 0, 0, 160);
    return palette.window().color().darker(140);
}

QColor ChosenRimColour(const QPalette& palette) {
    QColor colour = palette.color(QPalette::Highlight).darker(125);
    if (colour.value() > 160)
        colour.setHsl(colour.hue(), colour.saturation(), 160);
    return colour;
}

// Each of red, green and blue `share` percent of a's and the rest of b's.
QColor Blend(const QColor& a, const QColor& b, int share) {
    QColor mixed = a;
    // Each share is cut to a whole number on its own, so a result can fall one short: 255 with 255
    // at 90 gives 229 + 25 = 254. Alpha stays that of a.
    mixed.setRed(a.red() * share / 100 + b.red() * (100 - share) / 100);
    mixed.setGreen(a.green() * share / 100 + b.green() * (100 - share) / 100);
    mixed.setBlue(a.blue() * share / 100 + b.blue() * (100 - share) / 100);
    return mixed;
}

// The face in a picture of its own size, on a clear ground.
QImage Face(const QStyleOptionButton& option) {
    const QSize size = option.rect.size();
    QImage face(size, QImage::Format_ARGB32_Premultiplied);
    face.fill(0);
    const QPalette& palette = option.palette;
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const bool chosen = (option.features & QStyleOptionButton::DefaultButton) && enabled;
    const bool keyFocus = (option.state & QStyle::State_HasFocus) &&
                          (option.state & QStyle::State_KeyboardFocusChange);
    QColor fill = FaceColour(palette);
    QColor rim = RimColour(palette);
    if (keyFocus || chosen)
        rim = ChosenRimColour(palette);
    if (chosen)
        fill = Blend(fill, ChosenRimColour(palette).lighter(130), 90);

    const QRect whole(QPoint(0, 0), size);
    // With the half-pixel shift below, the one-pixel lines run through pixel centres and stay
    // sharp. For 20 x 10 the outline is 19 x 9 from (0, 1), which lands on 0.5 to 19.5 across and
    // 0.5 to 9.5 down: the outermost pixels exactly.
    const QRect outline = whole.adjusted(0, 1, -1, 0);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(0.5, -0.5);
    // Lighter at the top, to the top of the bottom row.
    const QColor base =
        enabled && (option.state & QStyle::State_MouseOver) ? fill : fill.darker(104);
    QLinearGradient shade(whole.center().x(), whole.top(), whole.center().x(), whole.bottom());
    shade.setColorAt(0, base.lighter(124));
    shade.setColorAt(1, base.lighter(102));
    p.setPen(Qt::transparent);
    // A pressed or switched-on button is flat and ignores the gradient, and with it the mouse-over
    // shade.
    p.setBrush(down ? QBrush(fill.darker(110)) : QBrush(shade));
    p.drawRoundedRect(outline, 2.0, 2.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(enabled ? QPen(rim) : QPen(rim.lighter(115)));
    p.drawRoundedRect(outline, 2.0, 2.0);
    p.setPen(QColor(255, 255, 255, 30));
    p.drawRoundedRect(outline.adjusted(1, 1, -1, -1), 2.0, 2.0);
    return face;
}
} // namespace

void DrawButtonFace(QPainter& painter, const QStyleOptionButton& option) {
    // An empty size would give a null picture, on which nothing can be painted.
    if (option.rect.isEmpty())
        return;
    // Each face is drawn once, as the style keeps its faces: a window has
    // many buttons of the same size, and each is drawn again on every press.
    const QStyle::State drawn = QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_On |
                                QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange |
                                QStyle::State_MouseOver;
    const QPalette& palette = option.palette;
    // Whatever Face reads from the option must be part of this key, or a button would get a
    // picture made for another look. The position is left out, so equal buttons share one.
    const QString key = QStringLiteral("%1x%2 %3 %4 %5 %6 %7 %8")
                            .arg(option.rect.width())
                            .arg(option.rect.height())
                            .arg(uint(option.state & drawn), 0, 16)
                            .arg(uint(option.features & QStyleOptionButton::DefaultButton))
                            .arg(palette.button().color().rgba(), 0, 16)
                            .arg(palette.window().color().rgba(), 0, 16)
                            .arg(palette.color(QPalette::Highlight).rgba(), 0, 16)
                            .arg(palette.window().style() == Qt::TexturePattern);
    static QHash<QString, QImage> faces;
    auto it = faces.constFind(key);
    if (it == faces.constEnd()) {
        // Keeps memory bounded as sizes and colours change; faces still in use are simply drawn
        // again.
        if (faces.size() >= 256)
            faces.clear();
        it = faces.insert(key, Face(option));
    }
    painter.drawImage(option.rect.topLeft(), *it);
}

bool StyleFaceIsOff(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    // The engine's device is where the pixels land, which for redirected painting differs from the
    // painter's own device, the widget.
    const QPaintDevice* target = engine ? engine->paintDevice() : painter.device();
    return target && target->devicePixelRatio() != qApp->devicePixelRatio();
}
