#pragma once

#include <memory>

#include "composer/frm_main.h"
#include "store/program_state.h"
#include "tests/support/program_folder.h"

class QComboBox;

// The items of a combo box's list, in the order it shows them.
QStringList ItemsOf(const QComboBox* box);

// The main window started as the program starts it, in its own program folder.
// Files may be put into the folder before start().
struct MainWindowFixture {
    TestProgramFolder folder;
    ProgramState state;
    std::unique_ptr<FrmMain> window;

    // Runs the start-up sequence and shows the window.
    FrmMain& start();
};
