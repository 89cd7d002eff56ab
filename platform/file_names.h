#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

// A path as the system takes it: bytes, which need not be valid text.
struct NativePath {
    std::string bytes;
};
NativePath NativePathOf(const QString& path);
// The entry of this name, by the name's own bytes, inside the folder.
NativePath NativePathIn(const QString& folder, std::string_view name);

// A file name as the windows show it: its bytes read as UTF-8, each byte that
// is no character there shown as the replacement character.
QString ShownFileName(std::string_view name);

// The names of the plain files in a folder as the system holds them, bytes
// that need not be valid text, in no particular order; a missing folder gives
// none.
[[nodiscard]] std::vector<std::string> ListFileNameBytes(const QString& folder);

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
