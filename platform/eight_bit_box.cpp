#include "platform/eight_bit_box.h"

#include <algorithm>

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/eight_bit.h"

namespace {
class EightBitKeeper : public QObject {
public:
    explicit EightBitKeeper(QPlainTextEdit* box) : QObject(box), document_(box->document()) {
        connect(document_, &QTextDocument::contentsChange, this, &EightBitKeeper::Changed);
    }

private:
    void Changed(int from, int, int added) {
        if (busy_ || added <= 0)
            return;
        const int end = std::min(from + added, document_->characterCount() - 1);
        // Most edits bring only characters the 8-bit set holds as they are,
        // such as a typed key: those are seen without copying anything.
        bool asIs = true;
        for (int at = from; at < end && asIs; ++at) {
            const QChar c = document_->characterAt(at);
            asIs = !c.isMark() && !c.isSurrogate() &&
                   (ToEightBitChar(c) != '?' || c == QLatin1Char('?') ||
                    c == QChar::ParagraphSeparator || c == QChar::LineSeparator);
        }
        if (asIs)
            return;
        // An accent typed on its own joins the letter before it.
        const int start = from > 0 && document_->characterAt(from).isMark() ? from - 1 : from;
        QTextCursor edit(document_);
        edit.setPosition(start);
        edit.setPosition(end, QTextCursor::KeepAnchor);
        const QString text = edit.selectedText();
        const QString shaped = EightBitShape(text);
        if (shaped == text)
            return;
        busy_ = true;
        edit.joinPreviousEditBlock();
        edit.insertText(shaped);
        edit.endEditBlock();
        busy_ = false;
    }

    QTextDocument* document_;
    bool busy_ = false;
};
} // namespace

void KeepToEightBit(QPlainTextEdit* box) {
    new EightBitKeeper(box);
}
