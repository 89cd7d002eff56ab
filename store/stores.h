#pragma once

#include "platform/text_file.h"
#include "store/program_state.h"

// The shared operations that move the shared values to and from their files
// in ProgramFolder. The reads and the settings write report nothing: each has
// its fallback.

// Reads bramtove.ini into FontSizeSetting and always leaves the file holding the
// seven lines for that size (rewritten unless it holds exactly those already).
void ReadSettings(ProgramState& state);
// Replaces bramtove.ini with the seven lines for the current FontSizeSetting.
void WriteSettings(const ProgramState& state);

// Replaces CallList and CallCount from bramtove.dat.
void LoadCallList(ProgramState& state);
// Replaces bramtove.dat with slots 1..CallCount. A failed write keeps the old
// file whole; the caller decides what becomes of the change it was saving.
[[nodiscard]] WriteResult SaveCallList(const ProgramState& state);

// Fills PersonalDetails from personal.txt, which is never written.
void ReadPersonalDetails(ProgramState& state);
