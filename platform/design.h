#pragma once

class QWidget;

// Applies what the window files give as dynamic properties, for the window
// and every control in it:
//  - "designFont": "face,points" or "face,points,bold", through DesignFont,
//    since a window file holds whole point sizes only; each control's font is
//    set once, and that of a control the file hides when it is first shown;
//  - "foreColor": the caption colour;
//  - "systemColours": drawn in the system's window colours, not on grey.
// Also gives every label, option button and panel its light grey background.
void ApplyDesign(QWidget* root);
