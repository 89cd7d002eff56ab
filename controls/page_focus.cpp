#include "controls/page_focus.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "controls/sspanel.h"

namespace {
// A panel shown in front of w among its siblings, overlapping it.
bool PanelInFront(const QWidget* w) {
    const QObjectList& siblings = w->parentWidget()->children();
    // Children are kept bottom to top: those after w lie in front of it.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
        // Pages are panels; a button beside another is no page, even where
        // their edges touch.
        const auto* front = qobject_cast<const SSPanel*>(siblings.at(i));
        if (front && !front->isHidden() && front->geometry().intersects(w->geometry()))
            return true;
    }
    return false;
}
} // namespace

bool IsCovered(const QWidget* control) {
    for (const QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        if (PanelInFront(w))
            return true;
    return false;
}

namespace {
bool TakesTabFocus(const QWidget* w, const QWidget* window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           !w->focusProxy() && w->isVisibleTo(window) && w->isEnabled() && !IsCovered(w);
}

// The page in front: the most deeply nested panel that is shown and covered
// by nothing.
QWidget* PageInFront(QWidget* window) {
    QWidget* page = nullptr;
    int pageDepth = -1;
    for (SSPanel* panel : window->findChildren<SSPanel*>()) {
        if (!panel->isVisibleTo(window) || IsCovered(panel))
            continue;
        int depth = 0;
        for (const QWidget* w = panel; w != window; w = w->parentWidget())
            ++depth;
        if (depth > pageDepth) {
            page = panel;
            pageDepth = depth;
        }
    }
    return page;
}

// The first control of the page in front in the tab order, or the first of the
// window when that page has none.
QWidget* FirstControl(QWidget* window) {
    QWidget* page = PageInFront(window);
    QWidget* first = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (!TakesTabFocus(w, window))
            continue;
        if (!page || page->isAncestorOf(w))
            return w;
        if (!first)
            first = w;
    }
    return first;
}

class CoveredPagesKeeper : public QObject {
public:
    explicit CoveredPagesKeeper(QWidget* window) : QObject(window), window_(window) {
        for (SSPanel* panel : window->findChildren<SSPanel*>())
            panel->installEventFilter(this);
        Refresh();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Hide comes while a shown page goes, before the toolkit moves the
        // focus off it on its own (and for every page when the window goes,
        // which changes nothing); HideToParent and ShowToParent come with
        // every change, the window shown or not.
        const QEvent::Type type = event->type();
        const bool gone = type == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden();
        if (!refreshing_ && (gone || type == QEvent::HideToParent || type == QEvent::ShowToParent))
            Refresh();
        return false;
    }

private:
    void Refresh() {
        refreshing_ = true;
        QPointer<QWidget> focus = window_->focusWidget();
        const bool moveFocus = focus && (IsCovered(focus) || !focus->isVisibleTo(window_));
        const QList<QWidget*> all = window_->findChildren<QWidget*>();
        for (QWidget* w : all) {
            if (w->property(HiddenByPage).toBool() && !IsCovered(w)) {
                w->setProperty(HiddenByPage, false);
                w->show();
            }
        }
        // The focus goes before its control is hidden, so that it never rests
        // on a control on its way out.
        if (moveFocus)
            if (QWidget* first = FirstControl(window_))
                first->setFocus(Qt::OtherFocusReason);
        // Only what would show: a page that is hidden itself is seen to when
        // it is shown.
        const auto shows = [this](const QWidget* w) {
            const QWidget* parent = w->parentWidget();
            return !w->isHidden() && (parent == window_ || parent->isVisibleTo(window_));
        };
        for (QWidget* w : all) {
            if (!w->isWindow() && shows(w) && PanelInFront(w)) {
                w->setProperty(HiddenByPage, true);
                w->hide();
            }
        }
        refreshing_ = false;
    }

    // Marks a control this keeper hid, to be shown again once uncovered; one
    // hidden by its window's handlers stays as they left it.
    static constexpr const char* HiddenByPage = "hiddenByPage";
    QWidget* window_;
    bool refreshing_ = false;
};

const QButtonGroup* ChoiceOf(const QWidget* w) {
    const auto* option = qobject_cast<const QAbstractButton*>(w);
    const QButtonGroup* group = option ? option->group() : nullptr;
    return group && group->exclusive() ? group : nullptr;
}
} // namespace

bool FocusNextUncovered(QWidget* window, bool next) {
    QWidget* start = window->focusWidget() ? window->focusWidget() : window;
    const QButtonGroup* leaving = ChoiceOf(start);
    QWidget* w = start;
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        // A choice of options is one stop, entered at the option chosen.
        const QButtonGroup* choice = ChoiceOf(w);
        if (choice && choice == leaving)
            continue;
        QWidget* target = w;
        if (QAbstractButton* chosen = choice ? choice->checkedButton() : nullptr;
            chosen && chosen->isVisibleTo(window) && chosen->isEnabled() && !IsCovered(chosen))
            target = chosen;
        if (target == w ? TakesTabFocus(w, window) : true) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w != start);
    return false;
}

void KeepCoveredPagesHidden(QWidget* window) {
    new CoveredPagesKeeper(window);
}
