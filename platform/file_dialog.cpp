#include "platform/file_dialog.h"

#include <QFileDialog>

namespace {
FileDialogAnswerer& Answerer() {
    static FileDialogAnswerer answerer;
    return answerer;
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
