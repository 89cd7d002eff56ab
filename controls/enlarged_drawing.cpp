#include "controls/enlarged_drawing.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {
const char* const Enlarged = "drawnEnlarged";

// The window whose picture a widget is part of, or none when the toolkit draws
// it itself: a widget of a window given to DrawEnlarged, or of a popup opened
// from one (a combo box's list), but not of a menu bar or a menu.
QWidget* PictureRoot(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w))
            return nullptr;
        if (w->property(Enlarged).toBool())
            return widget->window();
        if (w->isWindow() && w->windowType() != Qt::Popup)
            return nullptr;
    }
    return nullptr;
}

void SharpenPictures(QWidget* window);

class EnlargedPainting : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (drawing_)
            return false;
        if (event->type() != QEvent::Paint) {
            // Anything else may change what the windows show.
            if (pictureRoot_)
                pictureRoot_ = nullptr;
            if (event->type() == QEvent::ScreenChangeInternal)
                ScreenChanged(watched);
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->devicePixelRatioF() == 1.0)
            return false;
        QWidget* root = PictureRoot(widget);
        if (!root)
            return false;
        Paint(widget, root, static_cast<QPaintEvent*>(event)->region());
        return true;
    }

private:
    static void ScreenChanged(QObject* watched) {
        if (!watched->isWidgetType())
            return;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->property(Enlarged).toBool())
            SharpenPictures(widget);
    }
    void Paint(QWidget* widget, QWidget* root, const QRegion& region) {
        const QPoint offset = widget->mapTo(root, QPoint(0, 0));
        QRegion area = region.translated(offset);
        for (const QMenuBar* bar : root->findChildren<QMenuBar*>())
            area -= QRect(bar->mapTo(root, QPoint(0, 0)), bar->size());
        if (area.isEmpty())
            return;
        QPainter painter(widget);
        if (root != pictureRoot_ || !picture_.contains(area)) {
            // The whole of the widget at once: the controls inside it are
            // painted next, from the same picture.
            const QRect bounds = area.boundingRect().united(QRect(offset, widget->size()));
            Draw(widget, root, bounds);
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.translate(-offset);
        painter.setClipRegion(area);
        painter.drawImage(picture_.topLeft(), picture_.image);
    }

    // The window's picture at 96 dpi over `bounds`, kept for the paints that
    // follow it with no other event between: one drawing of the screen.
    void Draw(QWidget* widget, QWidget* root, const QRect& bounds) {
        picture_.image = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        picture_.image.fill(Qt::transparent);
        picture_.bounds = bounds;
        drawing_ = true;
        widget->setAttribute(Qt::WA_WState_InPaintEvent, false);
        root->render(&picture_.image, QPoint(), QRegion(bounds),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
        widget->setAttribute(Qt::WA_WState_InPaintEvent, true);
        drawing_ = false;
        pictureRoot_ = root;
    }

    struct Picture {
        QImage image;
        QRect bounds;
        QPoint topLeft() const { return bounds.topLeft(); }
        bool contains(const QRegion& area) const { return (area - bounds).isEmpty(); }
    };
    Picture picture_;
    QPointer<QWidget> pictureRoot_; // until another event than a paint
    bool drawing_ = false;
};

bool AnyScaledScreen() {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() != 1.0)
            return true;
    return false;
}

void WatchPainting() {
    static EnlargedPainting* painting = nullptr;
    static const bool watchingScreens = [] {
        // A screen of another scale plugged in later is followed too.
        QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, [] { WatchPainting(); });
        return true;
    }();
    if (painting || !watchingScreens || !AnyScaledScreen())
        return;
    painting = new EnlargedPainting(qApp);
    qApp->installEventFilter(painting);
}

const char* const AsDrawn = "pictureAsDrawn";
const char* const Sharpened = "pictureSharpened";

// A label's picture at the screen's ratio, each pixel a block of the
// screen's: the toolkit would otherwise smooth it to that ratio itself. Done
// again from the picture as drawn whenever the window moves to a screen of
// another ratio, and undone on a screen of 1.
void SharpenPictures(QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QPixmap shown = label->pixmap();
        // On a screen of 1 a picture never sharpened is left as it is.
        if (shown.isNull() || (ratio == 1.0 && !label->property(AsDrawn).isValid()))
            continue;
        // A picture the program has put there since is the one drawn.
        if (shown.cacheKey() != label->property(Sharpened).toLongLong())
            label->setProperty(AsDrawn, shown);
        const QPixmap picture = label->property(AsDrawn).value<QPixmap>();
        if (picture.devicePixelRatio() != 1.0)
            continue;
        QPixmap sharp = ratio == 1.0 ? picture
                                     : picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio,
                                                      Qt::FastTransformation);
        sharp.setDevicePixelRatio(ratio);
        label->setPixmap(sharp);
        label->setProperty(Sharpened, label->pixmap().cacheKey());
    }
}
} // namespace

void DrawEnlarged(QWidget* window) {
    window->setProperty(Enlarged, true);
    WatchPainting();
    SharpenPictures(window);
}
