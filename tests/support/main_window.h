#pragma once

#include <memory>

#include "composer/frm_main.h"
#include "store/program_state.h"
#include "tests/support/program_folder.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class FileListBox;
class SSCommand;

// The main window's controls, found by their names.
QComboBox* Combo1Of(const QWidget& window);
QLabel* Label5Of(const QWidget& window);
QLineEdit* Text1Of(const QWidget& window);
QPlainTextEdit* Text2Of(const QWidget& window);
FileListBox* File1Of(const QWidget& window);
// 0..5: Command3D3..Command3D8, the size buttons.
SSCommand* SizeButtonOf(const QWidget& window, int index);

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
