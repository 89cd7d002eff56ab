#pragma once

#include <QByteArray>
#include <QString>

#include "fonts/strike_metrics.h"

// Registering a font file with the toolkit for the rest of the run.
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

// The same for a start-up that has to be quick: of a Windows bitmap font only
// the strike nearest `pixelSize` (pixels of the em) is registered at once, the
// others when RegisterFontSize asks for their size. What the toolkit draws is
// the same: it would pick that strike from all of them. Returns the number of
// faces the file holds, 0 when it cannot be used.
int AddFontResourceOnDemand(const QString& path, int pixelSize,
                            SimulatedBold bold = SimulatedBold::No);
// Registers the strikes of `family` (regular or bold) nearest `pixelSize`, of
// files added on demand; nothing for any other face.
void RegisterFontSize(const QString& family, int pixelSize, bool bold);
