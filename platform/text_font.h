#pragma once

#include <string>

#include <QByteArray>
#include <QString>

#include "fonts/fnt_reader.h"

// Registering fonts with the toolkit for the rest of the run.
//
// A Windows bitmap font (.fon, or one bare FNT resource) is read here and each
// of its strikes registered as a PCF font built in memory, each byte's glyph
// under the character the program's 8-bit mapping gives that byte: the toolkit
// would accept such a file as it is but then draw nothing from it. Any other
// file the toolkit can draw (BDF, PCF, TrueType, OpenType) is registered as it
// is. Both return the number of faces added; 0 means nothing was registered.
//
// With simulatedBold, each regular strike of a Windows bitmap font is also
// registered drawn bold, as bold text in such a font is drawn.
enum class SimulatedBold { No, Yes };
int AddFontResource(const QString& path, SimulatedBold bold = SimulatedBold::No);
int AddFontResourceData(const QByteArray& bytes, SimulatedBold bold = SimulatedBold::No);

// One strike registered as above, and any font file the toolkit reads as it
// is: the toolkit's id of the font, or -1.
[[nodiscard]] int RegisterStrike(const FntStrike& strike);
// The PCF font that RegisterStrike registers for a strike.
std::string StrikeAsRegistered(const FntStrike& strike);
[[nodiscard]] int AddFontFromData(const QByteArray& bytes);
