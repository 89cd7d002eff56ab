#pragma once

#include <QByteArray>
#include <QString>

// A font file registered with the toolkit for the rest of the run, outside
// any FontRegistry: a Windows bitmap font (.fon, or one bare FNT resource)
// strike by strike, as the registry registers them, any other file as it is.
// The number of faces added; 0 means nothing was registered.
int AddFontResource(const QString& path);
int AddFontResourceData(const QByteArray& bytes);
