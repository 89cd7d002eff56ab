#pragma once

#include <array>
#include <string>

#include <QString>

// The values every window shares for the whole run. main() makes one and
// hands it to the windows; tests make their own in a temporary folder.

// The operator's eight personal values, bytes as read from personal.txt.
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

inline constexpr int CallListSlots = 2000;

struct ProgramState {
    // The terminal's folder; every file is found by a fixed name inside it.
    QString ProgramFolder;

    // Slots 1..CallCount hold the call signs in order of addition; slot 0 is unused
    // and every slot above CallCount is empty.
    std::array<std::string, CallListSlots + 1> CallList;
    int CallCount = 0;
    // Lines of the list file beyond the 2000th, kept so that a save never drops them.
    std::string CallListOverflow;

    PersonalDetailsRecord PersonalDetails;
    std::string FontSizeSetting;
    ScriptAnswersRecord ScriptAnswers;
};
