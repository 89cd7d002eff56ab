/*
 * Lists folders with the POSIX directory calls and hands that lister to the prefix and
 * terminal-folder searches. The second search is also given a check against a steady-clock
 * deadline. Paths stay bytes in the file system's encoding throughout and become QStrings only in
 * the result.
 */
#include "platform/wine_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <memory>

#include <QDir>
#include <QFile>

namespace {
// Long enough for a few thousand folders on a cold disk, short enough that
// the first-run window is not seen to wait.
constexpr std::chrono::milliseconds SearchTime{300};

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
} // namespace

std::optional<std::vector<FolderEntry>> ReadFolderEntries(const std::string& path) {
    const std::unique_ptr<DIR, DirCloser> dir(opendir(path.c_str()));
    if (!dir)
        return std::nullopt;
    std::vector<FolderEntry> entries;
    while (const dirent* entry = readdir(dir.get())) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        unsigned char type = entry->d_type;
        // Some file systems leave d_type unknown; fstatat then settles it without following links,
        // and an entry it cannot examine is skipped.
        if (type == DT_UNKNOWN) {
            struct stat status {};
            if (fstatat(dirfd(dir.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            // DT_LNK here stands for whatever is neither folder nor regular file, sockets
            // included; the test below drops it.
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_LNK;
        }
        if (type == DT_DIR || type == DT_REG)
            entries.push_back({entry->d_name, type == DT_DIR});
    }
    return entries;
}

QStringList FindWineTerminalFolders() {
    const std::string home = QFile::encodeName(QDir::homePath()).toStdString();
    const std::string winePrefix =
        QFile::encodeName(qEnvironmentVariable("WINEPREFIX")).toStdString();
    const ListFolder list = ReadFolderEntries;
    // The time starts before WinePrefixes runs, so listing the prefixes uses up part of the same
    // 300 ms.
    const auto deadline = std::chrono::steady_clock::now() + SearchTime;
    const SearchResult result =
        FindTerminalFolders(WinePrefixes(home, winePrefix, list), list, SearchBounds{},
                            [&] { return std::chrono::steady_clock::now() >= deadline; });
    QStringList found;
    for (const std::string& folder : result.found)
        found << QFile::decodeName(QByteArray::fromStdString(folder));
    return found;
}
