/*
 * Breaks 8-bit text into lines and writes it out with CR LF ends. Both scans take a CR and the LF
 * right after it as one line end, so CR LF never yields an extra empty line.
 */
#include "rules/text_lines.h"

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string current;
    bool pending = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            // A moved-from string has no promised content, so it is emptied before the next line.
            current.clear();
            pending = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            current.push_back(c);
            pending = true;
        }
    }
    // Only text after the last line end is still pending: "a\n" gives {"a"}, while "a\n\nb" keeps
    // its empty middle line.
    if (pending)
        lines.push_back(std::move(current));
    return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

void AppendCrLf(std::string& out, std::string_view bytes) {
    // The text between line ends goes in whole: a message is mostly long runs.
    const char* const end = bytes.data() + bytes.size();
    const char* run = bytes.data();
    for (const char* at = run; at != end; ++at) {
        if (*at != '\r' && *at != '\n')
            continue;
        out.append(run, static_cast<std::size_t>(at - run));
        out += "\r\n";
        if (*at == '\r' && at + 1 != end && at[1] == '\n')
            ++at;
        run = at + 1;
    }
    out.append(run, static_cast<std::size_t>(end - run));
}

std::string ToCrLf(std::string_view bytes) {
    std::string out;
    // Each lone CR or LF adds one byte; beyond one in sixteen the string simply grows.
    out.reserve(bytes.size() + bytes.size() / 16);
    AppendCrLf(out, bytes);
    return out;
}
