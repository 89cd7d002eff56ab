#pragma once

#include <QList>
#include <QString>

#include "platform/msgbox.h"

// Replaces the real message boxes for the life of the object: every box asked
// is recorded, and answered from the queue (Yes for questions, OK otherwise,
// once the queue is empty).
class MsgBoxScript {
public:
    struct Asked {
        QString text;
        int type; // 16 or 36
        QString title;
    };

    MsgBoxScript();
    ~MsgBoxScript();
    MsgBoxScript(const MsgBoxScript&) = delete;
    MsgBoxScript& operator=(const MsgBoxScript&) = delete;

    // Queues answers (MsgBoxAnswer::Yes, MsgBoxAnswer::No, MsgBoxAnswer::Ok) for the next boxes, in
    // order.
    void answer(std::initializer_list<MsgBoxAnswer> answers);
    const QList<Asked>& asked() const { return asked_; }
    void clear() { asked_.clear(); }

private:
    QList<MsgBoxAnswer> answers_;
    QList<Asked> asked_;
};
