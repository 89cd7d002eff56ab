#include "platform/single_copy.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
const QByteArray kRestore = QByteArrayLiteral("RESTORE\n");
constexpr int kWaitMs = 1000;
} // namespace

SingleCopy::SingleCopy(const QString& name, QObject* parent) : QObject(parent) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    path_ = folder + QLatin1Char('/') + name + QStringLiteral(".sock");
}

SingleCopy::~SingleCopy() = default;

bool SingleCopy::HandOverToRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    socket.write(kRestore);
    socket.waitForBytesWritten(kWaitMs);
    // The running copy closes the connection once it has the request.
    socket.waitForDisconnected(kWaitMs);
    return true;
}

bool SingleCopy::Listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path_)) {
        // Nobody answered on it, so the socket was left behind by a crash.
        QLocalServer::removeServer(path_);
        if (!server_->listen(path_))
            return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // Only the one request is understood; anything else is dropped.
                if (socket->bytesAvailable() < kRestore.size())
                    return;
                const bool restore = socket->read(kRestore.size()) == kRestore;
                socket->disconnectFromServer();
                if (restore)
                    emit restoreRequested();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}
