#include "platform/single_copy.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr char Restore[] = "RESTORE\n";
constexpr qsizetype RestoreSize = sizeof Restore - 1;
// How long a start waits for a copy starting at the same moment to listen, or
// to take its request once it listens.
constexpr std::chrono::milliseconds ListenWait{5000};
constexpr std::chrono::milliseconds RetryStep{20};
// How long each side waits for the other's bytes. A real start sends its
// request the moment it is connected, so one that sends nothing for half a
// second is not one.
constexpr int AnswerWaitMs = 2000;
constexpr int RequestWaitMs = 500;
// Later starts being answered at once; a newer one takes the place of the
// oldest, so that clients that send nothing never keep a start out.
constexpr int MaxPending = 16;
constexpr qsizetype MaxAnswer = 4096;
// How long a start waits for another one mending the lock at the same moment.
constexpr std::chrono::milliseconds MendWait{3000};
constexpr int LockAttempts = 10;

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool MakeAddress(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    if (path.isEmpty() || bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

bool IsPrivate(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

// A folder of this user's, mode 0700, reached without following a link.
bool IsPrivateFolder(const QByteArray& path) {
    struct stat st;
    return !path.isEmpty() && path.startsWith('/') && ::lstat(path.constData(), &st) == 0 &&
           IsPrivate(st);
}

// The program's own folder under the cache folder, made for this user only. One
// of this user's with a wider mode is narrowed; anything else is not used, and
// `why` says what it is.
QString OwnCacheFolder(QString* why) {
    const auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return QString();
    };
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return fail(QStringLiteral("there is no cache folder"));
    if (!QDir().mkpath(cache))
        return fail(cache + QStringLiteral(" cannot be made"));
    const QString own = cache + QStringLiteral("/bramtove");
    const QByteArray path = QFile::encodeName(own);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return fail(own + QStringLiteral(" cannot be made: ") + SystemError(errno));
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return fail(own + QStringLiteral(" cannot be made: ") + SystemError(errno));
    if (S_ISLNK(st.st_mode))
        return fail(own + QStringLiteral(" is a link, not a folder"));
    if (!S_ISDIR(st.st_mode))
        return fail(own + QStringLiteral(" is not a folder"));
    if (st.st_uid != ::geteuid())
        return fail(own + QStringLiteral(" belongs to another user"));
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return fail(own + QStringLiteral(" cannot be opened: ") + SystemError(errno));
    const bool narrowed = ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
                          ((st.st_mode & 07777) == 0700 || ::fchmod(fd, 0700) == 0);
    const int error = errno;
    ::close(fd);
    if (!narrowed)
        return fail(own + QStringLiteral(" cannot be made private: ") + SystemError(error));
    if (!IsPrivateFolder(path))
        return fail(own + QStringLiteral(" is not a folder of this user's with mode 0700"));
    return own;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Holds the private folder's own lock while one start mends what stands at the
// lock file's name, so that two starts mending at once never each make a file
// of their own. Waits a little for another start that holds it.
class MendingLock {
public:
    explicit MendingLock(int folder) : folder_(folder) {
        const auto deadline = std::chrono::steady_clock::now() + MendWait;
        while (::flock(folder_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) ||
                std::chrono::steady_clock::now() >= deadline)
                return;
            std::this_thread::sleep_for(RetryStep);
        }
        held_ = true;
    }
    ~MendingLock() {
        if (held_)
            ::flock(folder_, LOCK_UN);
    }
    MendingLock(const MendingLock&) = delete;
    MendingLock& operator=(const MendingLock&) = delete;
    bool held() const { return held_; }

private:
    int folder_;
    bool held_ = false;
};

// One later start being answered, read without blocking: it is dropped when it
// sends anything but the request, does not send it in time, or makes room for
// a newer one.
class PendingRequest : public QObject {
public:
    PendingRequest(int fd, QByteArray answer, std::function<void()> granted,
                   std::function<void(QObject*)> ended, QObject* parent)
        : QObject(parent), fd_(fd), answer_(std::move(answer)), granted_(std::move(granted)),
          ended_(std::move(ended)), notifier_(fd, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { End(); });
        timer_.start(RequestWaitMs);
    }
    ~PendingRequest() override {
        notifier_.setEnabled(false);
        if (fd_ >= 0)
            ::close(fd_);
    }
    void Drop() { End(); }

private:
    void Read() {
        // One byte more than the request, to see a client that sends more.
        char buffer[RestoreSize + 1];
        const ssize_t n =
            ::recv(fd_, buffer, static_cast<std::size_t>(RestoreSize + 1 - got_.size()), 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (n <= 0)
            return End();
        got_.append(buffer, n);
        if (!QByteArray(Restore).startsWith(got_))
            return End();
        if (got_.size() < RestoreSize)
            return;
        (void)::send(fd_, answer_.constData(), static_cast<std::size_t>(answer_.size()),
                     MSG_NOSIGNAL | MSG_DONTWAIT);
        End();
        granted_();
    }
    void End() {
        if (done_)
            return;
        done_ = true;
        notifier_.setEnabled(false);
        timer_.stop();
        // Closed at once, so the later start sees the end of the answer now.
        ::close(fd_);
        fd_ = -1;
        ended_(this);
        deleteLater();
    }

    int fd_;
    QByteArray answer_;
    QByteArray got_;
    std::function<void()> granted_;
    std::function<void(QObject*)> ended_;
    QSocketNotifier notifier_;
    QTimer timer_;
    bool done_ = false;
};

enum class Asked { Answered, TryAgain, GiveUp };

// One request to the running copy: its answer, or whether asking again may help.
Asked AskOnce(const sockaddr_un& address, QByteArray& answer) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Asked::GiveUp;
    // A copy that has stopped taking connections holds no start for long.
    const timeval wait{AnswerWaitMs / 1000, (AnswerWaitMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        // Not yet listening, or a crash's socket not yet replaced, or busy.
        const bool starting =
            error == ENOENT || error == ECONNREFUSED || error == EAGAIN || error == EINTR;
        return starting ? Asked::TryAgain : Asked::GiveUp;
    }
    // The running copy answers with its folder and a line end, then closes; a
    // close without it means the request was dropped before it was read.
    Asked result = Asked::TryAgain;
    answer.clear();
    if (::send(fd, Restore, RestoreSize, MSG_NOSIGNAL) == RestoreSize) {
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, AnswerWaitMs);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0) {
                result = Asked::GiveUp; // it took the request and says nothing
                break;
            }
            char buffer[512];
            const ssize_t n = ready < 0 ? -1 : ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            answer.append(buffer, n);
            if (answer.size() > MaxAnswer) {
                result = Asked::GiveUp;
                break;
            }
            if (answer.endsWith('\n')) {
                result = Asked::Answered;
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

} // namespace

QString PrivateRuntimeFolder(QString* why) {
    // Read directly: the toolkit's own answer warns when the variable is
    // missing and falls back to a folder in the shared temporary folder.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime))
        return QDir::cleanPath(QFile::decodeName(runtime));
    QString cacheWhy;
    const QString own = OwnCacheFolder(&cacheWhy);
    if (own.isEmpty() && why)
        *why =
            (runtime.isEmpty() ? QStringLiteral("$XDG_RUNTIME_DIR is not set")
                               : QStringLiteral("$XDG_RUNTIME_DIR (") + QFile::decodeName(runtime) +
                                     QStringLiteral(") is not a folder of this user's with "
                                                    "mode 0700")) +
            QStringLiteral(", and ") + cacheWhy;
    return own;
}

void ProvideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString folder = OwnCacheFolder(nullptr);
    if (!folder.isEmpty())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

SingleCopy::SingleCopy(const QString& name, QObject* parent)
    : QObject(parent), lockName_(QFile::encodeName(name + QStringLiteral(".lock"))),
      socketName_(QFile::encodeName(name + QStringLiteral(".sock"))) {
    QString why;
    const QString folder = PrivateRuntimeFolder(&why);
    if (folder.isEmpty()) {
        whyUndecided_ = QStringLiteral("there is no private folder for it: ") + why;
        return;
    }
    // Held open from here on, so that every name below is looked up in the
    // folder that was checked.
    folderFd_ = ::open(QFile::encodeName(folder).constData(),
                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (folderFd_ < 0 || ::fstat(folderFd_, &st) != 0 || !IsPrivate(st)) {
        whyUndecided_ = folder + QStringLiteral(" cannot be opened as a private folder");
        return;
    }
    privateFolder_ = folder;
    path_ = folder + QLatin1Char('/') + QFile::decodeName(socketName_);
}

SingleCopy::~SingleCopy() {
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlinkat(folderFd_, socketName_.constData(), 0);
    }
    if (lockFd_ >= 0)
        ::close(lockFd_);
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

SingleCopy::Decision SingleCopy::Claim() {
    if (claimed_)
        return Decision::ThisCopyRuns;
    if (privateFolder_.isEmpty())
        return Decision::Undecided;
    const Decision decision = TakeLock();
    claimed_ = decision == Decision::ThisCopyRuns;
    return decision;
}

SingleCopy::Decision SingleCopy::TakeLock() {
    const QString lockPath = privateFolder_ + QLatin1Char('/') + QFile::decodeName(lockName_);
    for (int attempt = 0; attempt < LockAttempts; ++attempt) {
        // Only a file of this user's is opened, never through a link.
        struct stat st;
        const bool present =
            ::fstatat(folderFd_, lockName_.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (!present && errno != ENOENT) {
            whyUndecided_ =
                lockPath + QStringLiteral(" cannot be looked at: ") + SystemError(errno);
            return Decision::Undecided;
        }
        int openError = 0;
        if (!present || (S_ISREG(st.st_mode) && st.st_uid == ::geteuid())) {
            const int fd = ::openat(folderFd_, lockName_.constData(),
                                    O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
            if (fd >= 0) {
                struct stat held;
                if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) ||
                    held.st_uid != ::geteuid()) {
                    ::close(fd);
                    continue; // something else took the name meanwhile
                }
                if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                    const int error = errno;
                    ::close(fd);
                    if (error == EWOULDBLOCK)
                        return Decision::AnotherCopyRuns;
                    whyUndecided_ =
                        lockPath + QStringLiteral(" cannot be locked: ") + SystemError(error);
                    return Decision::Undecided;
                }
                // A start mending the name at the same moment may have put
                // another file there: the lock counts only on the file that
                // stands at the name now.
                struct stat now;
                if (::fstatat(folderFd_, lockName_.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                    SameFile(now, held)) {
                    lockFd_ = fd;
                    return Decision::ThisCopyRuns;
                }
                ::close(fd);
                continue;
            }
            openError = errno;
        }
        const QString mended = MendLock(openError);
        if (!mended.isEmpty()) {
            whyUndecided_ = mended;
            return Decision::Undecided;
        }
    }
    whyUndecided_ = lockPath + QStringLiteral(" keeps changing");
    return Decision::Undecided;
}

// Puts right what stands at the lock file's name, under the folder's own lock,
// looking at it afresh there: "" when the next attempt may take the lock, else why
// it cannot be taken. What only this program puts there is replaced; a folder
// holding anything is left as it is.
QString SingleCopy::MendLock(int openError) {
    const QString lockPath = privateFolder_ + QLatin1Char('/') + QFile::decodeName(lockName_);
    const MendingLock mending(folderFd_);
    if (!mending.held())
        return privateFolder_ + QStringLiteral(" stays locked by another program");
    struct stat st;
    if (::fstatat(folderFd_, lockName_.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT
                   ? QString()
                   : lockPath + QStringLiteral(" cannot be looked at: ") + SystemError(errno);
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        // The same file keeps its lock, if a running copy holds one on it.
        if ((st.st_mode & 0600) != 0600) {
            if (::fchmodat(folderFd_, lockName_.constData(), 0600, 0) != 0)
                return lockPath + QStringLiteral(" cannot be made readable: ") + SystemError(errno);
            return {};
        }
        if (openError == 0)
            return {};
        // Another start may have made it readable since the open failed: it
        // fails for good only when it still fails now.
        const int fd = ::openat(folderFd_, lockName_.constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return {};
        }
        return lockPath + QStringLiteral(" cannot be opened: ") + SystemError(errno);
    }
    if (S_ISDIR(st.st_mode)) {
        if (::unlinkat(folderFd_, lockName_.constData(), AT_REMOVEDIR) == 0)
            return {};
        if (errno == ENOTEMPTY || errno == EEXIST)
            return lockPath + QStringLiteral(" is a folder holding files, not a lock file");
        return lockPath + QStringLiteral(" is a folder that cannot be removed: ") +
               SystemError(errno);
    }
    // A link (only the link goes, never what it names), a FIFO, a socket, a
    // device's name or a file of another user's.
    if (::unlinkat(folderFd_, lockName_.constData(), 0) != 0 && errno != ENOENT)
        return lockPath + QStringLiteral(" cannot be replaced: ") + SystemError(errno);
    return {};
}

SingleCopy::HandOver SingleCopy::HandOverToRunningCopy() {
    sockaddr_un address;
    if (!MakeAddress(path_, address))
        return {};
    const auto deadline = std::chrono::steady_clock::now() + ListenWait;
    for (;;) {
        QByteArray answer;
        switch (AskOnce(address, answer)) {
        case Asked::Answered:
            return {true, QFile::decodeName(answer.chopped(1))};
        case Asked::GiveUp:
            return {};
        case Asked::TryAgain:
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return {};
        std::this_thread::sleep_for(RetryStep);
    }
}

bool SingleCopy::Listen() {
    if (listenFd_ >= 0)
        return true;
    if (Claim() != Decision::ThisCopyRuns)
        return false;
    sockaddr_un address;
    if (lockFd_ < 0 || !MakeAddress(path_, address))
        return false;
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0)
        return false;
    // The lock is ours, so whatever stands at the socket's name was left by a
    // copy that has ended: it goes (a link, never what it names), and so does
    // a folder with nothing in it.
    if (::unlinkat(folderFd_, socketName_.constData(), 0) != 0 && errno == EISDIR)
        ::unlinkat(folderFd_, socketName_.constData(), AT_REMOVEDIR);
    // Created for this user only, whatever the umask.
    const mode_t old = ::umask(0177);
    const int rc = ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::umask(old);
    if (rc != 0 || ::listen(listenFd_, SOMAXCONN) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    notifier_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleCopy::AcceptRequests);
    return true;
}

void SingleCopy::AcceptRequests() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (pending_.size() >= MaxPending)
            static_cast<PendingRequest*>(pending_.front())->Drop();
        pending_.append(new PendingRequest(
            fd, QFile::encodeName(folder_) + '\n', [this] { emit restoreRequested(); },
            [this](QObject* ended) { pending_.removeOne(ended); }, this));
    }
}
