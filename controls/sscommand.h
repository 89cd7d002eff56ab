#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose caption colour is set at run time. Only the caption is
// drawn in that colour; the face is drawn with the palette every button
// shares, so the style draws it once for all buttons of the same size.
// Its access key gives it the focus before it clicks, as a click with the mouse
// does, so the control that had the focus has lost it by the time the button's
// handler runs; the click comes at once, not after the toolkit's animation.
class QAbstractButton;

// Clicks the button at once, as a key does: it is drawn pressed with the first
// drawing after its action, and stays so for the toolkit's click time.
void ClickAtOnce(QAbstractButton* button);

class SSCommand : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)
public:
    explicit SSCommand(QWidget* parent = nullptr);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QColor foreColor_{Qt::black};
};
