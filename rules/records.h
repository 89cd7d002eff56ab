#pragma once

#include <string>

// The records the rules and the windows exchange, bytes as the files hold them.

// The operator's eight personal values, as read from personal.txt.
struct PersonalDetailsRecord {
    std::string ProgramVersion;
    std::string FirstName;
    std::string SecondName;
    std::string MyCall;
    std::string Qth;
    std::string Qra;
    std::string Wab;
    std::string Bbs;
    bool operator==(const PersonalDetailsRecord&) const = default;
};

// The six answers of the script wizard.
struct ScriptAnswersRecord {
    std::string FKey;
    std::string Title;
    std::string CallSign;
    std::string PortNumber;
    std::string LogEntry;
    std::string StationType;
    bool operator==(const ScriptAnswersRecord&) const = default;
};

// The call-sign list holds at most this many entries.
inline constexpr int CallListSlots = 2000;
