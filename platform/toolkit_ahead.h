#pragma once

#include <cstddef>
#include <functional>
#include <thread>

// Work the toolkit would otherwise do on the main thread, where the first
// frame waits for it, done ahead on threads of their own.

// Reads the system's font configuration (its files and font caches) on a
// thread of its own, from construction on. That reading is most of what the
// toolkit's first question about a font costs, and it needs no display, so it
// can go on while the application object connects to one. Wait() before the
// toolkit is asked about a font; the destructor waits too.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

    void Wait();

private:
    std::thread reading_;
};

// Starts the toolkit's painting threads, from construction on (the
// application object must exist). The toolkit splits a long stroke or a
// gradient among a pool of threads, which it starts at the first such drawing
// (the message text's scroll bars in the first frame); started here on a
// thread of their own, the first frame finds them waiting. The destructor
// waits for the start.
class PaintThreadsAhead {
public:
    PaintThreadsAhead();

private:
    std::jthread starting_;
};

// Runs `ahead` on a thread of its own while `meanwhile` runs on this one, and
// returns when both are done. `ahead` may use the font database, whose calls
// are safe from any thread, but no control.
void RunAlongside(const std::function<void()>& ahead, const std::function<void()>& meanwhile);

// Has the system give memory to every page of a block (a window's new image,
// megabytes at a desktop scale) on a thread of its own, from Populate on: the
// drawing thread's first write to each page would otherwise wait for the
// system, page by page. What the memory holds is not changed, and a block let
// go meanwhile comes to no harm. The next Populate and the destructor wait
// for the one before.
class PagesAhead {
public:
    void Populate(const void* begin, std::size_t bytes);

private:
    std::jthread populating_;
};
