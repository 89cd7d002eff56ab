#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QObject;
class QWidget;

// Has the toolkit make the font engines of these fonts, and the pictures of
// `letters` in each, so that a window opened later draws its first frame from
// what is made: one font a turn of the event loop, so that a key pressed
// meanwhile waits for one font at most (2 ms for the largest). The pictures
// are drawn off the screen in the format of the windows' own drawing, where
// the toolkit keeps them for every drawing in that font. A registration of a
// font empties the toolkit's font cache: warm only after the last one. Stops
// when `owner` goes.
void WarmFontsWhenIdle(QObject* owner, const QList<QFont>& fonts, const QString& letters);

// The fonts the controls of this window and of every window within it are
// drawn in, each once.
QList<QFont> FontsOfControls(const QWidget* window);

// The printable ASCII characters, space to tilde.
QString PrintableAscii();
