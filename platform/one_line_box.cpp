#include "platform/one_line_box.h"

#include <algorithm>

#include <QLineEdit>
#include <QValidator>

namespace {

// Line ends can only come in with an insertion, which ends at the cursor, so
// cutting from the first line end to the cursor drops the rest of the paste
// and keeps the text after it.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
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
        return Acceptable;
    }
};

} // namespace

void KeepToOneLine(QLineEdit* box) {
    box->setValidator(new OneLineValidator(box));
}
