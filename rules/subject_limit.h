#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The subject box takes at most 35 characters from the operator, yet text the
// program puts there itself is kept whole. As with a limited edit box, an edit
// may insert only as much as keeps the text within the limit; a longer text can
// still be shortened, but nothing can be added to it.
inline constexpr std::size_t SubjectLimit = 35;

struct LimitedEdit {
    std::u16string text;
    std::size_t cursor = 0; // just after what was kept of the insertion
    bool changed = false;   // false when the edit stands as it was made
};

// Compares the text before and after one edit (a typed key, a paste, a drop),
// and keeps of the inserted characters only as many as fit, the first ones; when
// none fit the edit is undone whole. A surrogate pair is never split.
LimitedEdit LimitEdit(std::u16string_view before, std::u16string_view after, std::size_t limit);
