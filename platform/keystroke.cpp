/*
 * Queues a press and then a release for the target; the event queue owns both events and deletes
 * them after delivery.
 */
#include "platform/keystroke.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void PostKeystroke(QWidget* target, Qt::Key key, const QString& text,
                   Qt::KeyboardModifiers modifiers) {
    // No control may have the focus, and the key is then dropped.
    if (!target)
        return;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

void PostKeystrokeToFocus(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    PostKeystroke(QApplication::focusWidget(), key, text, modifiers);
}
