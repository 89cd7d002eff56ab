#pragma once

class QLineEdit;

// Keeps a single-line answer box to one line: of text pasted or dropped into
// it only the first line goes in, so no answer can add lines to a script.
void KeepToOneLine(QLineEdit* box);
