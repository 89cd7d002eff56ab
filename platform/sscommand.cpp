#include "platform/sscommand.h"

#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
// The style keeps each face it has drawn under the palette object it was drawn
// with, and every widget has a palette object of its own; so the faces are
// drawn with one object for all buttons of the same colours.
QPalette FacePalette(const QPalette& own) {
    static QPalette shared;
    if (!(shared == own))
        shared = own;
    QPalette face = shared;
    face.setCurrentColorGroup(own.currentColorGroup());
    return face;
}
} // namespace

SSCommand::SSCommand(QWidget* parent) : QPushButton(parent) {}

void SSCommand::setForeColor(const QColor& color) {
    if (color == foreColor_)
        return;
    foreColor_ = color;
    update();
}

// What the style draws for a push button (face, caption, focus frame), with
// the caption's colour taken from the button rather than from its palette.
void SSCommand::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton caption = option;
    option.palette = FacePalette(option.palette);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    caption.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    caption.palette.setColor(QPalette::ButtonText, foreColor_);
    caption.palette.setColor(QPalette::Disabled, QPalette::ButtonText, foreColor_.lighter(150));
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool SSCommand::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && focusPolicy() != Qt::NoFocus &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous())
        setFocus(Qt::ShortcutFocusReason);
    return QPushButton::event(event);
}
