// Starts a program and measures the time until it maps a top-level window with
// the given caption on the X display, and the program's peak memory then.
//   map_wait CAPTION PROGRAM [ARGS...]
// Prints "<milliseconds> <peak kB> <processor microseconds>" and stops the program.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
// Gives an empty name when the server answers with an error, for example because the window is
// already gone. The length 256 counts 32-bit units, so at most 1024 bytes of the title are read.
std::string WindowName(xcb_connection_t* c, xcb_window_t w) {
    auto cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return {};
    // The property value has no terminating zero, so its length must be passed along.
    std::string name(static_cast<const char*>(xcb_get_property_value(reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}

// Nanoseconds the process has run on a processor (its own threads only).
long long CpuNs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
    long long ns = -1;
    stat >> ns;
    return ns;
}

// The peak resident memory in kB, or -1 if no such line is found. The number starts after the six
// characters of the prefix; strtol skips the blanks and stops at the unit.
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
        std::fprintf(stderr, "usage: map_wait CAPTION PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string caption = argv[1];
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "map_wait: no display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Map events of the root's children are asked for, and the request flushed, before the fork,
    // so that an early window is not missed.
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    long ms = -1, kb = -1;
    long long cpu = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        // The top bit of the type only marks events sent by another client, so it is masked off.
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window =
            mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        std::free(event);
        // The title is read once, at mapping; a caption set later does not match.
        if (mapped && WindowName(c, window) == caption) {
            ms = std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::steady_clock::now() - start)
                     .count() /
                 1000;
            // Both figures come from /proc, so they must be read before the kill below.
            kb = PeakKb(pid);
            cpu = CpuNs(pid);
            break;
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::printf("%ld %ld %lld\n", ms, kb, cpu / 1000);
    return ms < 0 ? 1 : 0;
}
