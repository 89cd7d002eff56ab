#include "rules/placeholders.h"

#include "rules/text_lines.h"

namespace {
// At least `width` digits, with leading zeros.
std::string Digits(int value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

bool StartsWith(std::string_view text, std::size_t at, std::string_view word) {
    return text.substr(at, word.size()) == word;
}
} // namespace

PlaceholderTable MakePlaceholderTable(const PersonalDetailsRecord& details, const ClockReading& now,
                                      std::string_view monthName, std::string_view timeZone) {
    return {{
        {.upper = "$MYCALL", .lower = "$mycall", .value = details.MyCall},
        {.upper = "$VERSION", .lower = "$version", .value = details.ProgramVersion},
        {.upper = "$1STNAME", .lower = "$1stname", .value = details.FirstName},
        {.upper = "$2NDNAME", .lower = "$2ndname", .value = details.SecondName},
        {.upper = "$HH", .lower = "$hh", .value = Digits(now.hour, 2)},
        {.upper = "$NN", .lower = "$nn", .value = Digits(now.minute, 2)},
        {.upper = "$SS", .lower = "$ss", .value = Digits(now.second, 2)},
        {.upper = "$DD", .lower = "$dd", .value = Digits(now.day, 2)},
        {.upper = "$MMM", .lower = "$mmm", .value = std::string(monthName.substr(0, 3))},
        {.upper = "$MM", .lower = "$mm", .value = Digits(now.month, 2)},
        {.upper = "$YYYY", .lower = "$yyyy", .value = Digits(now.year, 4)},
        {.upper = "$YY", .lower = "$yy", .value = Digits(now.year % 100, 2)},
        {.upper = "$QTH", .lower = "$qth", .value = details.Qth},
        {.upper = "$QRA", .lower = "$qra", .value = details.Qra},
        {.upper = "$WAB", .lower = "$wab", .value = details.Wab},
        {.upper = "$BBS", .lower = "$bbs", .value = details.Bbs},
        {.upper = "$TZ", .lower = "$tz", .value = std::string(timeZone)},
    }};
}

std::string ExpandPlaceholders(std::string_view line, std::span<const Placeholder> table) {
    std::string out;
    out.reserve(line.size());
    std::size_t p = 0;
    while (p < line.size()) {
        const Placeholder* match = nullptr;
        if (line[p] == '$') {
            for (const Placeholder& placeholder : table) {
                if (StartsWith(line, p, placeholder.upper) ||
                    StartsWith(line, p, placeholder.lower)) {
                    match = &placeholder;
                    break;
                }
            }
        }
        if (match) {
            out += match->value;
            p += match->upper.size();
        } else {
            out += line[p];
            ++p;
        }
    }
    return out;
}

std::string SignatureText(std::string_view fileBytes, std::span<const Placeholder> table) {
    std::string out;
    for (const std::string& line : SplitLines(fileBytes)) {
        out += ExpandPlaceholders(line, table);
        out += "\r\n";
    }
    return out;
}
