#pragma once

#include <functional>

class QIcon;
class QWidget;

// Twips (1/1440 inch) per pixel of the windows' layout: always 15. The windows
// are laid out in the pixels of a 96-dpi screen, which the toolkit's display
// scale turns into the screen's own; a font dpi of the desktop changes neither.
double TwipsPerPixel();
// A length in twips as pixels of the layout.
int Twips(int twips);
// The pixels of the em of a point size in the layout (at 96 dpi).
int PixelsOfPoints(double points);
// The point size to give the toolkit for a design size in points, so that it
// draws it in PixelsOfPoints(points) pixels of the layout whatever font dpi the
// desktop sets: the windows' text keeps to their layout. At 96 dpi, `points`.
double ScreenPoints(double points);

// Centres the window on its screen without changing its size.
void CentreOnScreen(QWidget* window);

// A fixed frame with a title bar; `minimise` adds the minimise button. There is
// never a maximise button.
void SetFixedFrame(QWidget* window, bool minimise);

// The style's focus mark drawn from the window's first showing, not only once
// Tab has been pressed in it: a page change or a handler may move the focus,
// and the keyboard must see where it went.
void ShowFocusMarks(QWidget* window);

// The program icon at every size it is drawn in, from the program's resources.
QIcon ProgramIcon();

// Runs `work` once, right after the window has drawn its first frame, so that
// work whose result that frame does not show does not hold it up. Nothing runs
// for a window that is never shown.
void AfterFirstFrame(QWidget* window, std::function<void()> work);
