#include "rules/script_template.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

// The lines in which the station types differ; an empty subjectWait means the
// remote system asks for no subject and that line is left out.
struct Variant {
    std::string_view code;
    bool longPromptComment;
    std::string_view promptWait;
    std::string_view messageCommand;
    bool callFollows; // the message command names the addressee
    std::string_view subjectWait;
    std::string_view sentWait;
    std::string_view disconnectComment;
    std::string_view disconnectCommand;
};

// In the order the types are compared; the first equal code wins.
constexpr std::array<Variant, 7> Variants{{
    {"TARNVEK", true, "WAITLINE TarnVek | no PMS | Busy", "SEND /msg", false, "",
     "WAITLINE Message received", ";Disconnect by sending '/b'", "SEND /b"},
    {"TNC2", true, "WAITLINE CMD(B/H/J/K", "SEND S ", true, "", "WAITLINE CMD(B/H/J/K",
     ";Disconnect by sending 'b'", "SEND b"},
    {"KPC3", true, "WAITLINE B,J,K,L,R,S,", "SEND S ", true, "", "WAITLINE B,J,K,L,R,S",
     ";Disconnect by sending 'b'", "SEND b"},
    {"PK12", true, "WAITLINE (AEA PK-12)", "SEND S ", true,
     "WAITLINE Subject:", "WAITLINE (AEA PK-12)", ";Disconnect by sending 'b'", "SEND b"},
    {"BBS", false, "WAITLINE BBS", "SEND SP ", true, "WAITLINE subject", "WAITLINE BBS",
     ";Disconnect by sending 'b'", "SEND b"},
    {"KAM", false, "WAITLINE B,J,K #,KM,L,LM,R #,RM,S,or Help>", "SEND SP ", true,
     "WAITLINE ENTER MESSAGE", "WAITLINE B,J,K #,KM,L,LM,R #,RM,S,or Help>",
     ";Disconnect by sending 'b'", "SEND b"},
    {"SALLY", false, "WAITLINE PMS >", "SEND SP ", true, "WAITLINE or * to cancel it.",
     "WAITLINE PMS >", ";Disconnect by sending 'b'", "SEND b"},
}};

std::optional<Variant> FindVariant(const std::string& code) {
    for (const Variant& v : Variants)
        if (v.code == code)
            return v;
    return std::nullopt;
}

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
    if (!v)
        return {};
    const std::string& call = a.CallSign;
    Lines out;
    out.add("HOTKEY ", a.FKey);
    out.add("TITLE ", a.Title);
    out.add(";This line only allowes the script to proceed if the file you want to send exists.");
    out.add("IF_EXIST $TARN_PATH\\TEXT\\", call, ".MES");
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
    out.add(v->messageCommand, v->callFollows ? call : std::string());
    if (!v->subjectWait.empty())
        out.add(v->subjectWait);
    out.add("SENDFILE $TARN_PATH\\TEXT\\", call, ".MES");
    out.add("SEND /ex");
    out.add(";Abandon if a disconnection occurres while sending the file");
    out.add("EXIT_IF_DIS");
    out.add(";Wait for the OK prompt");
    out.add(v->sentWait);
    out.add(";The file is definitely sent so kill it");
    out.add("KILL $TARN_PATH\\TEXT\\", call, ".MES");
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
    text += "Log Entry = " + a.LogEntry + "\r\n";
    text += "TNC or Software Type = " + a.StationType;
    return text;
}
