#include "rules/file_name_order.h"

#include <algorithm>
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
            if (next >= Utf8CapitalFirst && next <= Utf8CapitalLast && next != Utf8Times)
                key[i + 1] = static_cast<char>(next + CaseStep);
            ++i;
        }
    }
    return key;
}

void SortFileNames(std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names) {
        std::string key = FileNameOrderKey(name);
        keyed.emplace_back(std::move(key), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].second);
}
