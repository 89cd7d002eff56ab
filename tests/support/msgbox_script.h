#pragma once

#include <QList>
#include <QString>

// Replaces the real message boxes for the life of the object: every box asked
// is recorded, and answered from the queue (Yes for questions, OK otherwise,
// once the queue is empty).
class MsgBoxScript {
public:
    struct Asked {
        QString text;
        int type;
        QString title;
    };

    MsgBoxScript();
    ~MsgBoxScript();
    MsgBoxScript(const MsgBoxScript&) = delete;
    MsgBoxScript& operator=(const MsgBoxScript&) = delete;

    // Queues answers (MbYes, MbNo, MbOk) for the next boxes, in order.
    void answer(std::initializer_list<int> answers);
    const QList<Asked>& asked() const { return asked_; }
    void clear() { asked_.clear(); }

private:
    QList<int> answers_;
    QList<Asked> asked_;
};
