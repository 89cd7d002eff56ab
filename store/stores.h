#pragma once

#include "platform/text_file.h"
#include "store/program_state.h"

// The shared operations that move the shared values to and from their files
// in ProgramFolder. A file that cannot be read has its fallback; a write that
// fails leaves the old file as it was and says why.

// Reads bramtove.ini into FontSizeSetting and always leaves the file holding the
// seven lines for that size (rewritten unless it holds exactly those already).
// A file that cannot be written is said in one line on standard error: the
// size read still applies to this run.
void ReadSettings(ProgramState& state);
// Replaces bramtove.ini with the seven lines for the current FontSizeSetting.
WriteResult WriteSettings(const ProgramState& state);
// The one line on standard error for a settings file that was not written;
// the same reason again says nothing.
void SaySettingsNotWritten(const WriteResult& result);

// Replaces CallList and CallCount from bramtove.dat.
void LoadCallList(ProgramState& state);
// Replaces bramtove.dat with slots 1..CallCount. A failed write keeps the old
// file whole; the caller decides what becomes of the change it was saving.
WriteResult SaveCallList(const ProgramState& state);

// Fills PersonalDetails from personal.txt, which is never written.
void ReadPersonalDetails(ProgramState& state);
