/*
 * Lists the files of one folder that match a pattern and turns a click or a key on a row into a
 * single picked signal. setPath and setPattern only store their values; refresh() reads the
 * folder, hands the sorted names to the model as bytes and puts the highlight on the first row.
 * Rows become text through ShownFileName when the view draws them, while callers get the bytes
 * back by row number. A mouse pick also starts a watcher on the whole application, which swallows
 * the rest of that click even if the list has gone by then.
 */
#include "controls/file_list_box.h"

#include <utility>

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>

#include "controls/list_keys.h"
#include "platform/eight_bit.h"
#include "platform/file_names.h"
#include "rules/file_name_order.h"
#include "rules/file_name_rules.h"

// The names of one listing, each shown only when a row asks for it, so a list
// of thousands fills in one step and draws only the rows that show.
class FileNameModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The reset makes the view drop its current row and selection, so refresh() has to set the
    // highlight again. References got earlier from names() do not outlive this call.
    void setNames(std::vector<std::string> names) {
        beginResetModel();
        names_ = std::move(names);
        endResetModel();
    }
    const std::vector<std::string>& names() const { return names_; }

    // A valid parent is a row, and rows have no children in a flat list.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(names_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
            return {};
        return ShownFileName(names_[static_cast<std::size_t>(index.row())]);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

private:
    std::vector<std::string> names_;
};

namespace {
// The rest of a click that picked: its release, and the second click of a
// double-click (near the same place, within the double-click time by the
// events' own clock), wherever they land once the list has gone. Watches the
// whole program until that time has passed and the button is up.
class ClickTail : public QObject {
public:
    // One watcher at a time: a new pick ends the one before. The QPointer is null by itself once a
    // watcher has deleted itself, so the delete never meets a stale pointer.
    static void Follow(const QMouseEvent& press) {
        static QPointer<ClickTail> current;
        delete current.data();
        current = new ClickTail(press);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return Swallows(*static_cast<QMouseEvent*>(event));
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    explicit ClickTail(const QMouseEvent& press)
        : QObject(qApp), button_(press.button()), at_(press.globalPosition().toPoint()),
          timestamp_(press.timestamp()) {
        qApp->installEventFilter(this);
        // A wall-clock bound too, for a double-click that never comes.
        QTimer::singleShot(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this, [this] {
            timeUp_ = true;
            if (!held_)
                deleteLater();
        });
    }

    // Says whether an event belongs to the click that picked. With a double-click time of 400 ms
    // and the pick at 1000, a second press nearby at 1399 is swallowed, its release too; one at
    // 1400 goes through and ends the watch.
    bool Swallows(const QMouseEvent& event) {
        if (event.type() == QEvent::MouseMove)
            return held_;
        if (event.button() != button_)
            return false;
        if (event.type() == QEvent::MouseButtonRelease) {
            if (!held_)
                return false;
            held_ = false;
            // deleteLater, since this runs inside the object's own event filter. Before the time
            // is up the watcher stays, for a second click may still come.
            if (timeUp_)
                deleteLater();
            return true;
        }
        const QStyleHints* hints = QGuiApplication::styleHints();
        // Both times are unsigned: a press stamped earlier than the pick wraps to a huge
        // difference and counts as another click.
        const bool sameClick = event.timestamp() - timestamp_ <
                                   static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
                               (event.globalPosition().toPoint() - at_).manhattanLength() <=
                                   hints->mouseDoubleClickDistance();
        if (!sameClick) {
            held_ = false;
            deleteLater();
            return false;
        }
        held_ = true;
        return true;
    }

    const Qt::MouseButton button_;
    const QPoint at_;
    const quint64 timestamp_;
    // True from the start, because the watcher is made while the picking button is down.
    bool held_ = true;
    bool timeUp_ = false;
};

// Shift and the keypad flag are masked out, so the keypad's Enter and Shift+Enter pick, while
// Ctrl+Enter goes on to the view.
bool IsPickKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers chord =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (chord != Qt::NoModifier)
        return false;
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
           event->key() == Qt::Key_Space;
}
} // namespace

std::vector<std::string> ListMatchingFileNames(const QString& folder, const QString& pattern) {
    const std::string glob = ToEightBit(pattern);
    std::vector<std::string> names = ListFileNameBytes(folder);
    // Bytes are compared with bytes, hence the pattern's conversion above; dropping the others
    // first leaves only the matches to sort.
    std::erase_if(names, [&](const std::string& name) { return !MatchesPattern(name, glob); });
    SortFileNames(names);
    return names;
}

QStringList ListMatchingFiles(const QString& folder, const QString& pattern) {
    QStringList shown;
    for (const std::string& name : ListMatchingFileNames(folder, pattern))
        shown.append(ShownFileName(name));
    return shown;
}

FileListBox::FileListBox(QWidget* parent) : QListView(parent), model_(new FileNameModel(this)) {
    setModel(model_);
    ShowFocusMark(this);
    // Lets the view take one row's size for all, instead of asking the model for the text of every
    // name.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

FileListBox::~FileListBox() = default;

void FileListBox::setPath(const QString& path) {
    path_ = path;
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
}

void FileListBox::refresh() {
    // An empty path empties the list without reading any folder.
    model_->setNames(path_.isEmpty() ? std::vector<std::string>()
                                     : ListMatchingFileNames(path_, pattern_));
    if (count() > 0)
        setCurrentIndex(model_->index(0));
}

int FileListBox::count() const {
    return model_->rowCount();
}

// The reference holds until the next refresh(). A row of -1, as picked may carry, becomes a huge
// index and at() throws, so check the row first.
const std::string& FileListBox::nameBytes(int row) const {
    return model_->names().at(static_cast<std::size_t>(row));
}

QString FileListBox::shownName(int row) const {
    return ShownFileName(nameBytes(row));
}

// Names of different bytes may be shown alike; the first such row is returned.
int FileListBox::rowOfShownName(const QString& name) const {
    for (int row = 0; row < count(); ++row)
        if (shownName(row) == name)
            return row;
    return -1;
}

int FileListBox::highlightedRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

QRect FileListBox::rowRect(int row) const {
    return visualRect(model_->index(row));
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    if (IsPickKey(event)) {
        event->accept();
        emit picked(highlightedRow());
        return;
    }
    QListView::keyPressEvent(event);
    // The highlight is where the keys moved to, whatever chord moved it.
    const QModelIndex current = currentIndex();
    // highlightedRow() reads the current index, not the selection: if the two parted, Enter would
    // pick another row than the one shown selected.
    if (current.isValid() && !selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Only the left button picks; the others do nothing here.
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // The blank space below the names is no name; a list of none still takes
    // the click as a pick of nothing.
    if (!index.isValid() && count() > 0)
        return;
    // The base class does not see the press, so the highlight is moved here.
    if (index.isValid())
        setCurrentIndex(index);
    // Before the signal, since a slot may close the list or run its own event loop, where the
    // release would already arrive.
    ClickTail::Follow(*event);
    emit picked(index.isValid() ? index.row() : -1);
}

void FileListBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

// Kept from the base class, so that dragging with the button down does not move the selection.
void FileListBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
