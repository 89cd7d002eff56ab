#pragma once

#include <functional>

class QWidget;

// The control's LostFocus: the focus has gone to another control. Opening the
// control's own drop-down and a message box or another window coming to the
// front do not count, so a handler never runs halfway through another one.
void InstallLostFocus(QWidget* control, std::function<void()> onLostFocus);
