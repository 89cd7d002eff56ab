#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose caption colour is set at run time.
class SSCommand : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)
public:
    explicit SSCommand(QWidget* parent = nullptr);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);

private:
    QColor foreColor_{Qt::black};
};
