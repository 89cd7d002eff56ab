#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the terminal's folder is looked for when nobody has said where it is:
// the terminal runs under Wine, so under the drive_c of each Wine prefix.

// One entry of a folder, as the walk needs it. A link is given as neither
// folder nor file: the walk never follows one (a prefix's user folders link
// back to the home folder).
struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

// The entries of a folder, or nothing when it cannot be read.
using ListFolder = std::function<std::optional<std::vector<FolderEntry>>(const std::string& path)>;

// True when a folder with these entries is the terminal's: it holds a TEXT or
// SCRIPTS folder or a packet.ini file, names in any case.
bool LooksLikeTerminalFolder(const std::vector<FolderEntry>& entries);

// The Wine prefixes to look in, in this order: $WINEPREFIX, ~/.wine, then each
// folder in the places that keep many prefixes: ~/.local/share/wineprefixes,
// Bottles' (its own and its Flatpak's) and PlayOnLinux's. Each prefix once.
std::vector<std::string> WinePrefixes(const std::string& home, const std::string& winePrefix,
                                      const ListFolder& list);

struct SearchBounds {
    int depth = 4;              // folders below drive_c looked into: drive_c/a/b/c/d
    std::size_t folders = 5000; // folders read at most, in all prefixes together
};

struct SearchResult {
    std::vector<std::string> found; // terminal folders, nearer drive_c first
    std::size_t foldersRead = 0;
    bool stopped = false; // a bound or the time ended the walk before it was done
};

// Walks each prefix's drive_c breadth first, to the depth and number of
// folders of `bounds`, asking `timeIsUp` before each folder is read. Wine's
// own windows folder is not walked, nor the inside of a terminal folder found.
SearchResult FindTerminalFolders(const std::vector<std::string>& prefixes, const ListFolder& list,
                                 const SearchBounds& bounds, const std::function<bool()>& timeIsUp);
