#pragma once

#include <cstddef>

#include <QString>

// The most the message text holds, counted as the message file holds it (a
// line break as its CR LF): 1 MB, some 15,000 lines of 70 characters, hours
// of sending on a packet link, and still a box that answers every key and
// every insertion at once. Text brought in from outside (the clipboard, a
// file, a signature) is measured against the room left before it is made.
inline constexpr std::size_t MessageTextLimit = 1 << 20;

// The size of a text as the message file would hold it: every line break,
// however written, counted as CR LF.
std::size_t SavedSize(const QString& text);

// Why `what` ("The Signature big.sig") cannot go into the message text: it
// would add `adds` bytes where `room` are left. `undone` closes the text
// ("Nothing Has Been Pasted.").
QString NoRoomText(const QString& what, std::size_t adds, std::size_t room, const QString& undone);

// Why the file at `path`, named to the operator as `what`, cannot be read as
// text: it is a named pipe, a device or a socket. Empty for anything else (a
// plain file, a folder, a missing name).
QString NotAFileText(const QString& what, const QString& path, const QString& undone);
