#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <QString>
#include <QStringList>

#include "platform/file_names.h"

// Whole-file access for the program's 8-bit text files.

// Bounds for the readers, each generous for the file it reads: a file past its
// bound is not a file of that kind and is read as missing.
inline constexpr std::size_t SmallFileLimit = 1 << 20;     // settings, personal details, time zone
inline constexpr std::size_t CallListFileLimit = 32 << 20; // 2000 entries and any kept overflow
inline constexpr std::size_t FontFileLimit = 16 << 20;     // the bitmap font file
inline constexpr std::size_t TextFileLimit = 16 << 20; // a message, a signature, a text to paste

// The bytes of a regular file of at most `limit` bytes. Nothing when it is
// missing, cannot be read, is larger, or is not a regular file: a FIFO, a
// device or a folder reads as missing, and opening one never waits.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const QString& path, std::size_t limit);
[[nodiscard]] std::optional<std::string> ReadFileBytes(const NativePath& path, std::size_t limit);

// The same read, saying why it gave nothing.
struct FileRead {
    enum class Failure { None, Missing, NotAFile, TooLarge, Unreadable };
    std::optional<std::string> bytes; // set exactly when failure is None
    Failure failure = Failure::None;
    qint64 size = 0; // the size found; for TooLarge, at least as much as was read
    QString error;   // for Missing and Unreadable: the system's reason
};
[[nodiscard]] FileRead ReadFile(const NativePath& path, std::size_t limit);

// The size of a regular file that ReadFileBytes left unread for its bound, or
// nothing when the file is missing, not regular, or within the bound.
[[nodiscard]] std::optional<qint64> SizeBeyondLimit(const QString& path, std::size_t limit);

// What stands at a path, links followed, found without opening it.
enum class FileKind { Missing, Regular, Folder, Fifo, Device, Socket };
[[nodiscard]] FileKind KindOfFile(const QString& path);

struct [[nodiscard]] WriteResult {
    bool ok = false;
    QString error; // why it failed, for the operator; empty on success
};

// Replaces the file atomically: the bytes go to a hidden file of the program's
// own beside it (".<name>.bramtove-XXXXXX"), every byte is checked written and
// flushed to the disk, and only then does it take the file's place, so a full
// disk, a failing device or a crash leaves the old file whole. A link is
// followed to the file it names, but only while that stays inside
// `programFolder`; nothing outside the folder is ever written. Leftovers of
// the program's own from an earlier interrupted write of the same file are
// removed.
WriteResult WriteFileAtomic(const QString& programFolder, const QString& path,
                            const std::string& bytes);

using RemoveResult = WriteResult;

// Removes one file by the same rule: the folder it is in, links followed, must
// be inside `programFolder`, or nothing is removed and the reason says where
// the name leads. A link at the name is removed itself, never what it names;
// a folder, or a file already gone, is a failure.
[[nodiscard]] RemoveResult RemoveFileInside(const QString& programFolder, const QString& path);
[[nodiscard]] RemoveResult RemoveFileInside(const QString& programFolder, const NativePath& path);

// Removes what interrupted writes left of any file: the writer's hidden files
// (".<name>.bramtove-XXXXXX", regular files only) in the program folder and in
// each of its `folders` (names found ignoring case), each only while it is
// inside the program folder.
void RemoveWriteLeftovers(const QString& programFolder, const QStringList& folders);

// For tests, in the manner of a failing device: while one of these lives, the
// writer's step `at` fails with `error`. For Step::Write the `nth` write call
// (counting from 1 for each armed fault) writes half its bytes and the call
// after it fails, as a disk that fills up midway does.
class ScopedWriteFault {
public:
    enum class Step { Create, Write, Sync, Close, Rename };
    ScopedWriteFault(Step at, int error, int nth = 1);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

// The path of `name` inside `folder`: an existing entry whose name equals
// `name` ignoring case if there is one, else folder + "/" + name.
[[nodiscard]] QString ResolveName(const QString& folder, const QString& name);

// The same for a relative path of several parts, e.g. "TEXT/Q0ABC.MES": each
// part is resolved ignoring case inside the folder found for the one before.
[[nodiscard]] QString ResolvePath(const QString& folder, const QString& relative);
