/*
 * Builds the terminal script from the wizard's answers, and the summary of those answers.
 * BuildScriptText looks the station type up in Variants, then writes a fixed sequence of lines
 * through Lines, taking the wait, message and disconnect lines from the row it found. Differences
 * between station types therefore belong in the table, not in new branches. The lines stand in the
 * order of the script's steps: check the file, connect, send, wait for the prompt, delete the
 * file, disconnect.
 */
#include "rules/script_template.h"

#include <array>
#include <optional>
#include <string_view>

#include "rules/message_file.h"

namespace {

// The lines in which the station types differ; an empty subjectWait means the
// remote system asks for no subject and that line is left out.
struct Variant {
    std::string_view code;
    bool longPromptComment;
    // The waits and commands are complete script lines, keyword included, and are written as they
    // stand.
    std::string_view promptWait;
    // Ends in a blank where the call sign is to follow, because the two are joined with nothing
    // between.
    std::string_view messageCommand;
    bool callFollows; // the message command names the addressee
    std::string_view subjectWait;
    std::string_view sentWait;
    std::string_view disconnectComment;
    std::string_view disconnectCommand;
};

// In the order the types are compared; the first equal code wins.
constexpr std::array<Variant, 7> Variants{{
    {.code = "TARNVEK",
     .longPromptComment = true,
     .promptWait = "WAITLINE TarnVek | no PMS | Busy",
     .messageCommand = "SEND /msg",
     .callFollows = false,
     .subjectWait = "",
     .sentWait = "WAITLINE Message received",
     .disconnectComment = ";Disconnect by sending '/b'",
     .disconnectCommand = "SEND /b"},
    {.code = "TNC2",
     .longPromptComment = true,
     .promptWait = "WAITLINE CMD(B/H/J/K",
     .messageCommand = "SEND S ",
     .callFollows = true,
     .subjectWait = "",
     .sentWait = "WAITLINE CMD(B/H/J/K",
     .disconnectComment = ";Disconnect by sending 'b'",
     .disconnectCommand = "SEND b"},
    {.code = "KPC3",
     .longPromptComment = true,
     .promptWait = "WAITLINE B,J,K,L,R,S,",
     .messageCommand = "SEND S ",
     .callFollows = true,
     .subjectWait = "",
     .sentWait = "WAITLINE B,J,K,L,R,S",
     .disconnectComment = ";Disconnect by sending 'b'",
     .disconnectCommand = "SEND b"},
    {.code = "PK12",
     .longPromptComment = true,
     .promptWait = "WAITLINE (AEA PK-12)",
     .messageCommand = "SEND S ",
     .callFollows = true,
     .subjectWait = "WAITLINE Subject:",
     .sentWait = "WAITLINE (AEA PK-12)",
     .disconnectComment = ";Disconnect by sending 'b'",
     .disconnectCommand = "SEND b"},
    {.code = "BBS",
     .longPromptComment = false,
     .promptWait = "WAITLINE BBS",
     .messageCommand = "SEND SP ",
     .callFollows = true,
     .subjectWait = "WAITLINE subject",
     .sentWait = "WAITLINE BBS",
     .disconnectComment = ";Disconnect by sending 'b'",
     .disconnectCommand = "SEND b"},
    {.code = "KAM",
     .longPromptComment = false,
     .promptWait = "WAITLINE B,J,K #,KM,L,LM,R #,RM,S,or Help>",
     .messageCommand = "SEND SP ",
     .callFollows = true,
     .subjectWait = "WAITLINE ENTER MESSAGE",
     .sentWait = "WAITLINE B,J,K #,KM,L,LM,R #,RM,S,or Help>",
     .disconnectComment = ";Disconnect by sending 'b'",
     .disconnectCommand = "SEND b"},
    {.code = "SALLY",
     .longPromptComment = false,
     .promptWait = "WAITLINE PMS >",
     .messageCommand = "SEND SP ",
     .callFollows = true,
     .subjectWait = "WAITLINE or * to cancel it.",
     .sentWait = "WAITLINE PMS >",
     .disconnectComment = ";Disconnect by sending 'b'",
     .disconnectCommand = "SEND b"},
}};

// The comparison is exact, case included. The row is returned as a copy, which stays valid because
// its views point to string literals.
std::optional<Variant> FindVariant(const std::string& code) {
    for (const Variant& v : Variants)
        if (v.code == code)
            return v;
    return std::nullopt;
}

// Collects the script text. Each add makes one line from its parts, joined without separators, and
// closes it with CR LF; take moves the text out, so it is called once, at the end.
class Lines {
public:
    template <typename... Parts> void add(const Parts&... parts) {
        (text_.append(parts), ...);
        text_.append("\r\n");
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

} // namespace

std::string BuildScriptText(const ScriptAnswersRecord& a) {
    const std::optional<Variant> v = FindVariant(a.StationType);
    // An unknown type is turned away before anything is written, so the caller gets either a whole
    // script or an empty string.
    if (!v)
        return {};
    const std::string& call = a.CallSign;
    Lines out;
    out.add("HOTKEY ", a.FKey);
    out.add("TITLE ", a.Title);
    out.add(";This line only allowes the script to proceed if the file you want to send exists.");
    // This check, SENDFILE and KILL build the same path from the same parts; changing one alone
    // could make the script delete a different file from the one it sent.
    out.add("IF_EXIST $TARN_PATH\\TEXT\\", call, MessageEnding);
    if (!a.LogEntry.empty()) {
        out.add(";This line puts an entry in the AUTOLOG.TXT");
        out.add("LOG_FREQ ", a.LogEntry);
    }
    out.add(";This line disconnects the script if it is cancelled for any reason");
    out.add("DIS_IF_CANCEL");
    out.add(";Connect to ", call, ". If you get a really fast connect then leave the WAICON out");
    // Without a port the terminal still gets the port's place: two spaces.
    out.add("SEND c ", a.PortNumber, " ", call);
    out.add("WAITCON");
    out.add(v->longPromptComment
                ? ";Wait for his TARNVEK prompt, but abandon the script if we get the"
                : ";Wait for his prompt, but abandon the script if we get the");
    out.add(";prompt from a terminal window. (this assumes that TARNVEK is in the");
    out.add(";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from");
    out.add(";the terminal window).");
    out.add(v->promptWait);
    // For call sign N0CALL a TNC2 script gets "SEND S N0CALL"; for TARNVEK the empty string adds
    // nothing and the line stays "SEND /msg".
    out.add(v->messageCommand, v->callFollows ? call : std::string());
    if (!v->subjectWait.empty())
        out.add(v->subjectWait);
    out.add("SENDFILE $TARN_PATH\\TEXT\\", call, MessageEnding);
    out.add("SEND /ex");
    out.add(";Abandon if a disconnection occurres while sending the file");
    out.add("EXIT_IF_DIS");
    out.add(";Wait for the OK prompt");
    out.add(v->sentWait);
    out.add(";The file is definitely sent so kill it");
    // Must stay behind the wait for the prompt that follows the message, since this line removes
    // the message file.
    out.add("KILL $TARN_PATH\\TEXT\\", call, MessageEnding);
    out.add(v->disconnectComment);
    out.add(v->disconnectCommand);
    return out.take();
}

std::string BuildSummaryText(const ScriptAnswersRecord& a) {
    std::string text = "F Key = " + a.FKey + "\r\n";
    text += "Title = " + a.Title + "\r\n";
    text += "Call Sign = " + a.CallSign + "\r\n";
    if (!a.PortNumber.empty())
        text += "Port Number = " + a.PortNumber + "\r\n";
    // Unlike the port, the log entry keeps its line when empty, although the script then holds no
    // LOG_FREQ line.
    text += "Log Entry = " + a.LogEntry + "\r\n";
    text += "TNC or Software Type = " + a.StationType;
    return text;
}
