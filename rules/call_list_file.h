#pragma once

#include <string>
#include <string_view>
#include <vector>

// The call-sign list file bramtove.dat: one call sign per line, in order of
// addition, no header and no end marker. Entries are kept exactly as written.

struct CallListContents {
    std::vector<std::string> entries; // at most `slots`
    // Entries beyond the slots, each followed by CR LF, written back after the
    // slots so that a save never drops what could not be loaded.
    std::string overflow;
    bool operator==(const CallListContents&) const = default;
};

// Empty lines are skipped rather than ending the list, so an entry after a blank
// line is not lost at the next save. A line of blanks is an entry.
[[nodiscard]] CallListContents CallListFromFile(std::string_view bytes, std::size_t slots);

// Each entry followed by CR LF, then the overflow unchanged.
[[nodiscard]] std::string CallListFileBytes(const std::vector<std::string>& entries,
                                            std::string_view overflow);
