#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Posts a key press and release to the control, so that it arrives after the
// handler that sends it has finished, as a typed key would.
void PostKeystroke(QWidget* target, Qt::Key key, const QString& text,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The same, to whichever control has the focus when it is posted.
void PostKeystrokeToFocus(Qt::Key key, const QString& text,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier);
