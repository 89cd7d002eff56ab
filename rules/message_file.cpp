/*
 * Turns call signs into message names and back, and lays out a message's bytes so that
 * ReadMessageFile can take apart what MessageFileBytes put together.
 */
#include "rules/message_file.h"

#include "rules/case_fold.h"
#include "rules/file_name_rules.h"
#include "rules/text_lines.h"

std::string MessageNameOf(std::string_view callSign) {
    return UpperCase(callSign) + std::string(MessageEnding);
}

std::string CallSignOfMessageName(std::string_view messageName) {
    constexpr std::string_view ending = MessageEnding;
    // The size is tested first because for a shorter name the subtraction would wrap around and
    // substr would throw.
    if (messageName.size() >= ending.size() &&
        EqualsIgnoringCase(messageName.substr(messageName.size() - ending.size()), ending))
        return std::string(messageName.substr(0, messageName.size() - ending.size()));
    return std::string(messageName);
}

bool IsSavableMessageName(std::string_view messageName) {
    return IsPlainFileName(messageName) && IsPlainFileName(CallSignOfMessageName(messageName));
}

std::string MessageFileBytes(std::string_view subject, std::string_view text) {
    std::string out;
    // The 6 is the three fixed CR LF pairs; the sixteenth is room for line breaks that grow to two
    // bytes.
    out.reserve(subject.size() + text.size() + text.size() / 16 + 6);
    out += subject;
    out += "\r\n\r\n";
    AppendCrLf(out, text);
    out += "\r\n";
    return out;
}

StoredMessage ReadMessageFile(std::string_view bytes) {
    const std::vector<std::string> lines = SplitLines(bytes);
    StoredMessage message;
    if (lines.empty())
        return message;
    message.subject = lines.front();
    // Index 2 is the third line, so a file of one or two lines gives an empty text.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (i > 2)
            message.text += "\r\n";
        message.text += lines[i];
    }
    return message;
}
