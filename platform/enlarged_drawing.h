#pragma once

class QWidget;

// The windows are laid out in pixels of a 96-dpi screen and their bitmap faces
// have strikes for that screen only. On a screen scaled by the desktop, a
// window given here is drawn as at 96 dpi and the picture enlarged to the
// screen, each pixel to a whole block of the screen's pixels (a square of s by
// s at a whole scale s); its menu bar and menus are left to the toolkit.
void DrawEnlarged(QWidget* window);
