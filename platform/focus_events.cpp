#include "platform/focus_events.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace {
class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QWidget* control, std::function<void()> onLostFocus)
        : QObject(control), onLostFocus_(std::move(onLostFocus)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            onLostFocus_();
        return false;
    }

private:
    std::function<void()> onLostFocus_;
};
} // namespace

void InstallLostFocus(QWidget* control, std::function<void()> onLostFocus) {
    new LostFocusFilter(control, std::move(onLostFocus));
}
