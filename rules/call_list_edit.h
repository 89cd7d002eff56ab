#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rules of the call-sign list editor, on the entries of the list in order of
// addition (8-bit bytes, as the list file holds them).

// Two call signs are the same when they are equal ignoring case: letters that the
// 8-bit upper-casing makes equal count as equal, every other byte must match.
bool SameCallSign(std::string_view a, std::string_view b);

// The position of the first entry that is the same call sign, if there is one.
std::optional<std::size_t> FindCallSign(std::span<const std::string> entries,
                                        std::string_view callSign);

// What adding a call sign to a list of at most `capacity` entries comes to. A call
// sign already listed is never added again, full list or not.
enum class Addition { Add, AlreadyListed, ListFull };
Addition CheckAddition(std::span<const std::string> entries, std::string_view callSign,
                       std::size_t capacity);

// The entries without the first one that is the same call sign, the later ones
// moved up in their order; all of them when none is the same.
std::vector<std::string> WithoutCallSign(std::span<const std::string> entries,
                                         std::string_view callSign);
