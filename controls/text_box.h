#pragma once

#include <functional>

#include <QPlainTextEdit>
#include <QString>

// The text of a multi-line box as the files take it: lines separated by LF,
// a non-breaking space kept as it is (the toolkit's plain text turns it into
// a blank).
QString RawPlainText(const QPlainTextEdit* box);

// A multi-line box whose window takes the text that comes in by the
// toolkit's own roads (Ctrl+V, Shift+Insert, the middle button, a drop): the
// text is read once and handed over, with the caret where it is to go, in
// place of the box inserting it itself. Whether text can come in is decided
// from the formats offered, without reading the text.
class TakingTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TakingTextBox(QWidget* parent = nullptr);

    using Taker = std::function<void(const QString& text)>;
    void SetTaker(Taker taker);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    Taker taker_;
};
