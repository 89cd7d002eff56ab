#pragma once

class QPlainTextEdit;
class QString;
class QTextCursor;

// What a box shows is what the 8-bit files will hold: a character with no
// 8-bit form is shown as '?' the moment it comes in, by whatever road
// (typing, an input method, a paste, a drop, the program), as saving writes it.
void KeepToEightBit(QPlainTextEdit* box);

// Text the program puts into such a box, in one step: one pass over the text
// decides whether it is in the 8-bit form already (text made from 8-bit bytes
// always is) or shapes it once, and it goes in as one edit (one undo step, one
// layout) that the box's own check does not go over again.
void InsertEightBit(QTextCursor& at, const QString& text);
// The same for the whole text of the box, as setPlainText sets it.
void SetEightBitText(QPlainTextEdit* box, const QString& text);
