/*
 * Colours a button's caption and gives the button focus on its shortcut.
 */
#include "platform/sscommand.h"

#include <QShortcutEvent>

SSCommand::SSCommand(QWidget* parent) : QPushButton(parent) {}

void SSCommand::setForeColor(const QColor& color) {
    foreColor_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, color);
    // Set second, because the call above colours every group, Disabled included.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, color.lighter(150));
    setPalette(pal);
}

bool SSCommand::event(QEvent* event) {
    // Focus moves before the base class acts on the shortcut.
    if (event->type() == QEvent::Shortcut && focusPolicy() != Qt::NoFocus &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous())
        setFocus(Qt::ShortcutFocusReason);
    return QPushButton::event(event);
}
