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
