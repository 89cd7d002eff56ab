/*
 * Sorts file names by a key in which capitals are made small. FileNameOrderKey makes the key.
 * SortFileNames makes all keys first, sorts small entries that refer to them, and moves the names
 * into place only at the end.
 */
#include "rules/file_name_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
constexpr unsigned char Utf8LatinLead = 0xC3;    // U+00C0 to U+00FF
constexpr unsigned char Utf8CapitalFirst = 0x80; // U+00C0 "À"
constexpr unsigned char Utf8CapitalLast = 0x9E;  // U+00DE "Þ"
constexpr unsigned char Utf8Times = 0x97;        // U+00D7 "×", no letter
constexpr unsigned char CaseStep = 0x20;
} // namespace

std::string FileNameOrderKey(std::string_view name) {
    std::string key(name);
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto byte = static_cast<unsigned char>(key[i]);
        if (byte >= 'A' && byte <= 'Z') {
            key[i] = static_cast<char>(byte + CaseStep);
        } else if (byte == Utf8LatinLead && i + 1 < key.size()) {
            const auto next = static_cast<unsigned char>(key[i + 1]);
            // A letter here is two bytes, and only the second differs by case: "É" is C3 89 and
            // becomes C3 A9.
            if (next >= Utf8CapitalFirst && next <= Utf8CapitalLast && next != Utf8Times)
                key[i + 1] = static_cast<char>(next + CaseStep);
            ++i;
        }
    }
    return key;
}

void SortFileNames(std::vector<std::string>& names) {
    // The keys side by side in one buffer; each entry carries its key's
    // first eight bytes as a number, which settles nearly every comparison.
    struct Entry {
        std::uint64_t prefix;
        // An offset, not a pointer, because the buffer may move while keys are still being
        // appended.
        std::uint32_t start;
        std::uint32_t length;
        std::uint32_t index;
    };
    std::string keys;
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string key = FileNameOrderKey(names[i]);
        std::uint64_t prefix = 0;
        // The first byte ends up highest, so comparing numbers gives the same result as comparing
        // bytes. The key "ab" gives 0x6162000000000000; the zeros that fill a short key put it
        // before any longer key it begins.
        for (std::size_t b = 0; b < sizeof prefix; ++b)
            prefix = (prefix << 8) | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0U);
        entries.push_back({prefix, static_cast<std::uint32_t>(keys.size()),
                           static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(i)});
        keys += key;
    }
    const auto less = [&](const Entry& a, const Entry& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        // Equal prefixes leave the order open, as with two keys that share their first eight
        // bytes, so the whole keys are compared. The view compares bytes as unsigned, in agreement
        // with the prefix.
        const std::string_view x(keys.data() + a.start, a.length);
        const std::string_view y(keys.data() + b.start, b.length);
        if (x != y)
            return x < y;
        // The original names are read during the sort, so none may be moved out before it ends.
        return names[a.index] < names[b.index];
    };
    std::sort(entries.begin(), entries.end(), less);
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    // Each index occurs once, so no name is moved from twice.
    for (const Entry& entry : entries)
        sorted.push_back(std::move(names[entry.index]));
    names = std::move(sorted);
}
