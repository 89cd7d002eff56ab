#include "controls/enlarged_drawing.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>
#include <utility>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "platform/toolkit_ahead.h"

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
            // Anything else may change what the windows show; the picture
            // (a window's worth of pixels) is not kept past one drawing.
            if (pictureRoot_) {
                pictureRoot_ = nullptr;
                picture_.image = QImage();
            }
            FillAgain();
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
        if (widget == root)
            NewImage(root);
        Paint(widget, root, static_cast<QPaintEvent*>(event)->region());
        return true;
    }

private:
    // A window's first drawing into a new image of the screen's pixels (when
    // it is shown, when it is resized), megabytes at a desktop scale, whose
    // every page the system gives its memory at the first write to it: that
    // is done on another thread while the window's picture is drawn, and the
    // toolkit's filling of the controls' backgrounds into the image, which
    // the enlarged picture covers anyway, is left out of that drawing, so
    // that the drawing thread does not meet the new pages first.
    void NewImage(QWidget* root) {
        QBackingStore* store = root->backingStore();
        QPaintDevice* device = store ? store->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image)
            return;
        const auto* image = static_cast<const QImage*>(device);
        if (image->constBits() == populated_)
            return;
        populated_ = image->constBits();
        pages_.Populate(populated_, static_cast<std::size_t>(image->sizeInBytes()));
        // A window seen through shows what lies under its controls.
        if (root->testAttribute(Qt::WA_TranslucentBackground))
            return;
        for (QWidget* control : root->findChildren<QWidget*>())
            if (!control->testAttribute(Qt::WA_OpaquePaintEvent) && PictureRoot(control) == root) {
                control->setAttribute(Qt::WA_OpaquePaintEvent, true);
                unfilled_.append(control);
            }
    }
    // The picture itself has every background drawn, as does every drawing
    // after the first.
    void FillAgain() {
        for (const QPointer<QWidget>& control : std::exchange(unfilled_, {}))
            if (control)
                control->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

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
        // The window's own menu bars, which the toolkit draws; not those of
        // the windows it owns, which lie elsewhere on the screen.
        for (const QMenuBar* bar : root->findChildren<QMenuBar*>())
            if (bar->window() == root)
                area -= QRect(bar->mapTo(root, QPoint(0, 0)), bar->size());
        if (area.isEmpty())
            return;
        // Begun before the drawing: once the window has been drawn into the
        // picture, a painter begun on the widget no longer finds the screen.
        QPainter painter(widget);
        if (root != pictureRoot_ || !picture_.contains(area)) {
            // The whole of the widget at once: the controls inside it are
            // painted next, from the same picture.
            const QRect bounds = area.boundingRect().united(QRect(offset, widget->size()));
            Draw(widget, root, bounds);
        }
        if (CopyEnlarged(painter, offset, area))
            return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.translate(-offset);
        painter.setClipRegion(area);
        painter.drawImage(picture_.topLeft(), picture_.image);
    }

    // At a whole scale, an opaque picture is written straight into the
    // image the painter paints on, each of its pixels repeated into a square
    // block: the same pixels as the painter's enlarging, without its general
    // transformation. False where it cannot be done so.
    bool CopyEnlarged(QPainter& painter, QPoint offset, const QRegion& area) const {
        if (!picture_.opaque || !painter.isActive())
            return false;
        const QTransform toDevice = painter.deviceTransform();
        const qreal ratio = toDevice.m11();
        const int scale = qRound(ratio);
        if (toDevice.type() > QTransform::TxScale || scale < 2 || ratio != scale ||
            toDevice.m22() != ratio)
            return false;
        QPaintDevice* device = painter.paintEngine()->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return false;
        auto* target = static_cast<QImage*>(device);
        if (target->format() != QImage::Format_RGB32 &&
            target->format() != QImage::Format_ARGB32_Premultiplied)
            return false;
        // The widget's top left corner in the device's pixels.
        const QPointF corner = toDevice.map(QPointF(0, 0));
        const QPoint origin = corner.toPoint();
        if (QPointF(origin) != corner)
            return false;
        const auto place = [&](const QRect& rect) {
            return QRect(origin + (rect.topLeft() - offset) * scale, rect.size() * scale);
        };
        for (const QRect& rect : area)
            if (!target->rect().contains(place(rect)))
                return false;
        uchar* const bits = target->bits();
        const qsizetype stride = target->bytesPerLine();
        for (const QRect& rect : area) {
            const int width = rect.width();
            const qsizetype rowBytes = qsizetype(width) * scale * sizeof(QRgb);
            const QPoint from = rect.topLeft() - picture_.topLeft();
            const QPoint to = place(rect).topLeft();
            for (int y = 0; y < rect.height(); ++y) {
                const auto* in =
                    reinterpret_cast<const QRgb*>(picture_.image.constScanLine(from.y() + y)) +
                    from.x();
                uchar* const line = bits + (to.y() + y * scale) * stride + to.x() * sizeof(QRgb);
                auto* row = reinterpret_cast<QRgb*>(line);
                if (scale == 2) {
                    for (int x = 0; x < width; ++x)
                        row[2 * x] = row[2 * x + 1] = in[x];
                } else {
                    for (int x = 0; x < width; ++x)
                        std::fill_n(row + x * scale, scale, in[x]);
                }
                for (int i = 1; i < scale; ++i)
                    std::memcpy(line + i * stride, line, rowBytes);
            }
        }
        return true;
    }

    // The window's picture at 96 dpi over `bounds`, kept for the paints that
    // follow it with no other event between: one drawing of the screen.
    void Draw(QWidget* widget, QWidget* root, const QRect& bounds) {
        picture_.image = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        picture_.image.fill(Qt::transparent);
        picture_.bounds = bounds;
        drawing_ = true;
        FillAgain();
        widget->setAttribute(Qt::WA_WState_InPaintEvent, false);
        root->render(&picture_.image, QPoint(), QRegion(bounds),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
        widget->setAttribute(Qt::WA_WState_InPaintEvent, true);
        drawing_ = false;
        pictureRoot_ = root;
        picture_.opaque = Opaque(picture_.image);
    }

    static bool Opaque(const QImage& image) {
        QRgb all = ~QRgb(0);
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            all = std::accumulate(row, row + image.width(), all, std::bit_and<QRgb>());
        }
        return qAlpha(all) == 255;
    }

    struct Picture {
        QImage image;
        QRect bounds;
        bool opaque = false; // every pixel of the image
        QPoint topLeft() const { return bounds.topLeft(); }
        bool contains(const QRegion& area) const { return (area - bounds).isEmpty(); }
    };
    Picture picture_;
    QPointer<QWidget> pictureRoot_; // until another event than a paint
    bool drawing_ = false;
    const uchar* populated_ = nullptr; // the window image given its memory last
    PagesAhead pages_;
    QList<QPointer<QWidget>> unfilled_; // for the first drawing into a new image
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
