#include "controls/sorted_combo.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include "platform/eight_bit.h"
#include "rules/call_sign_order.h"

namespace {
// The case-folded text the list is ordered by, kept beside each item.
constexpr int SortKeyRole = Qt::UserRole + 0x5B7;

bool LessIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

const QString KeeperName = QStringLiteral("sortedComboKeeper");

// Keeps the list in order, and the edit field as it was, across every insertion.
class SortedComboKeeper : public QObject {
public:
    SortedComboKeeper(QComboBox* box, QStandardItemModel* model)
        : QObject(box), box_(box), model_(model) {
        setObjectName(KeeperName);
        model_->setSortRole(SortKeyRole);
        connect(model_, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { Remember(); });
        connect(model_, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) {
                    if (!parent.isValid())
                        Inserted(first, last);
                });
    }

    // Items inserted while `insert` runs come in order among themselves.
    template <typename F> void InsertSorted(F&& insert) {
        batchSorted_ = true;
        insert();
        batchSorted_ = false;
    }

private:
    void Remember() {
        textBefore_ = box_->currentText();
        indexBefore_ = box_->currentIndex();
    }

    QString Text(int row) const { return model_->item(row, box_->modelColumn())->text(); }

    void Inserted(int first, int last) {
        // The list is sorted only when an item is out of place. Of a batch that
        // came sorted only its ends are compared with their neighbours.
        const auto outOfOrder = [this](int row) {
            return LessIgnoringCase(Text(row + 1), Text(row));
        };
        const int rows = model_->rowCount();
        bool inOrder = true;
        if (batchSorted_) {
            inOrder =
                !(first > 0 && outOfOrder(first - 1)) && !(last + 1 < rows && outOfOrder(last));
        } else {
            for (int row = std::max(first - 1, 0); row < std::min(last + 1, rows - 1) && inOrder;
                 ++row)
                inOrder = !outOfOrder(row);
        }
        if (!inOrder)
            SortAll();
        // Qt selects the first item added to an empty list; the typed text stays.
        if (indexBefore_ < 0 && box_->currentIndex() >= 0) {
            box_->setCurrentIndex(-1);
            box_->setEditText(textBefore_);
        }
    }

    void SortAll() {
        {
            // The key is for sorting only; no view needs to hear of it.
            const QSignalBlocker quiet(model_);
            for (int row = 0; row < model_->rowCount(); ++row) {
                QStandardItem* item = model_->item(row, box_->modelColumn());
                item->setData(item->text().toCaseFolded(), SortKeyRole);
            }
        }
        model_->sort(box_->modelColumn());
    }

    QComboBox* box_;
    QStandardItemModel* model_;
    QString textBefore_;
    int indexBefore_ = -1;
    bool batchSorted_ = false;
};
// The drop-down takes its choice from Enter as the key arrives; the same key
// handed to the list again once the drop-down has closed (as an accessibility
// bridge does with every key it has let its listeners see first) would make
// the choice a second time.
class ClosedListKeys : public QObject {
public:
    explicit ClosedListKeys(QAbstractItemView* view) : QObject(view), view_(view) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return !view_->isVisible();
        default:
            return false;
        }
    }

private:
    QAbstractItemView* view_;
};
} // namespace

void MakeSortedComboBox(QComboBox* box) {
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    if (!model)
        return;
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setDuplicatesEnabled(true);
    if (box->isEditable()) {
        box->setCompleter(nullptr);
        // Qt picks the item that equals the typed text when the edit field is
        // left; typing is not a choice from the list, so that never happens.
        QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    }
    new SortedComboKeeper(box, model);
    new ClosedListKeys(box->view());
}

void AddSortedItems(QComboBox* box, std::vector<std::string> items) {
    SortCallSigns(items);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        texts.append(FromEightBit(item));
    auto* keeper = static_cast<SortedComboKeeper*>(
        box->findChild<QObject*>(KeeperName, Qt::FindDirectChildrenOnly));
    if (!keeper) {
        box->addItems(texts);
        return;
    }
    if (box->count() == 0 && !texts.isEmpty()) {
        // Items that fill an empty box would make Qt show the first of them in
        // the edit field, which the keeper then empties again: the box drawn
        // twice for nothing. Rows that come sorted into an empty box change
        // nothing it shows, so neither the box nor the keeper hears of them;
        // its drop-down list starts afresh from the model.
        {
            const QSignalBlocker quiet(box->model());
            box->insertItems(0, texts);
        }
        box->view()->reset();
        return;
    }
    keeper->InsertSorted([&] { box->insertItems(box->count(), texts); });
}

void AddSortedItem(QComboBox* box, const QString& text) {
    const std::string bytes = ToEightBit(text);
    int low = 0;
    int high = box->count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (CallSignLess(bytes, ToEightBit(box->itemText(mid))))
            high = mid;
        else
            low = mid + 1;
    }
    box->insertItem(low, text);
}

void AddSortedItem(QListWidget* box, const QString& text) {
    // The list is in order already, so the place is found by halving.
    int low = 0;
    int high = box->count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (LessIgnoringCase(text, box->item(mid)->text()))
            high = mid;
        else
            low = mid + 1;
    }
    box->insertItem(low, text);
}

void AddSortedItems(QListWidget* box, QStringList items) {
    if (box->count() == 0) {
        std::stable_sort(items.begin(), items.end(), LessIgnoringCase);
        box->addItems(items);
        return;
    }
    for (const QString& item : items)
        AddSortedItem(box, item);
}
