#pragma once

#include <string>
#include <string_view>
#include <vector>

// The order of the call box: alphabetical ignoring case, character by
// character by each 8-bit character's case-folded form (a capital letter
// counts as its small letter, so "_" comes before "A"; "Ÿ" as "ÿ"; "µ" as the
// Greek small mu, after every other letter), a text before any longer text it
// begins. Texts that differ only in case are equal in this order.
bool CallSignLess(std::string_view a, std::string_view b);

// Sorts in that order, keeping equal call signs in the order they came.
void SortCallSigns(std::vector<std::string>& callSigns);
