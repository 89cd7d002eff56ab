#pragma once

#include <string>
#include <string_view>
#include <vector>

// Message files in the terminal's TEXT folder: named after the call sign they
// are for, holding the subject, an empty line and the message text.

// The ending of every message file's name.
inline constexpr std::string_view MessageEnding = ".MES";

// The call sign in upper case followed by MessageEnding; nothing else is changed.
std::string MessageNameOf(std::string_view callSign);

// The call sign a message name is for: the name without its MessageEnding
// (any case), or the whole name when it has none.
std::string CallSignOfMessageName(std::string_view messageName);

// True when the message name may be written into TEXT: it and its call sign are
// each one plain file name, so nothing can land outside the folder.
bool IsSavableMessageName(std::string_view messageName);

// The file's bytes: subject, CR LF, CR LF, the text, CR LF. Line breaks in the
// text (LF, CR or CR LF) are written as CR LF; every other byte is kept.
[[nodiscard]] std::string MessageFileBytes(std::string_view subject, std::string_view text);

// A message file as it is read back for changing: line 1 is the subject,
// line 2 is passed over, and lines 3 to the last are the text, joined with
// CR LF and with none after the last, so that saving it again with
// MessageFileBytes gives the same bytes. A file of no lines gives an empty
// subject and text.
struct StoredMessage {
    std::string subject;
    std::string text;
    bool operator==(const StoredMessage&) const = default;
};
[[nodiscard]] StoredMessage ReadMessageFile(std::string_view bytes);
