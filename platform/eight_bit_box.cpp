#include "platform/eight_bit_box.h"

#include <algorithm>

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/eight_bit.h"

QString AsEightBitText(const QString& text) {
    return FromEightBit(ToEightBit(text));
}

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
        QTextCursor edit(document_);
        edit.setPosition(from);
        edit.setPosition(std::min(from + added, document_->characterCount() - 1),
                         QTextCursor::KeepAnchor);
        const QString text = edit.selectedText();
        busy_ = true;
        bool editing = false;
        // From the end, so that each mend leaves the positions before it as they are.
        for (auto i = text.size() - 1; i >= 0; --i) {
            const QChar c = text.at(i);
            // Line breaks have no 8-bit form here, but are written as CR LF.
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
                continue;
            // A pair of surrogates is one character, so one '?'.
            const bool pair = c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate();
            if (!pair && (ToEightBitChar(c) != '?' || c == QLatin1Char('?')))
                continue;
            const auto start = static_cast<int>(pair ? i - 1 : i);
            if (!editing) {
                edit.joinPreviousEditBlock();
                editing = true;
            }
            edit.setPosition(from + start);
            edit.setPosition(from + static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
            edit.insertText(QStringLiteral("?"));
            if (pair)
                --i;
        }
        if (editing)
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
