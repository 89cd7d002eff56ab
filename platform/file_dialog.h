#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

// The file-open dialog. `filters` are shown in order, the first selected;
// names match them in any case. Nothing when the operator cancels.
struct OpenFileRequest {
    QString title;
    QStringList filters;   // "Text File (*.TXT)", ...
    QString defaultSuffix; // added to a typed name that has none
    QString folder;        // where it starts
};
[[nodiscard]] std::optional<QString> OpenFileDialog(QWidget* parent,
                                                    const OpenFileRequest& request);

// Tests replace the real dialog with a function that records and answers.
// An empty function restores the real dialog.
using FileDialogAnswerer = std::function<std::optional<QString>(const OpenFileRequest& request)>;
void SetFileDialogAnswerer(FileDialogAnswerer answerer);
