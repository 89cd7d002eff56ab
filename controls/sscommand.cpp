#include "controls/sscommand.h"

#include "controls/button_face.h"

#include <utility>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QWindow>

namespace {
// How long a button clicked by a key is drawn pressed, as the toolkit's own
// animated click draws it.
constexpr qint64 PressedLookMs = 100;

// The longest a window waits for the window its button opened to be drawn,
// well within the time its button is drawn pressed.
constexpr int HeldDrawingMs = 50;

// Pixels between the button's edge and its focus frame.
constexpr int FocusInset = 3;

// The style keeps each face it has drawn under the palette object it was drawn
// with, and every widget has a palette object of its own; so the faces are
// drawn with one object for all buttons of the same colours.
QPalette FacePalette(const QPalette& own) {
    static QPalette shared;
    if (!(shared == own))
        shared = own;
    QPalette face = shared;
    face.setCurrentColorGroup(own.currentColorGroup());
    return face;
}
// A key moves the focus and draws the button pressed as it acts, where a mouse
// did both at the press, before the release that acts: so the button's window
// is drawn after the first drawing of a window the action opened, which then
// comes as soon as by mouse.
class DrawOpenedFirst : public QObject {
public:
    DrawOpenedFirst(QWidget* held, QWindow* opened) : QObject(held), held_(held), opened_(opened) {
        QCoreApplication::removePostedEvents(held, QEvent::UpdateRequest);
        opened->installEventFilter(this);
        QTimer::singleShot(HeldDrawingMs, this, &DrawOpenedFirst::Release);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Once it is shown and has the keyboard, which draws its focus; queued,
        // so that it comes after that drawing.
        const QEvent::Type type = event->type();
        if ((type == QEvent::Expose || type == QEvent::FocusIn) && opened_->isExposed() &&
            opened_->isActive())
            QTimer::singleShot(0, this, &DrawOpenedFirst::Release);
        return false;
    }

private:
    void Release() {
        if (std::exchange(released_, true))
            return;
        if (opened_)
            opened_->removeEventFilter(this);
        // What was to be drawn is still marked; only the request to draw it was held.
        QCoreApplication::postEvent(held_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        deleteLater();
    }

    QWidget* held_;
    QPointer<QWindow> opened_;
    bool released_ = false;
};

QList<QWindow*> ShownWindows() {
    QList<QWindow*> shown;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible())
            shown.append(window);
    return shown;
}
} // namespace

SSCommand::SSCommand(QWidget* parent) : QPushButton(parent) {}

void SSCommand::setForeColor(const QColor& color) {
    if (color == foreColor_)
        return;
    foreColor_ = color;
    update();
}

// What the style draws for a push button (face, caption, focus frame), with
// the caption's colour taken from the button rather than from its palette.
void SSCommand::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton caption = option;
    option.palette = FacePalette(option.palette);
    if (StyleFaceIsOff(painter) && !isFlat())
        DrawButtonFace(painter, option);
    else
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
    caption.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    caption.palette.setColor(QPalette::ButtonText, foreColor_);
    caption.palette.setColor(QPalette::Disabled, QPalette::ButtonText, foreColor_.lighter(150));
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);
    // The focus as 3D buttons always showed it: a dotted frame inside the
    // face, whenever the button has the focus, however it came by it.
    if (hasFocus()) {
        QPen dots(palette().color(QPalette::WindowText), 0);
        dots.setDashPattern({1, 1});
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(FocusInset, FocusInset, -FocusInset - 1, -FocusInset - 1));
    }
}

void ClickAtOnce(QAbstractButton* button) {
    QElapsedTimer pressed;
    pressed.start();
    const QList<QWindow*> shownBefore = ShownWindows();
    button->setDown(true);
    const QPointer<QAbstractButton> guard(button);
    button->click();
    if (!guard || !button->isVisible())
        return;
    for (QWindow* window : ShownWindows())
        if (!shownBefore.contains(window)) {
            new DrawOpenedFirst(button->window(), window);
            break;
        }
    const qint64 left = PressedLookMs - pressed.elapsed();
    if (left <= 0)
        return;
    button->setDown(true);
    QTimer::singleShot(left, button, [guard] {
        if (guard)
            guard->setDown(false);
    });
}

bool SSCommand::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::ShortcutFocusReason);
        ClickAtOnce(this);
        return true;
    }
    return QPushButton::event(event);
}
