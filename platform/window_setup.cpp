#include "platform/window_setup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "rules/text_size.h"

namespace {
constexpr double DesignDpi = 96.0;
} // namespace

double TwipsPerPixel() {
    return 1440.0 / DesignDpi;
}

double ScreenPoints(double points) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : DesignDpi;
    return dpi > 0 && dpi != DesignDpi ? points * DesignDpi / dpi : points;
}

int Twips(int twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel()));
}

namespace {
// Centres the window's frame, as far as the window system has told its size.
void PlaceCentred(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = window->frameGeometry().size();
    const QSize size = frame.isValid() && !frame.isEmpty() ? frame : window->size();
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

// The window manager tells the frame's size only once the window is on the
// screen; the window is then centred again, by its frame, once.
class CentreFrameWhenKnown : public QObject {
public:
    explicit CentreFrameWhenKnown(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
            window_->isVisible() && window_->frameGeometry().size() != window_->size()) {
            window_->removeEventFilter(this);
            PlaceCentred(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
};
} // namespace

void CentreOnScreen(QWidget* window) {
    PlaceCentred(window);
    if (window->frameGeometry().size() == window->size())
        new CentreFrameWhenKnown(window);
}

void SetFixedFrame(QWidget* window, bool minimise) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimise)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setFixedSize(window->size());
}

int PixelsOfPoints(double points) {
    return PointsToPixels(points, TwipsPerPixel());
}

namespace {
// The toolkit forgets the mark at every showing of the window.
class FocusMarksOnShow : public QObject {
public:
    explicit FocusMarksOnShow(QWidget* window) : QObject(window) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};
} // namespace

void ShowFocusMarks(QWidget* window) {
    new FocusMarksOnShow(window);
}

namespace {
// The program icon's pictures, each only at the size it was drawn for. On a
// scaled desktop the window system asks for each size times the scale (44 for
// 22 at 200 %), which the toolkit would smooth from the next size; here it is
// given the nearest picture at least that large, as drawn, and scales it
// itself if it must.
class DrawnSizes : public QIconEngine {
public:
    explicit DrawnSizes(std::map<int, QPixmap> pictures) : pictures_(std::move(pictures)) {}
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return Nearest(size); }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override {
        return Nearest(size);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, Nearest(rect.size() * painter->device()->devicePixelRatio()));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return Nearest(size).size().boundedTo(size);
    }
    // Each size whose picture at the desktop's ratio is not already given for
    // a smaller one: the window system then gets each picture once.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        const qreal ratio = qApp->devicePixelRatio();
        QList<QSize> sizes;
        qint64 last = 0;
        for (const auto& [side, picture] : pictures_) {
            const qint64 given = Nearest(picture.size() * ratio).cacheKey();
            if (given != last)
                sizes.append(picture.size());
            last = given;
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new DrawnSizes(pictures_); }
    bool isNull() override { return pictures_.empty(); }

private:
    QPixmap Nearest(const QSize& size) const {
        if (pictures_.empty())
            return {};
        const auto larger = pictures_.lower_bound(std::max(size.width(), size.height()));
        return larger != pictures_.end() ? larger->second : pictures_.rbegin()->second;
    }
    std::map<int, QPixmap> pictures_;
};
} // namespace

QIcon ProgramIcon() {
    // Read once: every window that carries it then shares the same pictures,
    // where reading the files again would hold up each window's first frame.
    // Kept to the end of the process. The resources hold one picture per
    // size, named by its size ("16.png"): the build states the sizes, so they
    // are read from what it put there.
    static const QIcon* const icon = [] {
        std::map<int, QPixmap> pictures;
        const QDir files(QStringLiteral(":/icons"));
        for (const QString& name : files.entryList({QStringLiteral("*.png")}, QDir::Files)) {
            const int size = QStringView(name).chopped(4).toInt();
            if (size > 0)
                pictures.emplace(size, QPixmap(files.filePath(name)));
        }
        return new QIcon(new DrawnSizes(std::move(pictures)));
    }();
    return *icon;
}

namespace {
// Watches the widget until it is shown, then its window until the toolkit has
// it drawn: the drawing is done within the expose event, so work posted from
// there runs once the frame is out.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, std::function<void()> work)
        : QObject(window), widget_(window), work_(std::move(work)) {
        if (window->windowHandle() && window->isVisible())
            window->windowHandle()->installEventFilter(this);
        else
            window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Show && widget_->windowHandle()) {
            widget_->removeEventFilter(this);
            widget_->windowHandle()->installEventFilter(this);
        } else if (watched != widget_ && event->type() == QEvent::Expose &&
                   static_cast<QWindow*>(watched)->isExposed() && !posted_) {
            posted_ = true;
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    work_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* widget_;
    std::function<void()> work_;
    bool posted_ = false;
};
} // namespace

void AfterFirstFrame(QWidget* window, std::function<void()> work) {
    new FirstFrameWatch(window, std::move(work));
}
