#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Only one copy of the program runs for a user. The first copy listens on a
// local socket that only this user can reach; a later start asks it to come
// to the front and then ends without touching anything.
class SingleCopy : public QObject {
    Q_OBJECT
public:
    // `name` is the socket's name inside the user's runtime folder.
    explicit SingleCopy(const QString& name = QStringLiteral("bramtove"),
                        QObject* parent = nullptr);
    ~SingleCopy() override;

    // True when another copy answered and was asked to come to the front.
    bool HandOverToRunningCopy();
    // Starts listening for later starts; a socket left by a crash is replaced.
    bool Listen();

    QString socketPath() const { return path_; }

signals:
    void restoreRequested();

private:
    void ReadRequest();
    QString path_;
    QLocalServer* server_ = nullptr;
};
