/*
 * Asks the file system on each call, following links.
 */
#include "platform/folders.h"

#include <QFileInfo>

bool IsFolder(const QString& path) {
    return QFileInfo(path).isDir();
}
