#pragma once

#include <string>
#include <string_view>
#include <vector>

// Line handling for the program's 8-bit text files. Files are written with
// CR LF; reading accepts CR LF, LF and CR alike.

// Splits bytes into lines without their line ends. A final line end does not
// start another line, so "a\r\nb\r\n" and "a\r\nb" both give {"a", "b"}.
[[nodiscard]] std::vector<std::string> SplitLines(std::string_view bytes);

// Calls `each` with every line SplitLines would give, seen in place.
template <typename Each> void ForEachLine(std::string_view bytes, Each&& each) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        each(bytes.substr(begin, i - begin));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    if (begin < bytes.size())
        each(bytes.substr(begin));
}

// Each line followed by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

// Every lone LF or lone CR turned into CR LF; CR LF stays.
[[nodiscard]] std::string ToCrLf(std::string_view bytes);
// The same, appended to `out`.
void AppendCrLf(std::string& out, std::string_view bytes);
