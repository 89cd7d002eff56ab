#pragma once

#include <functional>

class QWidget;

// The control's LostFocus: the focus has gone to another control. Opening the
// control's own drop-down and a message box or another window coming to the
// front do not count, so a handler never runs halfway through another one.
void InstallLostFocus(QWidget* control, std::function<void()> onLostFocus);

// The control's GotFocus: the focus has come to it from another control; the
// window coming back to the front, or a menu or drop-down closing, do not count.
void InstallGotFocus(QWidget* control, std::function<void()> onGotFocus);

// Runs `beforeInput` once, before the control or any control inside it first
// handles a key, a click, the wheel or an input method: for work put off that
// must be done before the operator can reach its result.
void InstallBeforeInput(QWidget* control, std::function<void()> beforeInput);
