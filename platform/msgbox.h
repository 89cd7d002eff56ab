#pragma once

#include <functional>

#include <QString>

// Every message box of the program goes through MsgBox. Type 16 is an OK
// button with the stop icon; type 36 is Yes and No with the question icon,
// Yes the default, and Esc or closing the box counts as No.
enum MsgBoxAnswer : int { MbOk = 1, MbYes = 6, MbNo = 7 };
enum MsgBoxType : int { MbStop = 16, MbQuestion = 36 };

int MsgBox(const QString& text, int type, const QString& title);

// Tests replace the real boxes with a function that records and answers.
// An empty function restores the real boxes.
using MsgBoxAnswerer = std::function<int(const QString& text, int type, const QString& title)>;
void SetMsgBoxAnswerer(MsgBoxAnswerer answerer);
