#include "controls/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include "platform/eight_bit.h"
#include "rules/key_codes.h"

int KeyAscii(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Ascii(KeyCode::KeyEnter);
    case Qt::Key_Escape:
        return Ascii(KeyCode::KeyEsc);
    case Qt::Key_Backspace:
        return Ascii(KeyCode::KeyBackspace);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return -1; // moves the focus; never a typed character here
    case Qt::Key_Delete:
        return -1; // deletes without typing a character, whatever text it carries
    default:
        break;
    }
    const QString text = event->text();
    // An Alt chord is an access key or nothing; it never types its letter.
    if (text.isEmpty() || (event->modifiers() & Qt::AltModifier))
        return -1;
    return static_cast<unsigned char>(ToEightBitChar(text.at(0)));
}

namespace {

// Watches the whole application, because a key goes to whichever control has
// the focus; only the first delivery of each key counts (Qt hands an ignored
// key on to the parents, and those deliveries pass here as well).
class KeyPreviewFilter : public QObject {
public:
    KeyPreviewFilter(QWidget* window, std::function<void(int)> onKey)
        : QObject(window), window_(window), onKey_(std::move(onKey)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // The menu bar, reached by Alt alone, keeps its keys: Esc there only
        // leaves it.
        if (widget->window() != window_ || qobject_cast<QMenuBar*>(widget))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The same event reaching a parent of its last receiver is Qt handing
        // it on; a key event at the same address elsewhere is a new key.
        if (key == last_ && lastReceiver_ && lastReceiver_ != widget &&
            widget->isAncestorOf(lastReceiver_))
            return false;
        last_ = key;
        lastReceiver_ = widget;
        const int ascii = KeyAscii(key);
        if (ascii >= 0 && window_)
            onKey_(ascii);
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void(int)> onKey_;
    const QKeyEvent* last_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

// What a control's own key handler makes of a key.
struct KeyResult {
    bool discard = false;
    std::optional<AnswerKey> answer;
};

class ControlKeyFilter : public QObject {
public:
    ControlKeyFilter(QWidget* control, std::function<KeyResult(int)> onKey)
        : QObject(control), control_(control), onKey_(std::move(onKey)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int ascii = KeyAscii(static_cast<QKeyEvent*>(event));
        if (ascii < 0)
            return false;
        const KeyResult result = onKey_(ascii);
        if (!result.answer)
            return result.discard;
        // The typed key is handed to the control itself here, past the filters
        // that have seen it already, so that the answer follows it directly.
        static_cast<QObject*>(control_)->event(event);
        QKeyEvent press(QEvent::KeyPress, result.answer->key, Qt::NoModifier, result.answer->text);
        QKeyEvent release(QEvent::KeyRelease, result.answer->key, Qt::NoModifier,
                          result.answer->text);
        QCoreApplication::sendEvent(control_, &press);
        QCoreApplication::sendEvent(control_, &release);
        return true;
    }

private:
    QWidget* control_;
    std::function<KeyResult(int)> onKey_;
};

} // namespace

void InstallControlKeyAnswer(QWidget* control,
                             std::function<std::optional<AnswerKey>(int keyAscii)> onKey) {
    new ControlKeyFilter(control, [onKey = std::move(onKey)](int keyAscii) {
        return KeyResult{.discard = false, .answer = onKey(keyAscii)};
    });
}

void InstallKeyPreview(QWidget* window, std::function<void(int keyAscii)> onKey) {
    new KeyPreviewFilter(window, std::move(onKey));
}

void InstallControlKeyPress(QWidget* control, std::function<bool(int keyAscii)> onKey) {
    new ControlKeyFilter(control, [onKey = std::move(onKey)](int keyAscii) {
        return KeyResult{.discard = onKey(keyAscii), .answer = std::nullopt};
    });
}
