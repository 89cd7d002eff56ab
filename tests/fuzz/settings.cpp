// The settings file: whatever it holds, the size read gives a file that reads
// back as the same size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string fontSize = FontSizeFromSettings(bytes);
    const std::string again = SettingsFileBytes(fontSize);
    // A size holding a line end cannot be written back as one line, and an
    // empty one is written as a FONTSIZE line with nothing after it, which
    // reads as the fallback.
    const bool oneLine = fontSize.find_first_of("\r\n") == std::string::npos;
    if (oneLine && !fontSize.empty() && FontSizeFromSettings(again) != fontSize)
        std::abort();
    return 0;
}
