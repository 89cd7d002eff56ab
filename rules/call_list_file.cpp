#include "rules/call_list_file.h"

#include "rules/text_lines.h"

CallListContents CallListFromFile(std::string_view bytes, std::size_t slots) {
    // One line at a time, so that a huge file costs its own size and no more:
    // the lines past the slots are gathered as one block of bytes.
    CallListContents contents;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++start;
        if (line.empty())
            continue;
        if (contents.entries.size() < slots) {
            contents.entries.emplace_back(line);
        } else {
            contents.overflow += line;
            contents.overflow += "\r\n";
        }
    }
    return contents;
}

std::string CallListFileBytes(const std::vector<std::string>& entries, std::string_view overflow) {
    std::string out = JoinCrLf(entries);
    out += overflow;
    return out;
}
