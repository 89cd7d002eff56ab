#include "platform/file_names.h"

#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dirent.h>
#include <sys/stat.h>

#include "platform/eight_bit.h"
#include "rules/case_fold.h"

QStringList ListFileNames(const QString& folder) {
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
}

namespace {
// The name as the windows see it: decoded from the file system's encoding,
// then mapped to 8-bit text. A name of plain ASCII bytes is itself.
bool NameMatches(std::string_view name, std::string_view upperCaseName) {
    bool ascii = true;
    for (const char c : name)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return UpperCaseEquals(name, upperCaseName);
    // Each 8-bit character comes from at least one byte of the name.
    if (name.size() < upperCaseName.size())
        return false;
    const QString decoded =
        QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    return UpperCaseEquals(ToEightBit(decoded), upperCaseName);
}

// Folders are not files; a link counts by what it points to, and a broken
// link is a file, as QDir lists them.
bool IsFileEntry(int dirFd, const dirent& entry) {
    if (entry.d_type == DT_DIR)
        return false;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return true;
    struct stat info {};
    if (fstatat(dirFd, entry.d_name, &info, 0) != 0)
        return entry.d_type == DT_LNK;
    return !S_ISDIR(info.st_mode);
}
} // namespace

bool HasFileNamed(const QString& folder, std::string_view upperCaseName) {
    if (folder.isEmpty() || upperCaseName.empty())
        return false;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(QFile::encodeName(folder).constData()),
                                                  closedir);
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (NameMatches(name, upperCaseName) && IsFileEntry(dirfd(dir.get()), *entry))
            return true;
    }
    return false;
}

bool IsFolder(const QString& path) {
    return QFileInfo(path).isDir();
}
