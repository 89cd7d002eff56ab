#pragma once

#include <QString>

class QPlainTextEdit;

// The text of a multi-line box as the files take it: lines separated by LF,
// a non-breaking space kept as it is (the toolkit's plain text turns it into
// a blank).
QString RawPlainText(const QPlainTextEdit* box);
