#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

// The grey of the panels, and of the labels and option buttons on them.
inline const QColor PanelGrey(0xC0, 0xC0, 0xC0);

// A raised grey bevelled panel that holds other controls, shown and hidden
// with them, with an optional caption drawn in its centre.
class SSPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit SSPanel(QWidget* parent = nullptr);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
