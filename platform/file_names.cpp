#include "platform/file_names.h"

#include <memory>

#include <dirent.h>
#include <sys/stat.h>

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
