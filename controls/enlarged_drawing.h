#pragma once

class QWidget;

// The windows are laid out in pixels of a 96-dpi screen and their bitmap faces
// have strikes for that screen only. On a screen scaled by the desktop, a
// window given here is drawn as at 96 dpi and the picture enlarged to the
// screen nearest-neighbour, each pixel to a block of the screen's pixels (a
// square of s by s at a whole scale s; one or two pixels wide and high in turn
// at 1.5); its menu bar and menus are left to the toolkit. A widget given here
// that is not a window has the whole of its window drawn so.
void DrawEnlarged(QWidget* window);
