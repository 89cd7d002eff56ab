#include "controls/design.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>

#include <optional>

#include "controls/accessibility.h"
#include "controls/button_face.h"
#include "controls/enlarged_drawing.h"
#include "controls/sscommand.h"
#include "controls/sspanel.h"
#include "controls/window_keys.h"
#include "platform/fonts.h"
#include "platform/window_setup.h"

namespace {

struct DesignFontParts {
    QString face;
    double points = 0;
    bool bold = false;
};

std::optional<DesignFontParts> ParseDesignFont(const QString& value) {
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() < 2)
        return std::nullopt;
    const bool bold = parts.size() > 2 && parts.at(2).trimmed() == QLatin1String("bold");
    return DesignFontParts{parts.at(0).trimmed(), parts.at(1).toDouble(), bold};
}

std::optional<DesignFontParts> DesignFontOf(const QWidget* widget) {
    const QVariant value = widget->property("designFont");
    if (!value.isValid())
        return std::nullopt;
    return ParseDesignFont(value.toString());
}

bool ExplicitlyHidden(const QWidget* widget) {
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
           widget->testAttribute(Qt::WA_WState_Hidden);
}

// Hidden itself or inside a control hidden in the window (a covered page):
// nothing draws or measures it until that is shown.
bool Covered(const QWidget* widget, const QWidget* root) {
    for (const QWidget* w = widget;; w = w->parentWidget()) {
        if (ExplicitlyHidden(w))
            return true;
        if (w == root || !w->parentWidget())
            return false;
    }
}

// Gives a hidden control its font when it is first shown: until then nothing
// draws or measures it.
class FontOnShow : public QObject {
public:
    FontOnShow(QWidget* widget, FontRegistry& fonts, DesignFontParts parts)
        : QObject(widget), fonts_(fonts), parts_(std::move(parts)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget*>(watched)->setFont(
                fonts_.DesignFont(parts_.face, parts_.points, parts_.bold));
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    FontRegistry& fonts_;
    DesignFontParts parts_;
};

// A menu bar is drawn by the toolkit in the desktop's font, which a font dpi
// other than 96 enlarges past the window's width; held to the layout's pixels,
// it fits as it was laid out. Its menus open in windows of their own and keep
// the desktop's size.
void HoldMenuBarFont(QWidget* widget) {
    if (!qobject_cast<QMenuBar*>(widget))
        return;
    QFont font = widget->font();
    const double points = font.pointSizeF();
    if (points <= 0 || ScreenPoints(points) == points)
        return;
    font.setPointSizeF(ScreenPoints(points));
    widget->setFont(font);
}

// The 96-dpi size of a style's size that the style scaled by the font dpi and
// cut to whole pixels: the least whole size that it cuts to that. Rounding
// back instead misses by a pixel below 96 dpi (at 72, 14 is cut to 10, which
// rounds back to 13).
int DesignPixels(int size) {
    return static_cast<int>(std::ceil(ScreenPoints(size) - 1e-9));
}

// The style's sizes that grow with the font dpi (an option button's circle,
// a scroll bar's width), held to their 96-dpi size as the text is, so that
// nothing is pushed out of the place the window gives it.
class HeldStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return DesignPixels(size);
        default:
            return size;
        }
    }
    // A combo box's arrow button, which the style widens with the font dpi
    // at the cost of the text field, held to its 96-dpi width.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox || ScreenPoints(1.0) == 1.0 ||
            (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return rect;
        const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        if (arrow.isEmpty())
            return rect;
        const int width = DesignPixels(arrow.width() - 1) + 1;
        const QRect held(option->rect.right() - 1 - width, option->rect.top(), width,
                         option->rect.height());
        if (part == SC_ComboBoxArrow)
            return visualRect(option->direction, option->rect, held);
        QRect field = visualRect(option->direction, option->rect, rect);
        field.setRight(held.left() - 1);
        return visualRect(option->direction, option->rect, field);
    }
    // A standard button's face in a window's 96-dpi picture on a scaled
    // screen is drawn as at 100 % (see DrawButtonFace).
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == PE_PanelButtonCommand && button &&
            !(button->features & QStyleOptionButton::Flat) && StyleFaceIsOff(*painter)) {
            DrawButtonFace(*painter, *button);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Drawn into a window's 96-dpi picture on a scaled screen (see
    // DrawEnlarged), the painter's device is still the widget, of the screen's
    // ratio, and the toolkit draws the lines of a box, a panel or a line frame
    // one screen pixel wide: half a pixel of the picture, grey. Drawn on a
    // picture of the ratio the painting lands on, they keep their pixels.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const QPaintDevice* target =
            painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
        if (element != CE_ShapedFrame || !target || option->rect.isEmpty() ||
            target->devicePixelRatio() == painter->device()->devicePixelRatio()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const qreal ratio = target->devicePixelRatio();
        QImage frame(option->rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        QPainter framePainter(&frame);
        framePainter.translate(-option->rect.topLeft());
        QProxyStyle::drawControl(element, option, &framePainter, widget);
        framePainter.end();
        painter->drawImage(option->rect.topLeft(), frame);
    }
};

// The frames whose lines the toolkit draws for the device's ratio.
bool LinedFrame(const QWidget* widget) {
    const auto* frame = qobject_cast<const QFrame*>(widget);
    if (!frame)
        return false;
    switch (frame->frameShape()) {
    case QFrame::Box:
    case QFrame::Panel:
    case QFrame::WinPanel:
    case QFrame::HLine:
    case QFrame::VLine:
        return true;
    default:
        return false;
    }
}

// The controls whose lines the style draws for the screen's ratio: the lined
// frames, and the standard buttons' faces (the program's own buttons draw
// theirs as at 100 % themselves).
bool DrawnForTheRatio(const QWidget* widget) {
    return LinedFrame(widget) ||
           (qobject_cast<const QPushButton*>(widget) && !qobject_cast<const SSCommand*>(widget));
}

void HoldStyleSizes(QWidget* widget) {
    if (ScreenPoints(1.0) == 1.0 && (qApp->devicePixelRatio() == 1.0 || !DrawnForTheRatio(widget)))
        return;
    static HeldStyle* held = [] {
        // Over a style of the same kind as the program's, which the proxy owns.
        auto* style = new HeldStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
        return style;
    }();
    if (widget->style() != held)
        widget->setStyle(held);
}

const char* const Designed = "designApplied";

// A scaled screen plugged in while the program runs: the windows built while
// every screen was at 100 % get the held style where they now need it.
void HoldOnScreensPluggedIn() {
    static const bool watching = [] {
        QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, [] {
            if (qApp->devicePixelRatio() == 1.0)
                return;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->property(Designed).toBool())
                    continue;
                HoldStyleSizes(window);
                for (QWidget* widget : window->findChildren<QWidget*>())
                    HoldStyleSizes(widget);
            }
        });
        return true;
    }();
    Q_UNUSED(watching);
}

