#include "tests/support/msgbox_script.h"

#include "platform/msgbox.h"

MsgBoxScript::MsgBoxScript() {
    SetMsgBoxAnswerer([this](const QString& text, int type, const QString& title) {
        asked_.append({text, type, title});
        if (!answers_.isEmpty())
            return answers_.takeFirst();
        return type == MbQuestion ? int(MbYes) : int(MbOk);
    });
}

MsgBoxScript::~MsgBoxScript() {
    SetMsgBoxAnswerer({});
}

void MsgBoxScript::answer(std::initializer_list<int> answers) {
    for (int a : answers)
        answers_.append(a);
}
