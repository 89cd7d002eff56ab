#include "rules/call_list_file.h"

#include "rules/text_lines.h"

CallListContents CallListFromFile(std::string_view bytes, std::size_t slots) {
    CallListContents contents;
    for (std::string& line : SplitLines(bytes)) {
        if (line.empty())
            continue;
        if (contents.entries.size() < slots) {
            contents.entries.push_back(std::move(line));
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
