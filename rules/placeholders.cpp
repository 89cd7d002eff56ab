/*
 * Fills the placeholders of a signature. MakePlaceholderTable turns the details, clock reading,
 * month name and time zone into finished strings; ScanLine then walks a line against that table
 * and hands plain runs and values to a callback. ScanSignature repeats this for the lines of a
 * file and adds the line ends. SignatureTextSize sums the lengths of the pieces, while
 * SignatureText and ExpandPlaceholders append them. The size matches the text only when both calls
 * get the same table.
 */
#include "rules/placeholders.h"

#include "rules/text_lines.h"

namespace {
// At least `width` digits, with leading zeros.
std::string Digits(int value, std::size_t width) {
    std::string text = std::to_string(value);
    // Only short numbers are padded: 7 at width 2 becomes "07", while a number already wide enough
    // stays whole.
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// `at` may not lie past the end of the text, or substr throws; near the end substr comes out
// shorter than the word and the two differ.
bool StartsWith(std::string_view text, std::size_t at, std::string_view word) {
    return text.substr(at, word.size()) == word;
}
} // namespace

PlaceholderTable MakePlaceholderTable(const PersonalDetailsRecord& details, const ClockReading& now,
                                      std::string_view monthName, std::string_view timeZone) {
    // Longer names stand before their own beginnings because the first match wins: with "$MM"
    // ahead of "$MMM", a "$MMM" would give the month number followed by a stray "M".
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

namespace {
// The one scan of a line, handing each piece of the result to `put`, so that
// counting the result and making it cannot disagree.
template <typename Put>
void ScanLine(std::string_view line, std::span<const Placeholder> table, Put&& put) {
    std::size_t p = 0;
    std::size_t plain = 0; // where the run of copied text began
    while (p < line.size()) {
        const Placeholder* match = nullptr;
        // A "$" as the last character cannot begin a name, and the size test keeps the read of
        // line[p + 1] inside the line.
        if (line[p] == '$' && p + 1 < line.size()) {
            // Only the names whose second character matches are compared whole.
            const char second = line[p + 1];
            const auto at = [&](std::string_view name) {
                return name.size() > 1 && name[1] == second && StartsWith(line, p, name);
            };
            for (const Placeholder& placeholder : table) {
                if (at(placeholder.upper) || at(placeholder.lower)) {
                    match = &placeholder;
                    break;
                }
            }
        }
        if (match) {
            put(line.substr(plain, p - plain));
            put(std::string_view(match->value));
            // The length of `upper` is used for a lower-case match too, so both spellings of a
            // table entry must be equally long.
            p += match->upper.size();
            plain = p;
        } else {
            ++p;
        }
    }
    // The rest after the last match, or the whole line when nothing matched.
    put(line.substr(plain));
}

template <typename Put>
void ScanSignature(std::string_view fileBytes, std::span<const Placeholder> table, Put&& put) {
    ForEachLine(fileBytes, [&](std::string_view line) {
        ScanLine(line, table, put);
        put(std::string_view("\r\n"));
    });
}
} // namespace

std::string ExpandPlaceholders(std::string_view line, std::span<const Placeholder> table) {
    std::string out;
    out.reserve(line.size());
    ScanLine(line, table, [&](std::string_view piece) { out += piece; });
    return out;
}

std::size_t SignatureTextSize(std::string_view fileBytes, std::span<const Placeholder> table) {
    std::size_t size = 0;
    ScanSignature(fileBytes, table, [&](std::string_view piece) { size += piece.size(); });
    return size;
}

std::string SignatureText(std::string_view fileBytes, std::span<const Placeholder> table) {
    // Grown as it is made: counting it first would be one more pass.
    std::string out;
    out.reserve(fileBytes.size() + fileBytes.size() / 8);
    ScanSignature(fileBytes, table, [&](std::string_view piece) { out += piece; });
    return out;
}
