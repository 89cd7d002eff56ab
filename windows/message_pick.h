#pragma once

#include <string>

#include <QString>

#include "store/program_state.h"

class FontRegistry;
class Composition;
class FileListBox;
class QWidget;

// What the two message pickers share: a window with a list of the message
// files waiting to be sent, where a pick loads a message into the composition.

// A picked message file, read whole when it can be.
struct PickedMessage {
    std::string name;    // the file's own name, by its bytes, to delete it
    QString messageName; // the name as the list shows it
    bool gone = false;   // no longer in the folder since the list was made
    QString notLoaded;   // why it cannot be loaded, for the operator; empty when it was
    QString callSign;    // the name without its ".mes"
    QString subject;
    QString text; // lines joined with CR LF, none after the last

    bool loaded() const { return !gone && notLoaded.isEmpty(); }
};

// The window's frame, icon and design, and its list's pattern.
void SetUpPickerWindow(QWidget* window, FileListBox* list, FontRegistry& fonts);

// The main window made the active one again, with the focus where it was.
void ReturnToOwner(QWidget* window);

// The list filled afresh with the waiting messages, its first name
// highlighted; a missing folder gives an empty list.
void ListWaitingMessages(FileListBox* list, const ProgramState& state);

// The message of that row of the list, read from the terminal's folder.
PickedMessage ReadPickedMessage(const FileListBox* list, int row, const ProgramState& state);

// The message shown in the main window as the one being composed.
void ShowPickedMessage(Composition& composition, const PickedMessage& message);
