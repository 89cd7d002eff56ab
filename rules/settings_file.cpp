/*
 * Reads the font size out of the settings file's lines and writes the whole file anew around a
 * given size.
 */
#include "rules/settings_file.h"

#include "rules/text_lines.h"

std::string FontSizeFromSettings(std::string_view bytes) {
    std::string size;
    for (const std::string& line : SplitLines(bytes)) {
        if (line == "***EOF")
            return size;
        // The 9th character, normally "=", is skipped without being looked at.
        if (line.compare(0, 8, "FONTSIZE") == 0) {
            // "FONTSIZE=12" gives "12"; reading goes on to the end marker, so a later FONTSIZE
            // line replaces this one.
            size = line.size() > 9 ? line.substr(9) : std::string();
            if (size.empty())
                size = DefaultFontSize;
        }
    }
    // Reached only without an end marker, so a size already found is dropped.
    return std::string(DefaultFontSize);
}

std::string SettingsFileBytes(std::string_view fontSize) {
    return JoinCrLf({
        "This is the INI file for BRAMTOve.",
        "It is best left alone unless you know what you are doing.",
        "All changes are best made from within BRAMTOve.",
        std::string(46, '-'),
        "[FONT]",
        "FONTSIZE=" + std::string(fontSize),
        "***EOF",
    });
}
