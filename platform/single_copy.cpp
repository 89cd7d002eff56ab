#include "platform/single_copy.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

namespace {

constexpr char kRestore[] = "RESTORE\n";
constexpr std::size_t kRestoreSize = sizeof kRestore - 1;
constexpr int kWaitMs = 1000;

bool MakeAddress(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

// Waits for the descriptor to become ready; false on time-out or error.
bool WaitFor(int fd, short events) {
    pollfd p{fd, events, 0};
    return ::poll(&p, 1, kWaitMs) == 1 && !(p.revents & (POLLERR | POLLNVAL));
}

} // namespace

SingleCopy::SingleCopy(const QString& name, QObject* parent) : QObject(parent) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    path_ = folder + QLatin1Char('/') + name + QStringLiteral(".sock");
}

SingleCopy::~SingleCopy() {
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlink(QFile::encodeName(path_).constData());
    }
}

bool SingleCopy::HandOverToRunningCopy() {
    sockaddr_un address;
    if (!MakeAddress(path_, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool handed = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, kRestore, kRestoreSize, MSG_NOSIGNAL) == static_cast<ssize_t>(kRestoreSize)) {
        handed = true;
        // The running copy closes the connection once it has the request.
        char byte;
        if (WaitFor(fd, POLLIN))
            (void)::recv(fd, &byte, 1, 0);
    }
    ::close(fd);
    return handed;
}

bool SingleCopy::Listen() {
    sockaddr_un address;
    if (!MakeAddress(path_, address))
        return false;
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0)
        return false;
    // Created for this user only, whatever the umask.
    const mode_t old = ::umask(0177);
    int rc = ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (rc != 0 && errno == EADDRINUSE) {
        // Nobody answered on it (HandOverToRunningCopy came first), so it was
        // left behind by a crash.
        ::unlink(address.sun_path);
        rc = ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    ::umask(old);
    if (rc != 0 || ::listen(listenFd_, 4) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    notifier_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleCopy::AcceptRequest);
    return true;
}

void SingleCopy::AcceptRequest() {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    // Only a process of this same user can be talking here; anything but the
    // one request is dropped.
    char buffer[kRestoreSize];
    std::size_t got = 0;
    while (got < kRestoreSize && WaitFor(fd, POLLIN)) {
        const ssize_t n = ::recv(fd, buffer + got, kRestoreSize - got, 0);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got == kRestoreSize && std::memcmp(buffer, kRestore, kRestoreSize) == 0)
        emit restoreRequested();
}
