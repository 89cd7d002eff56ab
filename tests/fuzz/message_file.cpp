// Message names made from typed call signs, and the message file's bytes: a
// name taken as savable stays one plain name, and a file read back and saved
// again reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "rules/case_fold.h"
#include "rules/message_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first line is a call sign, the rest a subject and a text split at the
    // first zero byte.
    const auto lineEnd = bytes.find('\n');
    const std::string_view call = bytes.substr(0, lineEnd);
    const std::string_view rest =
        lineEnd == std::string_view::npos ? std::string_view() : bytes.substr(lineEnd + 1);
    const auto zero = rest.find('\0');
    const std::string_view subject = rest.substr(0, zero);
    const std::string_view text =
        zero == std::string_view::npos ? std::string_view() : rest.substr(zero + 1);

    const std::string name = MessageNameOf(call);
    if (IsSavableMessageName(name) &&
        (name.find_first_of("/\\") != std::string::npos || name == "." || name == ".."))
        std::abort();
    (void)CallSignOfMessageName(name);
    if (!UpperCaseEquals(name, name))
        std::abort();
    const std::string file = MessageFileBytes(subject, text);
    if (file.size() < subject.size() + 6)
        std::abort();
    // A message file read back for changing and saved again is the same.
    const StoredMessage stored = ReadMessageFile(bytes);
    if (!(ReadMessageFile(MessageFileBytes(stored.subject, stored.text)) == stored))
        std::abort();
    return 0;
}
