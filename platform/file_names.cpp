#include "platform/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList ListFileNames(const QString& folder) {
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
}

bool IsFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

RemoveResult RemoveFile(const QString& path) {
    QFile file(path);
    if (file.remove())
        return {true, {}};
    return {false, file.errorString()};
}
