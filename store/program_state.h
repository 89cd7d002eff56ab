#pragma once

#include <array>
#include <string>

#include <QString>

#include "rules/records.h"

// The values every window shares for the whole run. main() makes one and
// hands it to the windows; tests make their own in a temporary folder.
struct ProgramState {
    // The terminal's folder; every file is found by a fixed name inside it.
    QString ProgramFolder;

    // Slots 1..CallCount hold the call signs in order of addition; slot 0 is unused
    // and every slot above CallCount is empty.
    std::array<std::string, CallListSlots + 1> CallList;
    int CallCount = 0;
    // Lines of the list file beyond the 2000th, kept so that a save never drops them.
    std::string CallListOverflow;
    // Set when bramtove.dat is there but too large to be read: the list is then
    // empty for the run and the file is never replaced, so nothing of it is lost.
    QString CallListNotRead;

    PersonalDetailsRecord PersonalDetails;
    std::string FontSizeSetting;
    ScriptAnswersRecord ScriptAnswers;
};
