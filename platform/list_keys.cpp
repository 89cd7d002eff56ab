/*
 * Makes the first plain movement key in a list with nothing selected go to the top row, by an
 * event filter that takes the press before the view sees it.
 */
#include "platform/list_keys.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>

namespace {
class FirstMoveFilter : public QObject {
public:
    explicit FirstMoveFilter(QAbstractItemView* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !IsFirstMove(static_cast<QKeyEvent*>(event)))
            return QObject::eventFilter(watched, event);
        list_->setCurrentIndex(list_->model()->index(0, 0, list_->rootIndex()));
        // Passed on as well, Down would move from row 0 to row 1.
        return true;
    }

private:
    bool IsFirstMove(const QKeyEvent* key) const {
        // Keypad arrows carry KeypadModifier, so it is ignored; Shift or Ctrl leaves the key to
        // the view.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            break;
        default:
            return false;
        }
        return list_->model() && list_->model()->rowCount(list_->rootIndex()) > 0 &&
               list_->selectionModel() && !list_->selectionModel()->hasSelection();
    }

    QAbstractItemView* list_;
};
} // namespace

void ChooseFirstRowOnFirstMove(QAbstractItemView* list) {
    // The list is the filter's parent and deletes it.
    new FirstMoveFilter(list);
}
