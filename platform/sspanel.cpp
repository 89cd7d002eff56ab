/*
 * Draws a raised panel with its caption centred inside the frame; setting a caption stores it and
 * schedules a repaint.
 */
#include "platform/sspanel.h"

#include <QAccessible>
#include <QPainter>

SSPanel::SSPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    // Without this a child widget does not fill itself with its Window colour.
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
    // The frame is painted first so the caption lies on top.
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}
