/*
 * Describes panels, controls that paint their own text and plain-widget windows to the toolkit's
 * accessibility layer. A factory, installed once, picks an interface by class name and by the
 * widget's state. The interfaces keep no copy of the text: each query reads the caption, property
 * or title afresh.
 */
#include "controls/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "controls/sspanel.h"

namespace {

constexpr const char* PaintedText = "paintedText";

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(SSPanel* panel) : QAccessibleWidget(panel) {}
    QAccessible::Role role() const override {
        return Panel()->caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !Panel()->caption().isEmpty())
            return Panel()->caption();
        return QAccessibleWidget::text(t);
    }

private:
    // The cast holds because the constructor takes only an SSPanel.
    SSPanel* Panel() const { return static_cast<SSPanel*>(widget()); }
};

class PaintedTextAccessible : public QAccessibleWidget {
public:
    explicit PaintedTextAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->property(PaintedText).toString();
        return QAccessibleWidget::text(t);
    }
};

// A window built on a plain widget: the toolkit takes it for a nameless
// client area.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QAccessible::Role role() const override {
        return widget()->isModal() ? QAccessible::Dialog : QAccessible::Window;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// The toolkit asks with the object's class name, then with its base classes' names until a factory
// answers, so null here passes the object on.
QAccessibleInterface* ProgramKinds(const QString& key, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (key == QLatin1String("SSPanel"))
        return new PanelAccessible(static_cast<SSPanel*>(widget));
    if (key != QLatin1String("QWidget"))
        return nullptr;
    // Tested before the window case, so a window marked by SetPaintedText is static text too; an
    // empty text still counts as a mark.
    if (widget->property(PaintedText).isValid())
        return new PaintedTextAccessible(widget);
    if (widget->isWindow())
        return new WindowAccessible(widget);
    return nullptr;
}

} // namespace

void InstallAccessibleKinds() {
    static const bool installed = [] {
        QAccessible::installFactory(ProgramKinds);
        return true;
    }();
    (void)installed;
}

void SetPaintedText(QWidget* control, const QString& text) {
    // Stored before the event goes out, since a listener may ask for the name at once and gets it
    // from this property.
    control->setProperty(PaintedText, text);
    QAccessibleEvent changed(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}
