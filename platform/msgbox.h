#pragma once

#include <functional>

#include <QString>

// Every message box of the program goes through MsgBox. Type 16 is an OK
// button with the stop icon; type 36 is Yes and No with the question icon,
// Yes the default, and Esc or closing the box counts as No.
enum class MsgBoxType : int { Stop = 16, Question = 36 };
enum class MsgBoxAnswer : int { Ok = 1, Yes = 6, No = 7 };

MsgBoxAnswer MsgBox(const QString& text, MsgBoxType type, const QString& title);

// Tests replace the real boxes with a function that records and answers.
// An empty function restores the real boxes.
using MsgBoxAnswerer =
    std::function<MsgBoxAnswer(const QString& text, MsgBoxType type, const QString& title)>;
void SetMsgBoxAnswerer(MsgBoxAnswerer answerer);
