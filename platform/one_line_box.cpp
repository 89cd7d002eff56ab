#include "platform/one_line_box.h"

#include <algorithm>

#include <QLineEdit>
#include <QValidator>

#include "platform/eight_bit.h"

namespace {

// Line ends can only come in with an insertion, which ends at the cursor, so
// cutting from the first line end to the cursor drops the rest of the paste
// and keeps the text after it.
class OneLineValidator : public QValidator {
public:
    OneLineValidator(QObject* parent, bool eightBit) : QValidator(parent), eightBit_(eightBit) {}
    State validate(QString& text, int& pos) const override {
        qsizetype end = -1;
        for (qsizetype i = 0; i < text.size() && end < 0; ++i)
            if (text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r'))
                end = i;
        if (end >= 0) {
            const qsizetype stop = std::max<qsizetype>(pos, end);
            text.remove(end, stop - end);
            pos = static_cast<int>(end);
        }
        if (eightBit_)
            ToEightBitShape(text, pos);
        return Acceptable;
    }

private:
    // Each character with no 8-bit form becomes one '?', a pair of surrogates too.
    static void ToEightBitShape(QString& text, int& pos) {
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            const QChar c = text.at(i);
            const bool pair = c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate();
            if (!pair && (ToEightBitChar(c) != '?' || c == QLatin1Char('?')))
                continue;
            const qsizetype start = pair ? i - 1 : i;
            text.replace(start, i - start + 1, QStringLiteral("?"));
            if (pair) {
                if (pos > start)
                    --pos;
                --i;
            }
        }
    }

    bool eightBit_;
};

} // namespace

void KeepToOneLine(QLineEdit* box) {
    box->setValidator(new OneLineValidator(box, false));
}

void KeepToOneEightBitLine(QLineEdit* box) {
    box->setValidator(new OneLineValidator(box, true));
}
