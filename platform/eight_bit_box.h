#pragma once

class QPlainTextEdit;

// What a box shows is what the 8-bit files will hold: a character with no
// 8-bit form is shown as '?' the moment it comes in, by whatever road
// (typing, an input method, a paste, a drop, the program), as saving writes it.
void KeepToEightBit(QPlainTextEdit* box);
