#pragma once

#include <QFont>
#include <QString>

// True when a font family of this name, ignoring case, is installed or was
// registered by the program. Qt never refuses a face by itself, so this is the
// check behind every "if the face can be set".
bool FaceKnown(const QString& family);

// The installed face that stands in for one the windows were designed with:
// "MS Sans Serif" is the free bitmap one of the Windows compatibility fonts
// where those are installed (registered here), else the nearest sans face;
// "Terminal" the nearest fixed-pitch face; any other face is itself. Decided
// once per face.
QString DesignFace(const QString& face);

// A font as the window tables give it: face, size in points, bold or not.
QFont DesignFont(const QString& face, double points, bool bold = false);
