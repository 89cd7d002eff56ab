#include "platform/sorted_combo.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {
// The case-folded text the list is ordered by, kept beside each item.
constexpr int SortKeyRole = Qt::UserRole + 0x5B7;

bool LessIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Keeps the list in order, and the edit field as it was, across every insertion.
class SortedComboKeeper : public QObject {
public:
    SortedComboKeeper(QComboBox* box, QStandardItemModel* model)
        : QObject(box), box_(box), model_(model) {
        model_->setSortRole(SortKeyRole);
        connect(model_, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { Remember(); });
        connect(model_, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) {
                    if (!parent.isValid())
                        Inserted(first, last);
                });
    }

private:
    void Remember() {
        textBefore_ = box_->currentText();
        indexBefore_ = box_->currentIndex();
    }

    QString Text(int row) const { return model_->item(row, box_->modelColumn())->text(); }

    void Inserted(int first, int last) {
        // Items added in one step come sorted (AddSortedItems), so the order is
        // only checked here, and the list sorted only when an item is out of place.
        const int from = std::max(first - 1, 0);
        const int to = std::min(last + 1, model_->rowCount() - 1);
        bool inOrder = true;
        for (int row = from; row < to && inOrder; ++row)
            inOrder = !LessIgnoringCase(Text(row + 1), Text(row));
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
}

void AddSortedItems(QComboBox* box, QStringList items) {
    std::stable_sort(items.begin(), items.end(), LessIgnoringCase);
    box->addItems(items);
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
