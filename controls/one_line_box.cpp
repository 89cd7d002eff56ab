#include "controls/one_line_box.h"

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
    static void ToEightBitShape(QString& text, int& pos) {
        const QString shaped = EightBitShape(text);
        if (shaped == text)
            return;
        pos = static_cast<int>(EightBitShape(text.left(pos)).size());
        text = shaped;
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
