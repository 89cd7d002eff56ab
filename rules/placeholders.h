#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "rules/records.h"

// Signature placeholders: a "$" and a fixed word, all upper or all lower case,
// filled from the personal details, the clock and the terminal's time zone.

// The moment of one insertion, read from the clock once, so every date and
// time placeholder of a signature shows the same moment.
struct ClockReading {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;
    int hour = 0; // 0..23
    int minute = 0;
    int second = 0;
};

struct Placeholder {
    std::string_view upper;
    std::string_view lower;
    std::string value;
};

inline constexpr std::size_t PlaceholderCount = 17;
using PlaceholderTable = std::array<Placeholder, PlaceholderCount>;

// The placeholders in the order they are tried ("$MMM" before "$MM", "$YYYY"
// before "$YY"), with their values. `monthName` is the locale's abbreviated
// name of the month, of which the first three characters are used;
// `timeZone` is the terminal's, as TimeZoneFromPacketIni gives it.
PlaceholderTable MakePlaceholderTable(const PersonalDetailsRecord& details, const ClockReading& now,
                                      std::string_view monthName, std::string_view timeZone);

// One line with its placeholders replaced, in one pass over the line as given:
// at a "$" the table is tried in order, a match gives its value and the scan
// goes on after the placeholder; everything else is copied. A value is never
// scanned itself.
std::string ExpandPlaceholders(std::string_view line, std::span<const Placeholder> table);

// A signature file as it is appended: each of its lines expanded and followed
// by CR LF; blank lines stay, a last line without a line end gets one, and an
// empty file gives nothing.
std::string SignatureText(std::string_view fileBytes, std::span<const Placeholder> table);

// The size in bytes SignatureText gives, counted without making the text, so
// that a signature too large to insert is known before anything is made.
std::size_t SignatureTextSize(std::string_view fileBytes, std::span<const Placeholder> table);
