#include "controls/eight_bit_box.h"

#include <algorithm>
#include <utility>

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/eight_bit.h"

namespace {
const QString KeeperName = QStringLiteral("eightBitKeeper");

// Up to this many added characters are looked at one by one in the document;
// more are taken out of it once.
constexpr int FewCharacters = 64;

bool AsIsInDocument(const QTextDocument* document, int from, int end) {
    for (int at = from; at < end; ++at) {
        const QChar c = document->characterAt(at);
        if (c.isMark() || c.isSurrogate() ||
            (ToEightBitChar(c) == '?' && c != QLatin1Char('?') && c != QChar::ParagraphSeparator &&
             c != QChar::LineSeparator))
            return false;
    }
    return true;
}

class EightBitKeeper : public QObject {
public:
    explicit EightBitKeeper(QTextDocument* document) : QObject(document), document_(document) {
        setObjectName(KeeperName);
        connect(document_, &QTextDocument::contentsChange, this, &EightBitKeeper::Changed);
    }

    // Runs `edit` with the check off: for text that is in the 8-bit form.
    template <typename Edit> void Unchecked(Edit&& edit) {
        const bool was = std::exchange(busy_, true);
        edit();
        busy_ = was;
    }

private:
    void Changed(int from, int, int added) {
        if (busy_ || added <= 0)
            return;
        const int end = std::min(from + added, document_->characterCount() - 1);
        // Most edits are a typed key, seen without copying anything.
        const bool few = end - from <= FewCharacters;
        if (few && AsIsInDocument(document_, from, end))
            return;
        // An accent typed on its own joins the letter before it.
        const int start = from > 0 && document_->characterAt(from).isMark() ? from - 1 : from;
        QTextCursor edit(document_);
        edit.setPosition(start);
        edit.setPosition(end, QTextCursor::KeepAnchor);
        const QString text = edit.selectedText();
        if (!few && IsEightBitAsIs(text))
            return;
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

EightBitKeeper* KeeperOf(QTextDocument* document) {
    return static_cast<EightBitKeeper*>(
        document->findChild<QObject*>(KeeperName, Qt::FindDirectChildrenOnly));
}

// The text in the 8-bit form, and whether the box's check may pass over it: an
// accent at its start is left to the check, which joins it to the letter
// before it in the box.
std::pair<QString, bool> Shaped(const QString& text) {
    if (!text.isEmpty() && text.front().isMark())
        return {text, false};
    return {IsEightBitAsIs(text) ? text : EightBitShape(text), true};
}
} // namespace

void KeepToEightBit(QPlainTextEdit* box) {
    new EightBitKeeper(box->document());
}

void InsertEightBit(QTextCursor& at, const QString& text) {
    const auto [shaped, whole] = Shaped(text);
    EightBitKeeper* keeper = KeeperOf(at.document());
    if (!keeper || !whole) {
        at.insertText(shaped);
        return;
    }
    keeper->Unchecked([&] { at.insertText(shaped); });
}

void SetEightBitText(QPlainTextEdit* box, const QString& text) {
    const auto [shaped, whole] = Shaped(text);
    EightBitKeeper* keeper = KeeperOf(box->document());
    if (!keeper || !whole) {
        box->setPlainText(shaped);
        return;
    }
    keeper->Unchecked([&] { box->setPlainText(shaped); });
}
