// The terminal's packet.ini, of which only the time zone is read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/packet_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string zone =
        TimeZoneFromPacketIni(std::string_view(reinterpret_cast<const char*>(data), size));
    if (zone.size() > 3)
        std::abort();
    return 0;
}
