#pragma once

#include <thread>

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
