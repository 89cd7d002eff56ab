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
// How long a start waits for a copy starting at the same moment to listen.
constexpr std::chrono::milliseconds ListenWait{5000};
constexpr std::chrono::milliseconds RetryStep{20};
// How long each side waits for the other's bytes.
constexpr int AnswerWaitMs = 2000;
constexpr int RequestWaitMs = 1000;
// Later starts being answered at once; more are turned away.
constexpr int MaxPending = 16;
constexpr qsizetype MaxAnswer = 4096;

bool MakeAddress(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    if (path.isEmpty() || bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

// A folder of this user's, mode 0700, reached without following a link.
bool IsPrivateFolder(const QByteArray& path) {
    struct stat st;
    return !path.isEmpty() && path.startsWith('/') && ::lstat(path.constData(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

// The program's own folder under the cache folder, made for this user only. One
// of this user's with a wider mode is narrowed; anyone else's is not used.
QString OwnCacheFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QByteArray path = QFile::encodeName(cache + QStringLiteral("/bramtove"));
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st;
    const bool ours = ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
                      ((st.st_mode & 07777) == 0700 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    return ours && IsPrivateFolder(path) ? QFile::decodeName(path) : QString();
}

// Waits for the descriptor to become readable; false on time-out or error.
bool WaitForInput(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) == 1 && !(p.revents & (POLLERR | POLLNVAL));
}

// One later start being answered, read without blocking: it is dropped when it
// sends anything but the request or does not send it in time.
class PendingRequest : public QObject {
public:
    PendingRequest(int fd, QByteArray answer, std::function<void()> granted,
                   std::function<void()> ended, QObject* parent)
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
        ended_();
        deleteLater();
    }

    int fd_;
    QByteArray answer_;
    QByteArray got_;
    std::function<void()> granted_;
    std::function<void()> ended_;
    QSocketNotifier notifier_;
    QTimer timer_;
    bool done_ = false;
};

} // namespace

QString PrivateRuntimeFolder() {
    // Read directly: the toolkit's own answer warns when the variable is
    // missing and falls back to a folder in the shared temporary folder.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime))
        return QDir::cleanPath(QFile::decodeName(runtime));
    return OwnCacheFolder();
}

void ProvideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString folder = OwnCacheFolder();
    if (!folder.isEmpty())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

SingleCopy::SingleCopy(const QString& name, QObject* parent)
    : QObject(parent), privateFolder_(PrivateRuntimeFolder()) {
    if (!privateFolder_.isEmpty())
        path_ = privateFolder_ + QLatin1Char('/') + name + QStringLiteral(".sock");
}

SingleCopy::~SingleCopy() {
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlink(QFile::encodeName(path_).constData());
    }
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool SingleCopy::Claim() {
    if (claimed_)
        return true;
    if (privateFolder_.isEmpty()) {
        claimed_ = true;
        return true;
    }
    if (lockFd_ < 0) {
        const QByteArray lock =
            QFile::encodeName(path_.chopped(5) + QStringLiteral(".lock")); // ".sock" off
        lockFd_ = ::open(lock.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    // A file that cannot be locked at all leaves the start undecided; it runs,
    // as it would without the rule.
    if (lockFd_ < 0 || ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        claimed_ = true;
    return claimed_;
}

SingleCopy::HandOver SingleCopy::HandOverToRunningCopy() {
    sockaddr_un address;
    if (!MakeAddress(path_, address))
        return {};
    const auto deadline = std::chrono::steady_clock::now() + ListenWait;
    int fd = -1;
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return {};
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            break;
        const int error = errno;
        ::close(fd);
        // Not yet listening, or a crash's socket not yet replaced, or busy.
        const bool starting = error == ENOENT || error == ECONNREFUSED || error == EAGAIN;
        if (!starting || std::chrono::steady_clock::now() >= deadline)
            return {};
        std::this_thread::sleep_for(RetryStep);
    }
    HandOver result;
    if (::send(fd, Restore, RestoreSize, MSG_NOSIGNAL) == RestoreSize) {
        result.asked = true;
        // The running copy answers with its folder and a line end, then closes.
        QByteArray answer;
        char buffer[512];
        while (answer.size() <= MaxAnswer && WaitForInput(fd, AnswerWaitMs)) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            answer.append(buffer, n);
            if (answer.endsWith('\n'))
                break;
        }
        if (answer.endsWith('\n') && answer.size() <= MaxAnswer)
            result.folder = QFile::decodeName(answer.chopped(1));
    }
    ::close(fd);
    return result;
}

bool SingleCopy::Listen() {
    if (listenFd_ >= 0)
        return true;
    if (!Claim())
        return false;
    sockaddr_un address;
    if (lockFd_ < 0 || !MakeAddress(path_, address))
        return false;
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0)
        return false;
    // The lock is ours, so whatever stands at the socket's name was left by a
    // copy that has ended.
    ::unlink(address.sun_path);
    // Created for this user only, whatever the umask.
    const mode_t old = ::umask(0177);
    const int rc = ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::umask(old);
    if (rc != 0 || ::listen(listenFd_, MaxPending) != 0) {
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
        if (pending_ >= MaxPending) {
            ::close(fd);
            continue;
        }
        ++pending_;
        new PendingRequest(
            fd, QFile::encodeName(folder_) + '\n', [this] { emit restoreRequested(); },
            [this] { --pending_; }, this);
    }
}
