#pragma once

// The program's name and version as it shows them ("--version", the about
// window). BT_VERSION comes from the build, which states it once.
inline constexpr const char* VersionText = "BRAMTOve V" BT_VERSION;
