#include "rules/call_list_file.h"

#include "rules/text_lines.h"

namespace {
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// True when every line of the bytes is not empty and ends with CR LF, which is
// how the overflow is written.
bool IsWrittenForm(std::string_view bytes) {
    char previous = '\n'; // a line begins
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' && (previous == '\n' || i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
        if (c == '\n' && previous != '\r')
            return false;
        previous = c;
    }
    return previous == '\n';
}

// The lines beyond the slots are only kept to be written back, so a rest that
// is already in its written form is kept as one block, not split and joined.
std::string OverflowOf(std::string_view rest) {
    if (IsWrittenForm(rest))
        return std::string(rest);
    // Line by line, never as a list of lines: a rest of millions of empty
    // lines costs nothing beyond its own bytes.
    std::string out;
    std::size_t pos = 0;
    while (pos < rest.size()) {
        std::size_t end = pos;
        while (end < rest.size() && !IsLineEnd(rest[end]))
            ++end;
        if (end > pos) {
            out.append(rest.substr(pos, end - pos));
            out += "\r\n";
        }
        if (end == rest.size())
            break;
        pos = end + (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1);
    }
    return out;
}
} // namespace

CallListContents CallListFromFile(std::string_view bytes, std::size_t slots) {
    CallListContents contents;
    std::size_t pos = 0;
    while (pos < bytes.size() && contents.entries.size() < slots) {
        std::size_t end = pos;
        while (end < bytes.size() && !IsLineEnd(bytes[end]))
            ++end;
        if (end > pos)
            contents.entries.emplace_back(bytes.substr(pos, end - pos));
        if (end == bytes.size())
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
