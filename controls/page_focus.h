#pragma once

class QWidget;

// For windows whose pages (panels) lie one over the other: a control is
// covered when a panel shown in front of it (stacked above it or above one of
// its parents) overlaps it.
bool IsCovered(const QWidget* control);

// Tab (next) and Shift+Tab in such a window: the focus moves, in the tab order,
// among the controls that can take it and are not covered. False when none can.
bool FocusNextUncovered(QWidget* window, bool next);

// Keeps what the page in front covers hidden, so that neither the keyboard
// nor a screen reader meets a control nobody can see, and shows it again once
// that page goes. At every page change a focus left on a covered or hidden
// control moves to the first control of the page in front; a handler that
// names another one sets it after the change.
void KeepCoveredPagesHidden(QWidget* window);
