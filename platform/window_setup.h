#pragma once

#include <functional>

class QIcon;
class QWidget;

// Twips (1/1440 inch) per screen pixel: 15 at 96 pixels per inch. The screen
// is asked on the main thread only; any other thread answers what it was
// handed (HandOverTwipsPerPixel).
double TwipsPerPixel();
// Makes this thread's TwipsPerPixel the value the main thread worked out.
void HandOverTwipsPerPixel(double twipsPerPixel);
// A length in twips as pixels at the screen's twips per pixel.
int Twips(int twips);
// The pixels of the em that the toolkit draws a point size in on this screen.
int PixelsOfPoints(double points);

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
