#pragma once

#include <string_view>

// The names inside the terminal's folder, each found there ignoring case. Only
// the terminal folder's one home makes paths of them; a message's and a
// script's own file names follow from the call sign by the rules of those files.
inline constexpr std::string_view MessagesFolderName = "TEXT";
inline constexpr std::string_view ScriptsFolderName = "SCRIPTS";
inline constexpr std::string_view PacketIniName = "packet.ini";
inline constexpr std::string_view SettingsName = "bramtove.ini";
inline constexpr std::string_view CallListName = "bramtove.dat";
inline constexpr std::string_view PersonalDetailsName = "personal.txt";
inline constexpr std::string_view FontName = "tarnvek.fon";
inline constexpr std::string_view SignaturePattern = "*.sig";
