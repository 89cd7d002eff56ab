#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QStringList>

#include "rules/wine_search.h"

// The entries of a folder as the system gives them, links neither folders nor
// files; nothing when it cannot be read.
std::optional<std::vector<FolderEntry>> ReadFolderEntries(const std::string& path);

// The terminal folders under the user's Wine prefixes ($WINEPREFIX, ~/.wine,
// the prefix collections), found within a fraction of a second however large
// the prefixes are; the walk's other bounds are those of SearchBounds.
QStringList FindWineTerminalFolders();
