#include "platform/file_names.h"

#include <QDir>

QStringList ListFileNames(const QString& folder) {
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
}
