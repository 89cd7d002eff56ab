/*
 * Rebuilds outside text line by line, so each line goes out with CR LF, with or without a
 * quotation marker.
 */
#include "rules/pasting.h"

#include "rules/text_lines.h"

std::string QuotationOf(std::string_view clipboard) {
    std::string out = "You Wrote:-\r\n";
    // Room for the heading and some markers and line ends; a clipboard of many short lines can
    // still make the string grow.
    out.reserve(out.size() + clipboard.size() + clipboard.size() / 16);
    ForEachLine(clipboard, [&](std::string_view line) {
        // A line quoted already is never given a second marker.
        if (line.empty() || line.front() != '>')
            out += '>';
        out += line;
        out += "\r\n";
    });
    return out;
}

std::string PastedFileText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 32);
    ForEachLine(bytes, [&](std::string_view line) {
        out += line;
        out += "\r\n";
    });
    return out;
}
