#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

// Only one copy of the program runs for a user. Which copy runs is decided by a
// lock held on a file in a folder only this user can reach (the runtime folder,
// else a folder of the program's own under the user's cache folder); the kernel
// lets the lock go when its holder ends, however it ends. The copy that holds
// the lock listens on a socket beside it; a later start asks it to come to the
// front, learns the folder it works in, and then ends without touching anything.
// The running copy understands that one request and nothing else.
class SingleCopy : public QObject {
    Q_OBJECT
public:
    // `name` names the lock and the socket inside the private folder.
    explicit SingleCopy(const QString& name = QStringLiteral("bramtove"),
                        QObject* parent = nullptr);
    ~SingleCopy() override;
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    enum class Decision {
        ThisCopyRuns,    // the lock is this copy's
        AnotherCopyRuns, // another copy holds it
        Undecided,       // it cannot be taken; nothing may run as if it were held
    };
    // Takes the lock. Whatever stands in its place that no copy can hold (a
    // link, a folder with nothing in it, a FIFO, a file of another user's) is
    // replaced, and a lock file of this user's that cannot be opened is given
    // its mode back; only when none of that works is the start left undecided,
    // with the reason in whyUndecided().
    [[nodiscard]] Decision Claim();
    QString whyUndecided() const { return whyUndecided_; }

    struct HandOver {
        bool asked = false; // the running copy took the request and answered it
        QString folder;     // the folder the running copy works in, as it told it
    };
    // Asks the copy that holds the lock to come to the front, waiting a few
    // seconds for it to listen when it is starting at the same moment, and
    // asking again when it was dropped unanswered.
    HandOver HandOverToRunningCopy();

    // Claims the lock when not yet done and listens for later starts; a socket
    // left by a crash is replaced. False when this copy does not run or no
    // socket can be made (the lock still decides who runs).
    [[nodiscard]] bool Listen();
    // The folder told to later starts.
    void SetFolder(const QString& folder) { folder_ = folder; }

    // The private folder, or "" when there is none.
    QString folder() const { return privateFolder_; }

signals:
    void restoreRequested();

private:
    void AcceptRequests();
    Decision TakeLock();
    QString MendLock(int openError);
    QString privateFolder_;
    QString whyUndecided_;
    int folderFd_ = -1;
    QString path_;
    QString folder_;
    int lockFd_ = -1;
    QByteArray lockName_;
    QByteArray socketName_;
    bool claimed_ = false;
    int listenFd_ = -1;
    // The later starts being answered, oldest first.
    QList<QObject*> pending_;
    QSocketNotifier* notifier_ = nullptr;
};

// The folder the single-copy rule keeps its lock and socket in: $XDG_RUNTIME_DIR
// when it is a folder of this user's with mode 0700 and not a link, else
// "bramtove" under the user's cache folder, made so and checked the same way.
// "" when neither is such a folder; a shared folder is never used, and `why`
// (when given) then says what stood in the way.
QString PrivateRuntimeFolder(QString* why = nullptr);

// Called before the application object is made: without $XDG_RUNTIME_DIR the
// toolkit warns and makes a runtime folder in the shared temporary folder, so
// it is given the private folder above instead.
void ProvideRuntimeFolder();
