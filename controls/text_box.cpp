/*
 * Reads a box's text with its line ends made plain, and passes incoming text to the taker once one
 * is set, leaving insertion to the toolkit until then.
 */
#include "controls/text_box.h"

#include <utility>

#include <QMimeData>
#include <QTextDocument>

QString RawPlainText(const QPlainTextEdit* box) {
    QString text = box->document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return text;
}

TakingTextBox::TakingTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

void TakingTextBox::SetTaker(Taker taker) {
    taker_ = std::move(taker);
}

bool TakingTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void TakingTextBox::insertFromMimeData(const QMimeData* source) {
    if (!taker_) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // A source without text is dropped here, so the taker is not called for it.
    if (source->hasText())
        taker_(source->text());
}
