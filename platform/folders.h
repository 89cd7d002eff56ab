#pragma once

#include <QString>

// True when the path names an existing folder (not a file).
bool IsFolder(const QString& path);
