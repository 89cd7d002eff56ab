#pragma once

#include <string>
#include <string_view>

// The terminal's settings file packet.ini, only read.

// The time zone: from the first line that begins exactly "TIME_ZONE=" (case
// counts), the first three characters after it (all of them when fewer);
// empty when no line begins so.
std::string TimeZoneFromPacketIni(std::string_view bytes);
