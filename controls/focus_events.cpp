/*
 * Turns Qt events on a control into plain callbacks through event filters. A filter is a child of
 * its control and is deleted with it. The filters return false, so the control still handles the
 * event once the callback has run. Focus callbacks last as long as the control; the first-input
 * one removes itself after a single run.
 */
#include "controls/focus_events.h"

#include <utility>

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace {
// Focus that goes to a menu, a drop-down or another window comes back by
// itself: that is no move from one control to another.
bool MovedBetweenControls(const QEvent* event) {
    // The cast holds only for focus events, so the caller has to check the event type first.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

class FocusFilter : public QObject {
public:
    FocusFilter(QWidget* control, QEvent::Type type, std::function<void()> handler)
        : QObject(control), type_(type), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_ && MovedBetweenControls(event))
            handler_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

class InputFilter : public QObject {
public:
    InputFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), handler_(std::move(handler)) {
        control->installEventFilter(this);
        // Only widgets already inside the control get the filter; one added later does not.
        for (QWidget* inner : control->findChildren<QWidget*>())
            inner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        // Qt sends this before it tries shortcuts, so the handler also runs ahead of a shortcut's
        // action.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
            // The flag is set before the call, so input arriving while the handler runs cannot
            // start it again, nor can input that comes before deleteLater takes effect.
            if (!std::exchange(done_, true)) {
                handler_();
                deleteLater();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> handler_;
    bool done_ = false;
};
} // namespace

void InstallBeforeInput(QWidget* control, std::function<void()> beforeInput) {
    new InputFilter(control, std::move(beforeInput));
}

void InstallGotFocus(QWidget* control, std::function<void()> onGotFocus) {
    new FocusFilter(control, QEvent::FocusIn, std::move(onGotFocus));
}

void InstallLostFocus(QWidget* control, std::function<void()> onLostFocus) {
    new FocusFilter(control, QEvent::FocusOut, std::move(onLostFocus));
}
