/*
 * Calls a handler when a control gains or loses focus, by way of event filters. Each install call
 * makes a new filter as a child of the control, so Qt deletes it with the control, and a second
 * call adds a handler rather than replacing the first.
 */
#include "platform/focus_events.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace {
// Focus that goes to a menu, a drop-down or another window comes back by
// itself: that is no move from one control to another.
bool MovedBetweenControls(const QEvent* event) {
    // The cast holds only for focus events; both filters test the event type first and rely on &&
    // to stop there.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

class GotFocusFilter : public QObject {
public:
    GotFocusFilter(QWidget* control, std::function<void()> onGotFocus)
        : QObject(control), onGotFocus_(std::move(onGotFocus)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The handler runs before the control itself has handled the event.
        if (event->type() == QEvent::FocusIn && MovedBetweenControls(event))
            onGotFocus_();
        // False lets the event go on to the control.
        return false;
    }

private:
    std::function<void()> onGotFocus_;
};

class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QWidget* control, std::function<void()> onLostFocus)
        : QObject(control), onLostFocus_(std::move(onLostFocus)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && MovedBetweenControls(event))
            onLostFocus_();
        return false;
    }

private:
    std::function<void()> onLostFocus_;
};
} // namespace

void InstallGotFocus(QWidget* control, std::function<void()> onGotFocus) {
    new GotFocusFilter(control, std::move(onGotFocus));
}

void InstallLostFocus(QWidget* control, std::function<void()> onLostFocus) {
    new LostFocusFilter(control, std::move(onLostFocus));
}
