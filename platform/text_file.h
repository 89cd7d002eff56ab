#pragma once

#include <optional>
#include <string>

#include <QString>

// Whole-file access for the program's 8-bit text files.

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const QString& path);

struct WriteResult {
    bool ok = false;
    QString error; // why it failed, for the operator; empty on success
};

// Replaces the file atomically: the old file stays whole until the new one is
// complete, so a crash or a full disk never leaves a half-written file.
WriteResult WriteFileAtomic(const QString& path, const std::string& bytes);

// The path of `name` inside `folder`: an existing entry whose name equals
// `name` ignoring case if there is one, else folder + "/" + name.
QString ResolveName(const QString& folder, const QString& name);

// The same for a relative path of several parts, e.g. "TEXT/Q0ABC.MES": each
// part is resolved ignoring case inside the folder found for the one before.
QString ResolvePath(const QString& folder, const QString& relative);
