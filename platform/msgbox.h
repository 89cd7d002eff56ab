#pragma once

#include <functional>

#include <QString>

class QWidget;

// Every message box of the program goes through MsgBox. Type 16 is an OK
// button with the stop icon; type 36 is Yes and No with the question icon,
// Yes the default, and Esc or closing the box counts as No. The box belongs to
// `parent`, the window that asks (none before any window is shown): it is
// modal to it and shown over it.
enum class MsgBoxType : int { Stop = 16, Question = 36 };
enum class MsgBoxAnswer : int { Ok = 1, Yes = 6, No = 7 };

MsgBoxAnswer MsgBox(QWidget* parent, const QString& text, MsgBoxType type, const QString& title);

// Tests replace the real boxes with a function that records and answers.
// An empty function restores the real boxes.
using MsgBoxAnswerer =
    std::function<MsgBoxAnswer(const QString& text, MsgBoxType type, const QString& title)>;
void SetMsgBoxAnswerer(MsgBoxAnswerer answerer);
