#pragma once

#include <QString>
#include <QStringList>

// The names of the plain files in a folder, in no particular order; a missing
// folder gives none. The cheapest listing there is, for checks that look at
// every name once.
[[nodiscard]] QStringList ListFileNames(const QString& folder);

// True when the path names an existing folder (not a file).
bool IsFolder(const QString& path);

struct RemoveResult {
    bool ok = false;
    QString error; // why it failed, for the operator; empty on success
};

// Deletes one file. A file that is already gone, or a folder, is a failure.
[[nodiscard]] RemoveResult RemoveFile(const QString& path);
