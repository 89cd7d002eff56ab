#pragma once

#include <QFont>
#include <QString>

class QWidget;
class FontRegistry;

// Applies what the window files give as dynamic properties, for the window
// and every control in it:
//  - "designFont": "face,points" or "face,points,bold", through the
//    registry's DesignFont, since a window file holds whole point sizes
//    only; each control's font is set once, and that of a control hidden now
//    (or inside a hidden one, as on a covered page)
//    when it is first shown;
//  - "foreColor": the caption colour;
//  - "systemColours": drawn in the system's window colours, not on grey.
// Also gives every label, option button and panel its light grey background;
// has the window drawn as at 96 dpi and enlarged on a screen the desktop
// scales (DrawEnlarged); and under a font dpi other than 96 holds its menu
// bar's font and the style's dpi-grown sizes to the layout, as its text is.
void ApplyDesign(QWidget* root, FontRegistry& fonts);

// Whether a font's strikes are registered as it is made, or later by the
// caller (PrepareDesignFontFrom), before the control draws a letter in it.
enum class Strikes { RegisterNow, RegisterLater };

// The font of a "designFont" value, through the registry.
QFont DesignFontFrom(const QString& designFont, FontRegistry& fonts,
                     Strikes strikes = Strikes::RegisterNow);
// Registers what DesignFontFrom will need for the same value.
void PrepareDesignFontFrom(const QString& designFont, FontRegistry& fonts);
// The pixels of the em of a "designFont" value's size, 0 for no such value.
int DesignFontPixels(const QString& designFont);
