#pragma once

// The keys every window of the program treats alike, whichever control has
// the focus: Enter and keypad Enter press a focused push button; an Alt chord
// types nothing in any box; after Alt alone, a menu bar item's letter runs the
// item when it is a command with no drop-down. Installed once for the whole
// program; each window asks for it as it is built.
void InstallWindowKeys();
