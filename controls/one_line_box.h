#pragma once

class QLineEdit;

// Keeps a single-line box to one line: of text pasted or dropped into it only
// what comes before the first line break goes in, so no answer can add lines
// to a file.
void KeepToOneLine(QLineEdit* box);

// The same, and what the box shows is what the 8-bit files will hold: a
// character with no 8-bit form comes in as '?', as saving writes it.
void KeepToOneEightBitLine(QLineEdit* box);
