#include "platform/file_names.h"

#include <QDir>
#include <QFileInfo>

QStringList ListFileNames(const QString& folder) {
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
}

bool IsFolder(const QString& path) {
    return QFileInfo(path).isDir();
}
