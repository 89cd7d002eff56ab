#pragma once

// What the benchmarks that watch the X display share: a window's name, the
// key code of a key symbol, and milliseconds between two moments.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <xcb/xcb.h>

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point start, Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - start).count();
}

inline std::string WindowName(xcb_connection_t* c, xcb_window_t w) {
    auto cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return {};
    std::string name(static_cast<const char*>(xcb_get_property_value(reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}

// The key code that gives the key symbol unshifted, 0 for none.
inline xcb_keycode_t KeyCodeOfSymbol(xcb_connection_t* c, uint32_t symbol) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    xcb_keycode_t code = 0;
    for (int i = 0; i < count && !code; ++i)
        if (symbols[i * mapping->keysyms_per_keycode] == symbol)
            code = static_cast<xcb_keycode_t>(setup->min_keycode + i);
    std::free(mapping);
    return code;
}
