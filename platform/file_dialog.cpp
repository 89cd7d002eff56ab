#include "platform/file_dialog.h"

#include <algorithm>

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

namespace {
FileDialogAnswerer& Answerer() {
    static FileDialogAnswerer answerer;
    return answerer;
}

// The dialog wide enough for every column of its list.
void WidenFor(QFileDialog& dialog, QTreeView* view) {
    dialog.layout()->activate();
    const int needed = view->header()->length() + 2 * view->frameWidth() +
                       view->verticalScrollBar()->sizeHint().width();
    if (needed > view->width())
        dialog.resize(dialog.width() + needed - view->width(), dialog.height());
}

// The dialog's own column widths are made for other texts (a size of
// "128.88 GB"), so a size in bytes comes out cut short. Each column is made
// as wide as the texts it is likely to show before the folder is read, and as
// the longest it shows once it is; the dialog is made wide enough for all.
void FitColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model)
        return;
    const QFontMetrics metrics(view->font());
    const int margin = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) +
                       metrics.horizontalAdvance(QStringLiteral("  "));
    const QLocale locale;
    const QString longestDate =
        locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
    const QString columns[] = {QString(), QStringLiteral("1023 bytes"),
                               QStringLiteral("Plain text document"), longestDate};
    QHeaderView* header = view->header();
    for (int column = 1; column < header->count() && column < 4; ++column)
        header->resizeSection(column,
                              std::max(header->sectionSize(column),
                                       metrics.horizontalAdvance(columns[column]) + margin));
    dialog.resize(dialog.sizeHint());
    WidenFor(dialog, view);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, view] {
        QHeaderView* shown = view->header();
        for (int column = 1; column < shown->count(); ++column)
            shown->resizeSection(
                column, std::max(shown->sectionSize(column),
                                 static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column)));
        WidenFor(dialog, view);
    });
}
} // namespace

void SetFileDialogAnswerer(FileDialogAnswerer answerer) {
    Answerer() = std::move(answerer);
}

std::optional<QString> OpenFileDialog(QWidget* parent, const OpenFileRequest& request) {
    if (Answerer())
        return Answerer()(request);
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.filters.value(0));
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The names of the terminal's files come in any case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    FitColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
