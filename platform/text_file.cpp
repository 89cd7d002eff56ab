#include "platform/text_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

std::string Encoded(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString Decoded(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The armed test fault, if any; one at a time.
struct Fault {
    bool armed = false;
    ScopedWriteFault::Step at = ScopedWriteFault::Step::Write;
    int error = 0;
    int nth = 1;
    int writes = 0;
    bool tripped = false;
};
Fault& ArmedFault() {
    static Fault fault;
    return fault;
}

// True (with errno set) when the armed fault fails this step.
bool Fails(ScopedWriteFault::Step step) {
    Fault& f = ArmedFault();
    if (!f.armed || f.at != step)
        return false;
    errno = f.error;
    return true;
}

ssize_t DeviceWrite(int fd, const char* data, std::size_t size) {
    Fault& f = ArmedFault();
    if (f.armed && f.at == ScopedWriteFault::Step::Write) {
        if (f.tripped) {
            errno = f.error;
            return -1;
        }
        if (++f.writes == f.nth) {
            f.tripped = true;
            size /= 2;
            if (size == 0) {
                errno = f.error;
                return -1;
            }
        }
    }
    return ::write(fd, data, size);
}

// Every byte written, short writes continued; false with errno set otherwise.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = DeviceWrite(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string Folder(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LastPart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> RealPath(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return std::nullopt;
    std::string out(real);
    std::free(real);
    return out;
}

// The file a write to `path` lands in: the link at its end followed, to a file
// that may not exist yet, inside a folder that does. Nothing when the chain
// is too long or its folder is missing (errno set).
std::optional<std::string> WrittenFile(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            auto folder = RealPath(Folder(path));
            if (!folder)
                return std::nullopt;
            return (*folder == "/" ? std::string() : *folder) + "/" + LastPart(path);
        }
        std::string target(static_cast<std::size_t>(st.st_size) + 256, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            return std::nullopt;
        target.resize(static_cast<std::size_t>(n));
        path = target.starts_with('/') ? target : Folder(path) + "/" + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool Inside(const std::string& file, const std::string& folder) {
    const std::string prefix = folder == "/" ? folder : folder + "/";
    return file.size() > prefix.size() && file.starts_with(prefix);
}

bool InsideOrSame(const std::string& folder, const std::string& bound) {
    return folder == bound || Inside(folder, bound);
}

// A folder held open, with the path it has now that it is open. A name is
// changed only through such a folder once it was seen inside the program
// folder: a link put in place of any folder on the way afterwards changes
// nothing of where the change lands.
struct OpenFolder {
    int fd = -1;
    std::string path;
    ~OpenFolder() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opens the folder (links followed) and learns where it is; false with errno
// set when it cannot be opened.
bool OpenFolderAt(const std::string& folder, OpenFolder& out) {
    out.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (out.fd < 0)
        return false;
    std::string link = "/proc/self/fd/" + std::to_string(out.fd);
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n > 0 && static_cast<std::size_t>(n) < target.size()) {
        target.resize(static_cast<std::size_t>(n));
        out.path = target;
        return true;
    }
    // Without /proc: the path now, if it still names the folder held open.
    const auto real = RealPath(folder);
    struct stat held {
    }, named{};
    if (!real || ::fstat(out.fd, &held) != 0 || ::stat(real->c_str(), &named) != 0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
        errno = ENOENT;
        return false;
    }
    out.path = *real;
    return true;
}

// A hidden file of the writer's own is named "." + name + TemporaryMark and
// SuffixSize of SuffixLetters: it is made and recognised from these alone.
constexpr char TemporaryMark[] = ".bramtove-";
constexpr std::size_t TemporaryMarkSize = sizeof TemporaryMark - 1;
constexpr std::size_t SuffixSize = 6;
constexpr char SuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::uint32_t SuffixLetterCount = sizeof SuffixLetters - 1;

std::string TemporaryPrefix(const std::string& name) {
    return "." + name + TemporaryMark;
}

// True for a name the writer gives its hidden files, of any file:
// "." + name + ".bramtove-" + six letters or digits.
bool IsTemporaryName(std::string_view entry) {
    if (entry.size() < 2 + TemporaryMarkSize + SuffixSize || entry.front() != '.')
        return false;
    const std::string_view suffix = entry.substr(entry.size() - SuffixSize);
    const std::string_view mark =
        entry.substr(entry.size() - SuffixSize - TemporaryMarkSize, TemporaryMarkSize);
    return mark == TemporaryMark &&
           suffix.find_first_not_of(SuffixLetters) == std::string_view::npos;
}

// Removes the hidden files of the writer's own in the folder held open, of
// the file `name` or, with `name` empty, of any file. Only regular files go;
// the name itself is removed, so a link is never followed.
void RemoveLeftoversIn(int folder, const std::string& name) {
    const std::string prefix = TemporaryPrefix(name);
    const int listing = ::dup(folder);
    if (listing < 0)
        return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    // Rewound: the copy of the descriptor shares its place in the folder.
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName = entry->d_name;
        if (!IsTemporaryName(entryName))
            continue;
        if (!name.empty() &&
            (entryName.size() != prefix.size() + SuffixSize || !entryName.starts_with(prefix)))
            continue;
        struct stat st {};
        if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new hidden file beside the target, made by this call alone.
int CreateTemporary(int folder, const std::string& name, std::string& made) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix;
        for (std::size_t i = 0; i < SuffixSize; ++i)
            suffix += SuffixLetters[QRandomGenerator::global()->bounded(SuffixLetterCount)];
        made = TemporaryPrefix(name) + suffix;
        if (Fails(ScopedWriteFault::Step::Create))
            return -1;
        const int fd = ::openat(folder, made.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

QString OutsideRefusal(const std::string& target, const std::string& bound, const char* what) {
    return QStringLiteral("The Name Leads Through A Link To ") +
           QDir::toNativeSeparators(Decoded(target)) + QStringLiteral(", Outside ") +
           QDir::toNativeSeparators(Decoded(bound)) + QStringLiteral(", Where Nothing Is ") +
           QLatin1String(what) + QLatin1Char('.');
}

bool IsDotName(const std::string& name) {
    return name.empty() || name == "." || name == "..";
}

WriteResult Failed(int error) {
    return {false, SystemError(error)};
}

} // namespace

FileRead ReadFile(const NativePath& path, std::size_t limit) {
    FileRead read;
    const auto fail = [&read](FileRead::Failure failure, int error = 0) {
        read.failure = failure;
        if (error != 0)
            read.error = SystemError(error);
        return read;
    };
    const auto missingOr = [](FileRead::Failure other) {
        return errno == ENOENT ? FileRead::Failure::Missing : other;
    };
    // Only a regular file is opened, so no device is; it is opened without
    // waiting and looked at again once open, so a FIFO put in its place
    // meanwhile cannot hold the program either.
    const std::string& name = path.bytes;
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0)
        return fail(missingOr(FileRead::Failure::Unreadable), errno);
    if (!S_ISREG(st.st_mode))
        return fail(FileRead::Failure::NotAFile);
    Fd fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return fail(missingOr(FileRead::Failure::Unreadable), errno);
    if (::fstat(fd.get(), &st) != 0)
        return fail(FileRead::Failure::Unreadable, errno);
    if (!S_ISREG(st.st_mode))
        return fail(FileRead::Failure::NotAFile);
    read.size = st.st_size;
    if (static_cast<unsigned long long>(st.st_size) > limit)
        return fail(FileRead::Failure::TooLarge);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(FileRead::Failure::Unreadable, errno);
        }
        if (n == 0) {
            read.bytes = std::move(bytes);
            return read;
        }
        // A file that grows while it is read is still held to its bound.
        if (bytes.size() + static_cast<std::size_t>(n) > limit) {
            read.size = static_cast<qint64>(bytes.size()) + n;
            return fail(FileRead::Failure::TooLarge);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> ReadFileBytes(const NativePath& path, std::size_t limit) {
    return ReadFile(path, limit).bytes;
}

std::optional<std::string> ReadFileBytes(const QString& path, std::size_t limit) {
    return ReadFile(NativePathOf(path), limit).bytes;
}

WriteResult WriteFileAtomic(const QString& programFolder, const QString& path,
                            const std::string& bytes) {
    const auto bound = RealPath(Encoded(programFolder));
    if (!bound)
        return Failed(errno);
    const auto target = WrittenFile(Encoded(path));
    if (!target)
        return Failed(errno);
    const std::string name = LastPart(*target);
    if (!Inside(*target, *bound) || IsDotName(name))
        return {false, OutsideRefusal(*target, *bound, "Written")};
    // Every step below names the file inside the folder held open, which is
    // looked at again now that it is open.
    OpenFolder folder;
    if (!OpenFolderAt(Folder(*target), folder))
        return Failed(errno);
    if (!InsideOrSame(folder.path, *bound))
        return {false, OutsideRefusal(folder.path + "/" + name, *bound, "Written")};
    RemoveLeftoversIn(folder.fd, name);

    std::string temporary;
    Fd fd(CreateTemporary(folder.fd, name, temporary));
    if (fd.get() < 0)
        return Failed(errno);
    auto fail = [&](int error) {
        ::unlinkat(folder.fd, temporary.c_str(), 0);
        return Failed(error);
    };
    // A file that is replaced keeps its permissions.
    struct stat old {};
    if (::fstatat(folder.fd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd.get(), old.st_mode & 07777);
    if (!WriteAll(fd.get(), bytes))
        return fail(errno);
    if (Fails(ScopedWriteFault::Step::Sync) || ::fsync(fd.get()) != 0)
        return fail(errno);
    // The descriptor is closed either way; a failing close() can be the first
    // report of bytes that never reached the disk.
    const bool closed = ::close(fd.release()) == 0;
    if (Fails(ScopedWriteFault::Step::Close) || !closed)
        return fail(errno);
    if (Fails(ScopedWriteFault::Step::Rename) ||
        ::renameat(folder.fd, temporary.c_str(), folder.fd, name.c_str()) != 0)
        return fail(errno);
    // The new name itself made lasting, as far as the file system allows.
    ::fsync(folder.fd);
    return {true, {}};
}

RemoveResult RemoveFileInside(const QString& programFolder, const QString& path) {
    return RemoveFileInside(programFolder, NativePath{Encoded(path)});
}

RemoveResult RemoveFileInside(const QString& programFolder, const NativePath& path) {
    const auto bound = RealPath(Encoded(programFolder));
    if (!bound)
        return Failed(errno);
    const std::string& file = path.bytes;
    const std::string name = LastPart(file);
    OpenFolder folder;
    if (IsDotName(name))
        return Failed(EINVAL);
    if (!OpenFolderAt(Folder(file), folder))
        return Failed(errno);
    if (!InsideOrSame(folder.path, *bound))
        return {false, OutsideRefusal(folder.path + "/" + name, *bound, "Removed")};
    // The name goes; a link at it is removed itself, never what it names.
    if (::unlinkat(folder.fd, name.c_str(), 0) != 0)
        return Failed(errno);
    ::fsync(folder.fd);
    return {true, {}};
}

void RemoveWriteLeftovers(const QString& programFolder, const QStringList& folders) {
    const auto bound = RealPath(Encoded(programFolder));
    if (!bound)
        return;
    for (const QString& part : QStringList{QString()} + folders) {
        const QString path = part.isEmpty() ? programFolder : ResolveName(programFolder, part);
        OpenFolder folder;
        if (OpenFolderAt(Encoded(path), folder) && InsideOrSame(folder.path, *bound))
            RemoveLeftoversIn(folder.fd, {});
    }
}

ScopedWriteFault::ScopedWriteFault(Step at, int error, int nth) {
    ArmedFault() = Fault{.armed = true, .at = at, .error = error, .nth = nth};
}

ScopedWriteFault::~ScopedWriteFault() {
    ArmedFault() = Fault{};
}

QString ResolveName(const QString& folder, const QString& name) {
    const QString exact = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + entry;
    return exact;
}

QString ResolvePath(const QString& folder, const QString& relative) {
    QString path = folder;
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path = ResolveName(path, part);
    return path;
}

FileKind KindOfFile(const QString& path) {
    struct stat st {};
    if (::stat(Encoded(path).c_str(), &st) != 0)
        return FileKind::Missing;
    if (S_ISREG(st.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(st.st_mode))
        return FileKind::Folder;
    if (S_ISFIFO(st.st_mode))
        return FileKind::Fifo;
    if (S_ISSOCK(st.st_mode))
        return FileKind::Socket;
    return FileKind::Device;
}

std::optional<qint64> SizeBeyondLimit(const QString& path, std::size_t limit) {
    const QFileInfo file(path);
    if (!file.isFile() || static_cast<std::size_t>(file.size()) <= limit)
        return std::nullopt;
    return file.size();
}