void ApplyColours(QWidget* widget) {
    const bool grey = qobject_cast<QLabel*>(widget) || qobject_cast<QRadioButton*>(widget) ||
                      qobject_cast<SSPanel*>(widget);
    QPalette pal = widget->palette();
    if (widget->property("systemColours").toBool()) {
        pal.setColor(QPalette::Window, pal.color(QPalette::Base));
        pal.setColor(QPalette::WindowText, pal.color(QPalette::Text));
        widget->setAutoFillBackground(true);
    } else if (grey) {
        pal.setColor(QPalette::Window, PanelGrey);
    }
    const QVariant fore = widget->property("foreColor");
    if (auto* command = qobject_cast<SSCommand*>(widget)) {
        widget->setPalette(pal);
        if (fore.isValid())
            command->setForeColor(fore.value<QColor>());
        return;
    }
    if (fore.isValid()) {
        pal.setColor(QPalette::WindowText, fore.value<QColor>());
        pal.setColor(QPalette::ButtonText, fore.value<QColor>());
    }
    widget->setPalette(pal);
}

} // namespace

QFont DesignFontFrom(const QString& designFont, FontRegistry& fonts, Strikes strikes) {
    const auto parts = ParseDesignFont(designFont);
    if (!parts)
        return QFont();
    if (strikes == Strikes::RegisterNow)
        fonts.PrepareDesignFont(parts->face, parts->points, parts->bold);
    return fonts.DesignFontAsIs(parts->face, parts->points, parts->bold);
}

int DesignFontPixels(const QString& designFont) {
    const auto parts = ParseDesignFont(designFont);
    return parts ? PixelsOfPoints(parts->points) : 0;
}

void PrepareDesignFontFrom(const QString& designFont, FontRegistry& fonts) {
    if (const auto parts = ParseDesignFont(designFont))
        fonts.PrepareDesignFont(parts->face, parts->points, parts->bold);
}

void ApplyDesign(QWidget* root, FontRegistry& fonts) {
    InstallAccessibleKinds();
    DrawEnlarged(root);
    root->setProperty(Designed, true);
    HoldOnScreensPluggedIn();
    // Every window is built through here, so each has the same keys.
    InstallWindowKeys();
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    // Every size first: each registration empties the toolkit's font cache,
    // and a font set before one would be loaded again. Then each font is made
    // once, and each control's font set once.
    for (const QWidget* widget : std::as_const(widgets))
        if (const auto parts = DesignFontOf(widget); parts && !Covered(widget, root))
            fonts.PrepareDesignFont(parts->face, parts->points, parts->bold);
    QHash<QString, QFont> made;
    for (QWidget* widget : std::as_const(widgets)) {
        if (const auto parts = DesignFontOf(widget)) {
            if (Covered(widget, root)) {
                new FontOnShow(widget, fonts, *parts);
            } else {
                const QString key = widget->property("designFont").toString();
                auto it = made.find(key);
                if (it == made.end())
                    it =
                        made.insert(key, fonts.DesignFont(parts->face, parts->points, parts->bold));
                widget->setFont(*it);
            }
        }
        ApplyColours(widget);
        HoldMenuBarFont(widget);
        HoldStyleSizes(widget);
    }
}
