#include "controls/window_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "controls/sscommand.h"

namespace {

bool InDialog(const QWidget* widget) {
    // The toolkit's own dialogs (message boxes, the file dialog) keep their keys.
    return qobject_cast<const QDialog*>(widget->window()) != nullptr;
}

bool IsEnter(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

bool TypesText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget);
}

bool IsAltChord(const QKeyEvent* key) {
    return (key->modifiers() & Qt::AltModifier) && !key->text().isEmpty() &&
           key->text().at(0).isPrint();
}

// The menu bar item whose access key is `text`, when it is a command of its own.
QAction* CommandWithLetter(const QMenuBar* bar, const QString& text) {
    if (text.size() != 1 || !text.at(0).isLetterOrNumber())
        return nullptr;
    const QKeySequence wanted = QKeySequence::mnemonic(QStringLiteral("&") + text);
    for (QAction* action : bar->actions())
        if (action->isVisible() && action->isEnabled() && !action->menu() &&
            QKeySequence::mnemonic(action->text()) == wanted)
            return action;
    return nullptr;
}

class WindowKeys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (InDialog(widget))
            return false;
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            return MenuBarKey(bar, key);
        if (auto* button = qobject_cast<QPushButton*>(widget); button && IsEnter(key)) {
            if (!key->isAutoRepeat() && button->isEnabled())
                ClickAtOnce(button);
            return true;
        }
        return IsAltChord(key) && TypesText(widget);
    }

private:
    // The menu bar has the focus only after Alt alone; a letter then runs an item
    // with no drop-down as Alt with the letter does, once the bar is left.
    static bool MenuBarKey(QMenuBar* bar, const QKeyEvent* key) {
        if ((key->modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier)
            return false;
        QAction* action = CommandWithLetter(bar, key->text());
        if (!action)
            return false;
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &leave);
        action->trigger();
        return true;
    }
};

} // namespace

void InstallWindowKeys() {
    static WindowKeys* keys = [] {
        auto* filter = new WindowKeys;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(keys);
}
