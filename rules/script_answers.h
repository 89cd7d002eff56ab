#pragma once

#include <array>
#include <string>
#include <string_view>

// The station-type codes of the option buttons Option1 to Option7, in order.
inline constexpr std::array<std::string_view, 7> StationTypeCodes{"TARNVEK", "TNC2", "KPC3", "BBS",
                                                                  "PK12",    "KAM",  "SALLY"};

// The code of the first selected option, or the previous type when none is
// selected, so a second run of the wizard keeps the type chosen last.
std::string StationTypeFromSelection(const std::array<bool, 7>& selected,
                                     const std::string& previous);

// What page 1 shows for a chosen key: "F5" gives "F5 Selected", a shifted
// key such as "F2S" gives "{Shift}F2 Selected".
std::string KeySelectedText(std::string_view fkey);
