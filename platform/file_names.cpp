#include "platform/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
bool IsDotEntry(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The entry's type comes with its name; only a link or an entry of unknown
// type is looked up (a link is followed, and a broken one counts as a file).
bool IsFolderEntry(int folder, const dirent* entry) {
    if (entry->d_type == DT_DIR)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return fstatat(folder, entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}
} // namespace

QStringList ListFileNames(const QString& folder) {
    QStringList names;
    if (folder.isEmpty())
        return names;
    // Read straight from the folder, so thousands of messages are listed
    // without asking after each file in turn.
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir))
        if (!IsDotEntry(entry->d_name) && !IsFolderEntry(dirfd(dir), entry))
            names.append(QFile::decodeName(entry->d_name));
    closedir(dir);
    return names;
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
