#include "app/stores.h"

// Stand-ins until the file formats land; each keeps its fallback.
void ReadSettings(ProgramState& state) {
    state.FontSizeSetting = "9";
}
void WriteSettings(const ProgramState&) {}
void LoadCallList(ProgramState& state) {
    state.CallCount = 0;
}
void SaveCallList(const ProgramState&) {}
void ReadPersonalDetails(ProgramState&) {}
