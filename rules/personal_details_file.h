#pragma once

#include <string_view>

#include "rules/records.h"

// The personal details file personal.txt, written by the operator and only read
// here. A line "key" + one separating character + value fills the key's field;
// other lines are ignored, and the last line of a key wins.
[[nodiscard]] PersonalDetailsRecord PersonalDetailsFromFile(std::string_view bytes);
