#include "controls/sspanel.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>

SSPanel::SSPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, PanelGrey);
    setPalette(pal);
}

void SSPanel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
    // A screen reader is told the caption as the panel's text.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void SSPanel::paintEvent(QPaintEvent* event) {
    if (devicePixelRatioF() == 1.0) {
        QFrame::paintEvent(event);
    } else {
        // The style draws a bevel for the ratio of the panel's screen, with
        // lines of a fraction of a pixel where the panel is drawn at 96 dpi
        // to be enlarged; drawn on a picture of the panel's own pixels it is
        // the bevel of a 96-dpi screen.
        QImage bevel(size(), QImage::Format_ARGB32_Premultiplied);
        bevel.fill(Qt::transparent);
        {
            QPainter onBevel(&bevel);
            drawFrame(&onBevel);
        }
        QPainter(this).drawImage(0, 0, bevel);
    }
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}
