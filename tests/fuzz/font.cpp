// The font file as the program reads it at start-up: every strike read, drawn
// bold and converted to the PCF form that is registered.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fonts/fnt_reader.h"
#include "fonts/pcf_font.h"
#include "fonts/strike_metrics.h"
#include "rules/eight_bit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)LooksLikeWindowsFont(bytes);
    const auto strikes = ReadFonFile(bytes);
    if (!strikes)
        return 0;
    for (const FntStrike& strike : *strikes) {
        (void)StrikeEm(strike);
        (void)StrikeToPcf(strike, EightBitCharacters(), strike.face);
        (void)StrikeToPcf(EmboldenedStrike(strike), EightBitCharacters(), strike.face);
    }
    return 0;
}
