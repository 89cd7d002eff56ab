#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fonts/fnt_reader.h"

// Writing Windows bitmap fonts: the inverse of fnt_reader.

// One FNT resource in the strike's version (2 or 3). A version 2 strike whose
// glyphs would lie past its 16-bit offsets is written as version 3.
std::string WriteFntResource(const FntStrike& strike);

// A .fon file: an NE library whose resources are a font directory and one FONT
// resource per strike, in the given order. The module is named `moduleName`.
std::string WriteFonFile(const std::vector<FntStrike>& strikes, std::string_view moduleName);
