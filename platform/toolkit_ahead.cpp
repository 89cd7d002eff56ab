#include "platform/toolkit_ahead.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <fontconfig/fontconfig.h>

#include "platform/window_setup.h"

FontConfigurationAhead::FontConfigurationAhead() : reading_([] { (void)FcInit(); }) {}

FontConfigurationAhead::~FontConfigurationAhead() {
    Wait();
}

void FontConfigurationAhead::Wait() {
    if (reading_.joinable())
        reading_.join();
}

PaintThreadsAhead::PaintThreadsAhead()
    : starting_([] {
          // Tall enough to be split among as many threads as the pool holds.
          QImage image(4, 1024, QImage::Format_ARGB32_Premultiplied);
          image.fill(Qt::transparent);
          QPainter painter(&image);
          QLinearGradient gradient(0, 0, image.width(), 0);
          gradient.setColorAt(0, Qt::black);
          gradient.setColorAt(1, Qt::white);
          painter.fillRect(image.rect(), gradient);
      }) {}

void RunAlongside(const std::function<void()>& ahead, const std::function<void()>& meanwhile) {
    // The screen's resolution is worked out here and handed over: the thread
    // may size fonts, but must not ask the screen.
    const double twipsPerPixel = TwipsPerPixel();
    std::jthread running([&ahead, twipsPerPixel] {
        HandOverTwipsPerPixel(twipsPerPixel);
        ahead();
    });
    meanwhile();
}
