/*
 * Shortens an edit to fit a length limit by finding what was inserted between the unchanged start
 * and end and keeping only as much of it as fits.
 */
#include "rules/subject_limit.h"

#include <algorithm>

LimitedEdit LimitEdit(std::u16string_view before, std::u16string_view after, std::size_t limit) {
    if (after.size() <= limit)
        return {std::u16string(after), 0, false};

    // The edit replaced before[prefix, before.size() - suffix) with the middle of `after`.
    std::size_t prefix = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;

    const std::size_t remaining = prefix + suffix;
    const std::size_t inserted = after.size() - remaining;
    std::size_t take = remaining < limit ? limit - remaining : 0;
    // As `after` is over the limit here, this holds only when nothing was inserted: deleting from
    // a text that is too long is allowed even if it stays too long.
    if (take >= inserted)
        return {std::u16string(after), 0, false};
    // A cut after a high surrogate would split a pair, so that unit is left out too.
    if (take > 0 && after[prefix + take - 1] >= 0xD800 && after[prefix + take - 1] <= 0xDBFF)
        --take;
    // Nothing fits: the edit is refused as a whole, a replaced selection included.
    if (take == 0)
        return {std::u16string(before), prefix, true};

    // With limit 6, "abcd" edited to "abXYZcd" has prefix 2, suffix 2 and take 2, giving "abXYcd"
    // with the cursor at 4.
    LimitedEdit out;
    out.text.append(after.substr(0, prefix + take));
    out.text.append(after.substr(after.size() - suffix));
    out.cursor = prefix + take;
    out.changed = true;
    return out;
}
