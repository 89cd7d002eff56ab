/*
 * Answers message boxes from a script by installing a callback that lives as long as the object.
 */
#include "tests/support/msgbox_script.h"

#include "platform/msgbox.h"

MsgBoxScript::MsgBoxScript() {
    SetMsgBoxAnswerer([this](const QString& text, MsgBoxType type, const QString& title) {
        // Recorded before the answer is picked, so boxes given the default answer are listed too.
        asked_.append({text, static_cast<int>(type), title});
        if (!answers_.isEmpty())
            return answers_.takeFirst();
        return type == MsgBoxType::Question ? MsgBoxAnswer::Yes : MsgBoxAnswer::Ok;
    });
}

MsgBoxScript::~MsgBoxScript() {
    // The callback holds this object's address, so it must not outlive it.
    SetMsgBoxAnswerer({});
}

void MsgBoxScript::answer(std::initializer_list<MsgBoxAnswer> answers) {
    for (const MsgBoxAnswer a : answers)
        answers_.append(a);
}
