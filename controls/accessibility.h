#pragma once

class QString;
class QWidget;

// What a screen reader is told of the program's own kinds of control: a panel
// with a caption is the text it draws, one without is a plain pane; a control
// that paints its own text (marked by `SetPaintedText`) is static text; a
// window of the program's own is a dialog when it is modal and a frame
// otherwise, named by its caption. Installed once, before the first window.
void InstallAccessibleKinds();

// The text `control` paints, told to a screen reader as its static text.
void SetPaintedText(QWidget* control, const QString& text);
