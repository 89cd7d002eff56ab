#pragma once

#include <string>

#include <QByteArray>
#include <QString>

#include "fonts/fnt_reader.h"

// Registering fonts with the toolkit for the rest of the run.
//
// A Windows bitmap font's strike is registered as a PCF font built in memory,
// each byte's glyph under the character the program's 8-bit mapping gives
// that byte: the toolkit would accept such a file as it is but then draw
// nothing from it.

// One strike registered so: the toolkit's id of the font, or -1.
[[nodiscard]] int RegisterStrike(const FntStrike& strike);
// The PCF font that RegisterStrike registers for a strike.
std::string StrikeAsRegistered(const FntStrike& strike);
// A font file the toolkit reads as it is, registered: its id, or -1.
[[nodiscard]] int AddFontFromData(const QByteArray& bytes);
