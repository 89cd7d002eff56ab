#include "rules/call_list_file.h"

#include "rules/text_lines.h"

namespace {
constexpr std::string_view LineEnds = "\r\n";

// True when every line of the bytes is not empty and ends with CR LF, which is
// how the overflow is written.
bool IsWrittenForm(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of(LineEnds, start);
        if (end == std::string_view::npos || end == start || bytes[end] != '\r' ||
            end + 1 >= bytes.size() || bytes[end + 1] != '\n')
            return false;
        start = end + 2;
    }
    return true;
}

// The lines beyond the slots are only kept to be written back, so a rest that
// is already in its written form is kept as one block, not split and joined.
std::string OverflowOf(std::string_view rest) {
    if (IsWrittenForm(rest))
        return std::string(rest);
    std::string out;
    for (const std::string& line : SplitLines(rest)) {
        if (line.empty())
            continue;
        out += line;
        out += "\r\n";
    }
    return out;
}
} // namespace

CallListContents CallListFromFile(std::string_view bytes, std::size_t slots) {
    CallListContents contents;
    std::size_t pos = 0;
    while (pos < bytes.size() && contents.entries.size() < slots) {
        const std::size_t end = bytes.find_first_of(LineEnds, pos);
        const std::string_view line =
            bytes.substr(pos, end == std::string_view::npos ? end : end - pos);
        if (!line.empty())
            contents.entries.emplace_back(line);
        if (end == std::string_view::npos)
            return contents;
        pos =
            end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    contents.overflow = OverflowOf(bytes.substr(pos));
    return contents;
}

std::string CallListFileBytes(const std::vector<std::string>& entries, std::string_view overflow) {
    std::string out = JoinCrLf(entries);
    out += overflow;
    return out;
}
