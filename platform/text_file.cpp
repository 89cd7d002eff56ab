#include "platform/text_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

std::string TemporaryPrefix(const std::string& name) {
    return "." + name + ".bramtove-";
}

// Hidden files of the program's own left by a write of `name` that was cut
// off between its start and its rename.
void RemoveLeftovers(const std::string& folder, const std::string& name) {
    const std::string prefix = TemporaryPrefix(name);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (entryName.size() != prefix.size() + 6 || !entryName.starts_with(prefix))
            continue;
        const std::string path = folder + "/" + entryName;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// A new hidden file beside the target, made by this call alone.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& made) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix;
        for (int i = 0; i < 6; ++i)
            suffix += letters[QRandomGenerator::global()->bounded(62)];
        made = folder + "/" + TemporaryPrefix(name) + suffix;
        if (Fails(ScopedWriteFault::Step::Create))
            return -1;
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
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
    if (!Inside(*target, *bound))
        return {false, QStringLiteral("The Name Leads Through A Link To ") +
                           QDir::toNativeSeparators(Decoded(*target)) +
                           QStringLiteral(", Outside ") +
                           QDir::toNativeSeparators(Decoded(*bound)) +
                           QStringLiteral(", Where Nothing Is Written.")};
    const std::string folder = Folder(*target);
    const std::string name = LastPart(*target);
    RemoveLeftovers(folder, name);

    std::string temporary;
    Fd fd(CreateTemporary(folder, name, temporary));
    if (fd.get() < 0)
        return Failed(errno);
    auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        return Failed(error);
    };
    // A file that is replaced keeps its permissions.
    struct stat old {};
    if (::stat(target->c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd.get(), old.st_mode & 07777);
    if (!WriteAll(fd.get(), bytes))
        return fail(errno);
    if (Fails(ScopedWriteFault::Step::Sync) || ::fsync(fd.get()) != 0)
        return fail(errno);
    if (::close(fd.release()) != 0)
        return fail(errno);
    if (Fails(ScopedWriteFault::Step::Rename) || ::rename(temporary.c_str(), target->c_str()) != 0)
        return fail(errno);
    // The new name itself made lasting, as far as the file system allows.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return {true, {}};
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

std::optional<qint64> SizeBeyondLimit(const QString& path, std::size_t limit) {
    const QFileInfo file(path);
    if (!file.isFile() || static_cast<std::size_t>(file.size()) <= limit)
        return std::nullopt;
    return file.size();
}
