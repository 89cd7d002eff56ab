#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// Only one copy of the program runs for a user. The first copy listens on a
// local socket in the user's runtime folder that only this user can reach; a
// later start asks it to come to the front and then ends without touching
// anything. The running copy understands that one request and nothing else.
class SingleCopy : public QObject {
    Q_OBJECT
public:
    // `name` is the socket's name inside the user's runtime folder.
    explicit SingleCopy(const QString& name = QStringLiteral("bramtove"),
                        QObject* parent = nullptr);
    ~SingleCopy() override;
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    // True when another copy answered and was asked to come to the front.
    bool HandOverToRunningCopy();
    // Starts listening for later starts; a socket left by a crash is replaced.
    bool Listen();

    QString socketPath() const { return path_; }

signals:
    void restoreRequested();

private:
    void AcceptRequest();
    QString path_;
    int listenFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
