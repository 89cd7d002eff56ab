#pragma once

#include <string>
#include <string_view>
#include <vector>

// The order of the file lists. A name is the bytes the file system holds, which
// need not be valid text. Names are ordered ignoring case: a capital letter
// counts as its small letter (ASCII, and the Latin-1 letters written in UTF-8),
// so "_" comes before "A"; names that differ only in case follow each other in
// byte order, capitals first.

// The bytes the order compares for a name: the name with its capitals made
// small, byte for byte the same length.
std::string FileNameOrderKey(std::string_view name);

// Sorts in that order. Each name's key is made once, so the sort compares
// plain bytes.
void SortFileNames(std::vector<std::string>& names);
