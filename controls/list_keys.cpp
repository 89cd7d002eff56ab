/*
 * Gives an item view two independent helpers, both owned by the view: a delegate that changes only
 * how the current row is painted, and a key filter that acts only while no row is selected. Once
 * there is a selection, the filter lets every key through to the view's own navigation.
 */
#include "controls/list_keys.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
// The current row framed by a dotted line while the list has the focus,
// whether the focus came by a key or not: the mark shows where Enter picks.
class FocusMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        const bool focus = option.state & QStyle::State_HasFocus;
        // Without the focus state the style draws no mark of its own beneath the dotted frame.
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (!focus)
            return;
        const bool selected = option.state & QStyle::State_Selected;
        QPen pen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        pen.setCosmetic(true);
        pen.setDashPattern({1.0, 1.0});
        painter->save();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the rectangle's size, so a 100 by 20 row
        // is drawn as 99 by 19 to stay inside its own area.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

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
        // The key stops here; passed on, Down would move from the row just chosen to the second.
        return true;
    }

private:
    bool IsFirstMove(const QKeyEvent* key) const {
        // Arrow keys may carry the keypad flag, so it is ignored; chords with Shift or Ctrl stay
        // with the view.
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
    new FirstMoveFilter(list);
}

void ShowFocusMark(QAbstractItemView* list) {
    // The view does not take ownership of a delegate, so the parent given here is what frees it.
    list->setItemDelegate(new FocusMarkDelegate(list));
}
