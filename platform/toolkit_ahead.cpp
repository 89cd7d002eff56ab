/*
 * Moves slow toolkit and system work onto separate threads so that the calling thread can go on.
 * Fontconfig is initialised, a throwaway image is painted, or a block's pages are brought in. Each
 * thread is joined by its owner, in Wait() or by the jthread's destructor.
 */
#include "platform/toolkit_ahead.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdint>

#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <unistd.h>

FontConfigurationAhead::FontConfigurationAhead() : reading_([] { (void)FcInit(); }) {}

FontConfigurationAhead::~FontConfigurationAhead() {
    Wait();
}

void FontConfigurationAhead::Wait() {
    // joinable() is false after the first join, so Wait() may be called again, as the destructor
    // does.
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
    std::jthread running(ahead);
    meanwhile();
}

void PagesAhead::Populate(const void* begin, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start: with 4096-byte pages, 0x12345 is rounded down to
    // 0x12000, while the end stays as given.
    const auto from = reinterpret_cast<std::uintptr_t>(begin) & ~(page - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(begin) + bytes;
    populating_ = std::jthread([from, to] {
        // Where the system cannot (before Linux 5.14), the pages come as
        // they are written.
        (void)madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    });
#else
    (void)begin;
    (void)bytes;
#endif
}
