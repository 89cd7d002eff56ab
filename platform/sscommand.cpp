#include "platform/sscommand.h"

SSCommand::SSCommand(QWidget* parent) : QPushButton(parent) {}

void SSCommand::setForeColor(const QColor& color) {
    foreColor_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, color);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, color.lighter(150));
    setPalette(pal);
}
