// Starts a program and measures the time until its window with the given
// caption has drawn its first frame: the last drawing of the first burst after
// the window is mapped, a burst ending when nothing is drawn for a quiet spell.
// Drawing is seen through the X damage extension, on every window of the root
// from its creation on, so no drawing before the map is missed.
//   frame_wait CAPTION PROGRAM [ARGS...]
// Prints "<ms to map> <ms to first frame> <peak kB> <processor us>", the times
// with microsecond resolution, and stops the program. Peak memory and
// processor time are read once the burst has ended. The program is then asked
// to end (SIGTERM), and stopped if it has not within ten seconds.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include "bench/x_watch.h"

namespace {
// Longer than any pause inside one frame, shorter than a caret's blink;
// FRAME_WAIT_QUIET_MS sets another (for a program run under a profiler).
int QuietMs() {
    const char* value = std::getenv("FRAME_WAIT_QUIET_MS");
    return value ? std::atoi(value) : 150;
}
constexpr int kGiveUpMs = 20000;

// Nanoseconds the process has run on a processor (its own threads only).
long long CpuNs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
    long long ns = -1;
    stat >> ns;
    return ns;
}

long PeakKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: frame_wait CAPTION PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string caption = argv[1];
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "frame_wait: no display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "frame_wait: the display has no damage extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const int quietMs = QuietMs();
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    xcb_window_t window = 0;
    Clock::time_point mapped{}, lastDrawn{};
    bool drawn = false;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                break;
            const auto now = Clock::now();
            if (drawn && MsSince(lastDrawn, now) >= quietMs)
                break;
            if (MsSince(start, now) > kGiveUpMs)
                break;
            poll(&fd, 1, 5);
            continue;
        }
        const auto now = Clock::now();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from creation: a window may draw as soon as it is mapped.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(c, xcb_generate_id(c), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(c);
        } else if (type == XCB_MAP_NOTIFY && !window) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (WindowName(c, map->window) == caption) {
                window = map->window;
                mapped = now;
            }
        } else if (type == damageNotify && window) {
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (notify->drawable == window) {
                lastDrawn = now;
                drawn = true;
            }
        }
        std::free(event);
    }
    const long kb = drawn ? PeakKb(pid) : -1;
    const long long cpu = drawn ? CpuNs(pid) : -1;
    // Asked to end first, so that a profiler it runs under writes its figures.
    kill(pid, SIGTERM);
    for (int i = 0; i < 1000 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        usleep(10000);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!drawn) {
        std::fprintf(stderr, "frame_wait: no frame drawn\n");
        return 1;
    }
    std::printf("%.3f %.3f %ld %lld\n", MsSince(start, mapped), MsSince(start, lastDrawn), kb,
                cpu / 1000);
    return 0;
}
