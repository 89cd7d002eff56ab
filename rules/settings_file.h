#pragma once

#include <string>
#include <string_view>

// The settings file bramtove.ini: seven lines, of which only the FONTSIZE line
// and the "***EOF" end marker mean anything to the reader.

// The size the file gives. A file that ends before its "***EOF" line counts as
// broken and gives "9"; a FONTSIZE line with nothing after the 9th character
// gives "9"; a file with the end marker but no FONTSIZE line gives "".
[[nodiscard]] std::string FontSizeFromSettings(std::string_view bytes);

// The fallback when the file is missing, unreadable or broken.
inline constexpr std::string_view DefaultFontSize = "9";

// The seven lines, each ended by CR LF, for the given size.
[[nodiscard]] std::string SettingsFileBytes(std::string_view fontSize);
