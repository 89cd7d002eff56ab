#include "platform/design.h"

#include <optional>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QVariant>

#include "platform/fonts.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"

namespace {

const QColor kGrey(0xC0, 0xC0, 0xC0);

std::optional<QFont> FontOf(const QString& spec) {
    const QStringList parts = spec.split(QLatin1Char(','));
    if (parts.size() < 2)
        return std::nullopt;
    const bool bold = parts.size() > 2 && parts.at(2).trimmed() == QLatin1String("bold");
    return DesignFont(parts.at(0).trimmed(), parts.at(1).toDouble(), bold);
}

// A control hidden in its window file may never be shown; its font is made
// and set when it first is, so a start pays nothing for it.
class FontOnFirstShow : public QObject {
public:
    FontOnFirstShow(QWidget* widget, QString spec) : QObject(widget), spec_(std::move(spec)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            if (const auto font = FontOf(spec_))
                static_cast<QWidget*>(watched)->setFont(*font);
            deleteLater();
        }
        return false;
    }

private:
    QString spec_;
};

bool HiddenOnPurpose(const QWidget* widget) {
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
}

// Every font is made before any is set: making one may register a face with
// the toolkit, which empties its cache of loaded fonts, and setting a font
// loads it. Each font is made once and each control's font set once.
void ApplyFonts(const QList<QWidget*>& widgets) {
    QHash<QString, std::optional<QFont>> made;
    std::vector<std::pair<QWidget*, QFont>> fonts;
    for (QWidget* widget : widgets) {
        const QVariant value = widget->property("designFont");
        if (!value.isValid())
            continue;
        const QString spec = value.toString();
        if (HiddenOnPurpose(widget)) {
            new FontOnFirstShow(widget, spec);
            continue;
        }
        auto it = made.find(spec);
        if (it == made.end())
            it = made.insert(spec, FontOf(spec));
        if (*it)
            fonts.emplace_back(widget, **it);
    }
    for (const auto& [widget, font] : fonts)
        widget->setFont(font);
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
    ApplyFonts(widgets);
    for (QWidget* widget : widgets)
        ApplyColours(widget);
}
