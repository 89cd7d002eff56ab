#include "platform/file_names.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/eight_bit.h"
#include "rules/case_fold.h"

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
} // namespace

NativePath NativePathOf(const QString& path) {
    return {QFile::encodeName(path).toStdString()};
}

NativePath NativePathIn(const QString& folder, std::string_view name) {
    std::string path = QFile::encodeName(folder).toStdString();
    path += '/';
    path += name;
    return {std::move(path)};
}

QString ShownFileName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::vector<std::string> ListFileNameBytes(const QString& folder) {
    std::vector<std::string> names;
    if (folder.isEmpty())
        return names;
    // Read straight from the folder, so thousands of messages are listed
    // without asking after each file in turn.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(QFile::encodeName(folder).constData()),
                                                  closedir);
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir.get()))
        if (!IsDotEntry(entry->d_name) && !IsFolderEntry(dirfd(dir.get()), entry))
            names.emplace_back(entry->d_name);
    return names;
}

QStringList ListFileNames(const QString& folder) {
    QStringList names;
    for (const std::string& name : ListFileNameBytes(folder))
        names.append(QFile::decodeName(QByteArray::fromStdString(name)));
    return names;
}

bool HasFileNamed(const QString& folder, std::string_view upperCaseName) {
    if (folder.isEmpty() || upperCaseName.empty())
        return false;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(QFile::encodeName(folder).constData()),
                                                  closedir);
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir.get()))
        if (!IsDotEntry(entry->d_name) && NameMatches(entry->d_name, upperCaseName) &&
            !IsFolderEntry(dirfd(dir.get()), entry))
            return true;
    return false;
}

bool IsFolder(const QString& path) {
    return QFileInfo(path).isDir();
}
