/*
 * Finds terminal folders below Wine prefixes, reading folders only through the caller's `list`.
 * WinePrefixes gives the prefixes in order of preference, and FindTerminalFolders takes that order
 * over, walking one drive_c to its end before the next. LooksLikeTerminalFolder judges the entries
 * of the folders met on the way. Entries are sorted by name first, so the results do not depend on
 * the order in which `list` gives them.
 */
#include "rules/wine_search.h"

#include <algorithm>
#include <deque>

#include "rules/case_fold.h"
#include "rules/terminal_names.h"

namespace {
std::string Join(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

// Lets "/home/a/.wine/" and "/home/a/.wine" count as one prefix; a lone "/" stays.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The places that keep one prefix per folder, below the home folder.
constexpr std::string_view PrefixCollections[] = {
    ".local/share/wineprefixes",
    ".local/share/bottles/bottles",
    ".var/app/com.usebottles.bottles/data/bottles/bottles",
    ".PlayOnLinux/wineprefix",
};

struct Pending {
    std::string path;
    int depth; // 0 for drive_c itself
};
} // namespace

bool LooksLikeTerminalFolder(const std::vector<FolderEntry>& entries) {
    return std::any_of(entries.begin(), entries.end(), [](const FolderEntry& entry) {
        // The kind must fit as well as the name: a plain file called TEXT does not count.
        if (entry.isFolder)
            return EqualsIgnoringCase(entry.name, MessagesFolderName) ||
                   EqualsIgnoringCase(entry.name, ScriptsFolderName);
        return EqualsIgnoringCase(entry.name, PacketIniName);
    });
}

std::vector<std::string> WinePrefixes(const std::string& home, const std::string& winePrefix,
                                      const ListFolder& list) {
    std::vector<std::string> prefixes;
    const auto add = [&](std::string path) {
        path = WithoutTrailingSlash(std::move(path));
        if (std::find(prefixes.begin(), prefixes.end(), path) == prefixes.end())
            prefixes.push_back(std::move(path));
    };
    if (!winePrefix.empty())
        add(winePrefix);
    // The remaining places all lie below the home folder, so without one only $WINEPREFIX can be
    // given.
    if (home.empty())
        return prefixes;
    add(Join(home, ".wine"));
    for (const std::string_view collection : PrefixCollections) {
        const std::string folder = Join(home, collection);
        std::optional<std::vector<FolderEntry>> entries = list(folder);
        if (!entries)
            continue;
        std::sort(entries->begin(), entries->end(),
                  [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
        for (const FolderEntry& entry : *entries)
            if (entry.isFolder)
                add(Join(folder, entry.name));
    }
    return prefixes;
}

SearchResult FindTerminalFolders(const std::vector<std::string>& prefixes, const ListFolder& list,
                                 const SearchBounds& bounds,
                                 const std::function<bool()>& timeIsUp) {
    SearchResult result;
    for (const std::string& prefix : prefixes) {
        std::deque<Pending> pending{{Join(prefix, "drive_c"), 0}};
        while (!pending.empty()) {
            // The count runs on across prefixes. What was found so far is still returned, and
            // `stopped` is set only when a folder was left waiting.
            if (result.foldersRead >= bounds.folders || timeIsUp()) {
                result.stopped = true;
                return result;
            }
            const Pending folder = std::move(pending.front());
            pending.pop_front();
            std::optional<std::vector<FolderEntry>> entries = list(folder.path);
            // Counted even when unreadable, so a prefix without a drive_c uses up one read.
            ++result.foldersRead;
            if (!entries)
                continue;
            // drive_c itself is never taken as the terminal's folder, whatever it holds.
            if (folder.depth > 0 && LooksLikeTerminalFolder(*entries)) {
                result.found.push_back(folder.path);
                continue;
            }
            // With a depth of 4, drive_c/a/b/c/d is still read and judged above, but its
            // subfolders are not queued.
            if (folder.depth >= bounds.depth)
                continue;
            std::sort(entries->begin(), entries->end(),
                      [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
            for (const FolderEntry& entry : *entries) {
                // Only a windows folder directly in drive_c is left out; one deeper down is
                // walked.
                if (!entry.isFolder ||
                    (folder.depth == 0 && EqualsIgnoringCase(entry.name, "windows")))
                    continue;
                pending.push_back({Join(folder.path, entry.name), folder.depth + 1});
            }
        }
    }
    return result;
}
