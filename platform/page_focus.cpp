#include "platform/page_focus.h"

#include <QWidget>

#include "platform/sspanel.h"

bool IsCovered(const QWidget* control) {
    for (const QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) {
        const QObjectList& siblings = w->parentWidget()->children();
        // Children are kept bottom to top: those after w lie in front of it.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size();
             ++i) {
            // Pages are panels; a button beside another is no page, even where
            // their edges touch.
            const auto* front = qobject_cast<const SSPanel*>(siblings.at(i));
            if (front && !front->isHidden() && front->geometry().intersects(w->geometry()))
                return true;
        }
    }
    return false;
}

namespace {
bool TakesTabFocus(const QWidget* w, const QWidget* window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           !w->focusProxy() && w->isVisibleTo(window) && w->isEnabled() && !IsCovered(w);
}
} // namespace

bool FocusNextUncovered(QWidget* window, bool next) {
    QWidget* start = window->focusWidget() ? window->focusWidget() : window;
    QWidget* w = start;
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (TakesTabFocus(w, window)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w != start);
    return false;
}
