#pragma once

#include <string>
#include <string_view>

#include "fonts/fnt_reader.h"
#include "fonts/strike_metrics.h"

// The strike as a PCF font, the compiled form of BDF: the same font as
// StrikeToBdf gives, but one the toolkit opens several times faster, which is
// what the program registers at start-up.
std::string StrikeToPcf(const FntStrike& strike, const ByteCharacters& characters,
                        std::string_view family);
