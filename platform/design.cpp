#include "platform/design.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QVariant>

#include "platform/fonts.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"

namespace {

const QColor kGrey(0xC0, 0xC0, 0xC0);

void ApplyFont(QWidget* widget) {
    const QVariant value = widget->property("designFont");
    if (!value.isValid())
        return;
    const QStringList parts = value.toString().split(QLatin1Char(','));
    if (parts.size() < 2)
        return;
    const bool bold = parts.size() > 2 && parts.at(2).trimmed() == QLatin1String("bold");
    widget->setFont(DesignFont(parts.at(0).trimmed(), parts.at(1).toDouble(), bold));
}

void ApplyColours(QWidget* widget) {
    const bool grey = qobject_cast<QLabel*>(widget) || qobject_cast<QRadioButton*>(widget) ||
                      qobject_cast<SSPanel*>(widget);
    QPalette pal = widget->palette();
    if (widget->property("systemColours").toBool()) {
        pal.setColor(QPalette::Window, pal.color(QPalette::Base));
        pal.setColor(QPalette::WindowText, pal.color(QPalette::Text));
        widget->setAutoFillBackground(true);
    } else if (grey) {
        pal.setColor(QPalette::Window, kGrey);
    }
    const QVariant fore = widget->property("foreColor");
    if (auto* command = qobject_cast<SSCommand*>(widget)) {
        widget->setPalette(pal);
        if (fore.isValid())
            command->setForeColor(fore.value<QColor>());
        return;
    }
    if (fore.isValid()) {
        pal.setColor(QPalette::WindowText, fore.value<QColor>());
        pal.setColor(QPalette::ButtonText, fore.value<QColor>());
    }
    widget->setPalette(pal);
}

} // namespace

void ApplyDesign(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        ApplyFont(widget);
        ApplyColours(widget);
    }
}
