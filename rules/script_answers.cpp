/*
 * Words the wizard's choices: option flags become a station type by their shared index, and a key
 * name becomes its display text.
 */
#include "rules/script_answers.h"

std::string StationTypeFromSelection(const std::array<bool, 7>& selected,
                                     const std::string& previous) {
    for (std::size_t i = 0; i < selected.size(); ++i)
        if (selected[i])
            return std::string(StationTypeCodes[i]);
    return previous;
}

std::string KeySelectedText(std::string_view fkey) {
    if (fkey.ends_with('S'))
        return "{Shift}" + std::string(fkey.substr(0, fkey.size() - 1)) + " Selected";
    return std::string(fkey) + " Selected";
}
