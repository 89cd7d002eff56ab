#pragma once

#include <string_view>

#include <QString>
#include <QStringList>

// The names of the plain files in a folder, in no particular order; a missing
// folder gives none. The cheapest listing there is, for checks that look at
// every name once.
[[nodiscard]] QStringList ListFileNames(const QString& folder);

// True when the folder holds a file (anything but a folder, as ListFileNames
// lists) whose name as 8-bit text, upper-cased by the 8-bit rule, is
// `upperCaseName`. Reads the folder's entries only until the first such file
// and decodes only names that could be it.
bool HasFileNamed(const QString& folder, std::string_view upperCaseName);

// True when the path names an existing folder (not a file).
bool IsFolder(const QString& path);
