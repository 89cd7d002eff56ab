#include "controls/enlarged_drawing.h"

#include <algorithm>
#include <cstring>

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

class EnlargedPainting : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (drawing_)
            return false;
        if (event->type() != QEvent::Paint) {
            // Anything else may change what the windows show.
            if (pictureRoot_) {
                pictureRoot_ = nullptr;
                picture_ = Picture();
            }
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
        if (!picture_.enlarged.isNull()) {
            // The enlarged picture in the screen's own pixels, one to one:
            // each rectangle of the area a plain copy.
            const int scale = picture_.scale;
            painter.setWorldTransform(QTransform::fromScale(1.0 / scale, 1.0 / scale));
            for (const QRect& rect : area) {
                const QRect source((rect.topLeft() - picture_.topLeft()) * scale,
                                   rect.size() * scale);
                painter.drawImage((rect.topLeft() - offset) * scale, picture_.enlarged, source);
            }
            return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.translate(-offset);
        painter.setClipRegion(area);
        painter.drawImage(picture_.topLeft(), picture_.image);
    }

    // The window's picture at 96 dpi over `bounds`, kept for the paints that
    // follow it with no other event between: one drawing of the screen. At a
    // whole scale it is kept enlarged instead, each pixel a square block.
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
        const qreal ratio = widget->devicePixelRatioF();
        picture_.scale = qRound(ratio);
        if (picture_.scale > 1 && ratio == picture_.scale) {
            picture_.enlarged = Enlarge(picture_.image, picture_.scale);
            picture_.image = QImage();
        } else {
            picture_.enlarged = QImage();
        }
    }

    // `image` with each pixel made a block of scale by scale; opaque when
    // every pixel of it is, so that it is copied rather than blended.
    static QImage Enlarge(const QImage& image, int scale) {
        QImage out(image.size() * scale, image.format());
        const int width = image.width(), height = image.height();
        const qsizetype rowBytes = qsizetype(out.width()) * sizeof(QRgb);
        QRgb all = ~QRgb(0);
        for (int y = 0; y < height; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            auto* row = reinterpret_cast<QRgb*>(out.scanLine(y * scale));
            if (scale == 2) {
                for (int x = 0; x < width; ++x) {
                    all &= in[x];
                    row[2 * x] = row[2 * x + 1] = in[x];
                }
            } else {
                for (int x = 0; x < width; ++x) {
                    all &= in[x];
                    std::fill_n(row + x * scale, scale, in[x]);
                }
            }
            for (int i = 1; i < scale; ++i)
                std::memcpy(out.scanLine(y * scale + i), row, rowBytes);
        }
        if (qAlpha(all) == 255)
            out.reinterpretAsFormat(QImage::Format_RGB32);
        return out;
    }

    struct Picture {
        QImage image;    // at 96 dpi, or none when enlarged
        QImage enlarged; // in the screen's pixels, at a whole scale
        int scale = 1;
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
    if (painting || !AnyScaledScreen())
        return;
    painting = new EnlargedPainting(qApp);
    qApp->installEventFilter(painting);
}

// A label's picture at the screen's ratio, each pixel a block of the
// screen's: the toolkit would otherwise smooth it to that ratio itself.
void SharpenPictures(QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    if (ratio == 1.0)
        return;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QPixmap picture = label->pixmap();
        if (picture.isNull() || picture.devicePixelRatio() != 1.0)
            continue;
        QPixmap sharp =
            picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        sharp.setDevicePixelRatio(ratio);
        label->setPixmap(sharp);
    }
}
} // namespace

void DrawEnlarged(QWidget* window) {
    window->setProperty(Enlarged, true);
    WatchPainting();
    SharpenPictures(window);
}
