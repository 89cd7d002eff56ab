// Starts a program, waits until its main window has drawn its first frame,
// clicks a point of that window through the X test extension, and measures
// the time from the click's release (when a button acts) to the last drawing
// of the first burst of the window that the click opens. Drawing is seen
// through the X damage extension on every window from its creation on; a
// burst ends when nothing is drawn for a quiet spell.
//   action_frame MAIN_CAPTION CLIENT_HEIGHT X Y OPENED_CAPTION PROGRAM [ARGS...]
//   action_frame MAIN_CAPTION CLIENT_HEIGHT key KEYS OPENED_CAPTION PROGRAM [ARGS...]
// X and Y are counted from the top left of the main window's client area
// below its menu bar, CLIENT_HEIGHT pixels high. With "key", KEYS are pressed
// instead, held together, such as "Alt_L+b" (Alt_L, or single letters), and the
// time is counted from the press of the last. Prints "<ms>" with
// microsecond resolution, then stops the program.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "bench/x_watch.h"

namespace {
constexpr int kQuietMs = 150;
constexpr int kGiveUpMs = 30000;

// Watches windows being created, mapped and drawn.
class Watch {
public:
    Watch(xcb_connection_t* c, uint8_t damageNotify) : c_(c), damageNotify_(damageNotify) {}

    // Until the window of this caption is mapped and has drawn its first
    // burst; the time of the burst's last drawing, or nothing on giving up.
    bool FirstFrame(const std::string& caption, Clock::time_point& last, xcb_window_t& window) {
        const auto start = Clock::now();
        window = 0;
        bool drawn = false;
        pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
        for (;;) {
            xcb_generic_event_t* event = xcb_poll_for_event(c_);
            if (!event) {
                if (xcb_connection_has_error(c_))
                    return false;
                const auto now = Clock::now();
                if (drawn && MsSince(last, now) >= kQuietMs)
                    return true;
                if (MsSince(start, now) > kGiveUpMs)
                    return false;
                poll(&fd, 1, 2);
                continue;
            }
            const auto now = Clock::now();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(c_, xcb_generate_id(c_), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(c_);
            } else if (type == XCB_MAP_NOTIFY && !window) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (WindowName(c_, map->window) == caption)
                    window = map->window;
            } else if (type == damageNotify_ && window) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (notify->drawable == window) {
                    last = now;
                    drawn = true;
                }
            }
            std::free(event);
        }
    }

private:
    xcb_connection_t* c_;
    uint8_t damageNotify_;
};

// The key code of a key named by its letter, or "Alt_L"; 0 for none.
xcb_keycode_t KeyCodeOf(xcb_connection_t* c, const std::string& name) {
    return KeyCodeOfSymbol(c, name == "Alt_L" ? 0xffe9u : static_cast<unsigned char>(name.at(0)));
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 500 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        usleep(10000);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: action_frame MAIN_CAPTION CLIENT_HEIGHT X Y "
                             "OPENED_CAPTION PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string mainCaption = argv[1];
    const int clientHeight = std::atoi(argv[2]);
    const bool byKey = std::string(argv[3]) == "key";
    const int x = byKey ? 0 : std::atoi(argv[3]);
    const int y = byKey ? 0 : std::atoi(argv[4]);
    const std::string keys = byKey ? argv[4] : "";
    const std::string opened = argv[5];
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "action_frame: no display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present) {
        std::fprintf(stderr, "action_frame: the display lacks the damage or test extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    Watch watch(c, damage->first_event + XCB_DAMAGE_NOTIFY);

    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[6], argv + 6);
        _exit(127);
    }
    Clock::time_point last{};
    xcb_window_t main = 0;
    if (!watch.FirstFrame(mainCaption, last, main)) {
        std::fprintf(stderr, "action_frame: no first frame of \"%s\"\n", mainCaption.c_str());
        Stop(pid);
        return 1;
    }
    // The point in screen coordinates, the menu bar being what the window
    // has above its client area.
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, main), nullptr);
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, main, screen->root, 0, 0), nullptr);
    if (!geometry || !origin) {
        std::fprintf(stderr, "action_frame: the main window went\n");
        Stop(pid);
        return 1;
    }
    const int menu = geometry->height - clientHeight;
    const auto rootX = static_cast<int16_t>(origin->dst_x + x);
    const auto rootY = static_cast<int16_t>(origin->dst_y + menu + y);
    std::free(geometry);
    std::free(origin);
    Clock::time_point click;
    if (byKey) {
        std::vector<xcb_keycode_t> codes;
        for (std::size_t at = 0; at <= keys.size();) {
            std::size_t end = keys.find('+', at + 1);
            if (end == std::string::npos)
                end = keys.size();
            codes.push_back(KeyCodeOf(c, keys.substr(at, end - at)));
            if (!codes.back()) {
                std::fprintf(stderr, "action_frame: no key for \"%s\"\n", keys.c_str());
                Stop(pid);
                return 2;
            }
            at = end + 1;
        }
        // The window has the keyboard once it is active.
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, main, XCB_CURRENT_TIME);
        xcb_flush(c);
        usleep(100000);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (i + 1 == codes.size())
                click = Clock::now();
            xcb_test_fake_input(c, XCB_KEY_PRESS, codes[i], XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(c);
            if (i + 1 < codes.size())
                usleep(30000);
        }
        for (std::size_t i = codes.size(); i-- > 0;)
            xcb_test_fake_input(c, XCB_KEY_RELEASE, codes[i], XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
    } else {
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen->root, rootX, rootY,
                            0);
        xcb_flush(c);
        usleep(100000);
        xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        usleep(30000);
        click = Clock::now();
        xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
    }
    xcb_window_t picker = 0;
    const bool drawn = watch.FirstFrame(opened, last, picker);
    Stop(pid);
    if (!drawn) {
        std::fprintf(stderr, "action_frame: no first frame of \"%s\"\n", opened.c_str());
        return 1;
    }
    std::printf("%.3f\n", MsSince(click, last));
    return 0;
}
