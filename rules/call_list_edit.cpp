/*
 * Answers questions about a list of call signs without changing the caller's entries. SameCallSign
 * is the one test of sameness and FindCallSign applies it to the list. CheckAddition and
 * WithoutCallSign both search through FindCallSign, so adding and removing agree on which entry is
 * meant.
 */
#include "rules/call_list_edit.h"

#include <algorithm>

#include "rules/case_fold.h"

bool SameCallSign(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](char x, char y) { return x == y || UpperCaseChar(x) == UpperCaseChar(y); });
}

std::optional<std::size_t> FindCallSign(std::span<const std::string> entries,
                                        std::string_view callSign) {
    const auto found = std::ranges::find_if(
        entries, [callSign](const std::string& entry) { return SameCallSign(entry, callSign); });
    if (found == entries.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - entries.begin());
}

Addition CheckAddition(std::span<const std::string> entries, std::string_view callSign,
                       std::size_t capacity) {
    // Tested before the capacity, so a listed call sign in a full list gives AlreadyListed, not
    // ListFull.
    if (FindCallSign(entries, callSign))
        return Addition::AlreadyListed;
    // The comparison also covers a list already longer than the capacity.
    return entries.size() >= capacity ? Addition::ListFull : Addition::Add;
}

std::vector<std::string> WithoutCallSign(std::span<const std::string> entries,
                                         std::string_view callSign) {
    std::vector<std::string> kept(entries.begin(), entries.end());
    if (const auto at = FindCallSign(entries, callSign))
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(*at));
    return kept;
}
