#include "platform/msgbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QStyleHints>
#include <QWindow>

namespace {
MsgBoxAnswerer& Answerer() {
    static MsgBoxAnswerer answerer;
    return answerer;
}

// A question is answered only by input the operator began after seeing it.
// Input that comes before the box is on the screen was made before it (the
// window system delivers in order), a release or a repeat belongs to a press
// made before, and a press within the double-click time of the box coming up
// is the second click of a double click begun elsewhere: nobody can read a
// question and reach its button that fast.
class FreshInputOnly : public QObject {
public:
    // Watches the box and its controls, not the whole program: a filter added
    // to the program while a key is being handed round (the key that asked)
    // would have the filters before it see that key once more.
    explicit FreshInputOnly(QMessageBox* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        for (QWidget* control : box->findChildren<QWidget*>())
            control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::Show && box_->windowHandle())
            box_->windowHandle()->installEventFilter(this);
        if (event->type() == QEvent::Expose && !shown_.isValid() &&
            watched == box_->windowHandle() && box_->windowHandle()->isExposed())
            shown_.start();
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (!ForBox(watched) || KeyMayAnswer(static_cast<QKeyEvent*>(event)))
                return false;
            // An accepted override keeps the key from being taken as an access key.
            event->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return ForBox(watched) && !MouseMayAnswer(static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    // The box's controls; the window's own delivery is handed on to them.
    bool ForBox(QObject* watched) const {
        const auto* widget = qobject_cast<QWidget*>(watched);
        return widget && widget->window() == box_;
    }

    bool KeyMayAnswer(QKeyEvent* key) {
        const int code = key->key();
        if (key->type() == QEvent::KeyRelease)
            return keysDown_.remove(code);
        if (key->isAutoRepeat())
            return keysDown_.contains(code);
        if (!shown_.isValid())
            return false;
        // The override query comes first for a press; the press itself follows.
        if (key->type() == QEvent::KeyPress)
            keysDown_.insert(code);
        return true;
    }

    bool MouseMayAnswer(const QMouseEvent* mouse) {
        const int button = static_cast<int>(mouse->button());
        if (mouse->type() == QEvent::MouseButtonRelease)
            return buttonsDown_.remove(button);
        if (mouse->type() == QEvent::MouseButtonDblClick)
            return buttonsDown_.contains(button);
        if (!shown_.isValid() ||
            shown_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval())
            return false;
        buttonsDown_.insert(button);
        return true;
    }

    QMessageBox* box_;
    QElapsedTimer shown_;
    QSet<int> keysDown_;
    QSet<int> buttonsDown_;
};
} // namespace

void SetMsgBoxAnswerer(MsgBoxAnswerer answerer) {
    Answerer() = std::move(answerer);
}

MsgBoxAnswer MsgBox(QWidget* parent, const QString& text, MsgBoxType type, const QString& title) {
    if (Answerer())
        return Answerer()(text, type, title);

    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    // Call signs and file names are shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    if (type == MsgBoxType::Question) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        new FreshInputOnly(&box);
        return box.exec() == QMessageBox::Yes ? MsgBoxAnswer::Yes : MsgBoxAnswer::No;
    }
    box.setIcon(QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Ok);
    new FreshInputOnly(&box);
    box.exec();
    return MsgBoxAnswer::Ok;
}
