/*
 * Turns the Unicode paragraph and line separators of a document's raw text into LF.
 */
#include "platform/text_box.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString RawPlainText(const QPlainTextEdit* box) {
    QString text = box->document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return text;
}
