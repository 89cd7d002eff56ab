/*
 * Joins radio buttons into one exclusive group and moves the choice by arrow key in list order,
 * not by position on screen. The key filter belongs to the group and the group to the owner, so
 * they are deleted together.
 */
#include "controls/option_choice.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>

namespace {
class ArrowsRoundChoice : public QObject {
public:
    ArrowsRoundChoice(QButtonGroup* group, QList<QRadioButton*> options)
        : QObject(group), options_(std::move(options)) {
        for (QRadioButton* option : options_)
            option->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        int step = 0;
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
            step = 1;
        else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
            step = -1;
        if (step == 0)
            return false;
        const auto n = options_.size();
        auto i = options_.indexOf(static_cast<QRadioButton*>(watched));
        // At most n - 1 steps, so the starting option is never clicked again. Adding n keeps the
        // index from going negative: with three options, Up from 0 gives (0 - 1 + 3) % 3 = 2.
        for (qsizetype tried = 1; tried < n; ++tried) {
            i = (i + step + n) % n;
            QRadioButton* next = options_.at(i);
            if (!next->isHidden() && next->isEnabled()) {
                next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                next->click();
                break;
            }
        }
        // The arrow is used up even when no other option can be reached, so the button's own arrow
        // handling never runs.
        return true;
    }

private:
    QList<QRadioButton*> options_;
};
} // namespace

QButtonGroup* MakeOneChoice(QWidget* owner, const QList<QRadioButton*>& options) {
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* option : options)
        group->addButton(option);
    new ArrowsRoundChoice(group, options);
    return group;
}
