/*
 * Searches the settings line by line for the time zone and stops at the first line holding the
 * key.
 */
#include "rules/packet_ini.h"

#include "rules/text_lines.h"

std::string TimeZoneFromPacketIni(std::string_view bytes) {
    constexpr std::string_view key = "TIME_ZONE=";
    for (const std::string& line : SplitLines(bytes))
        if (line.starts_with(key))
            return line.substr(key.size(), 3);
    return {};
}
