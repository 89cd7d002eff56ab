#include "rules/pasting.h"

#include "rules/text_lines.h"

std::string QuotationOf(std::string_view clipboard) {
    std::string out = "You Wrote:-\r\n";
    for (const std::string& line : SplitLines(clipboard)) {
        // A line quoted already is never given a second marker.
        if (line.empty() || line.front() != '>')
            out += '>';
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string PastedFileText(std::string_view bytes) {
    return JoinCrLf(SplitLines(bytes));
}
