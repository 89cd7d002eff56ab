#pragma once

#include <optional>

#include <QString>

#include "store/program_state.h"

class Composition;
class FileListBox;
class QWidget;

// What the two message pickers share: a window with a list of the message
// files waiting in TEXT, where a pick loads a message into the composition.

// A picked message file, read whole.
struct PickedMessage {
    QString path;        // the file itself, to delete it
    QString messageName; // the name as the list gives it
    QString callSign;    // the name without its ".mes"
    QString subject;
    QString text; // lines joined with CR LF, none after the last
};

// The window's frame, icon and design, and its list's pattern.
void SetUpPickerWindow(QWidget* window, FileListBox* list);

// The main window made the active one again, with the focus where it was.
void ReturnToOwner(QWidget* window);

// The list filled afresh from TEXT (found ignoring case); a missing folder
// gives an empty list. Nothing is chosen yet, so the first arrow key picks the
// first name.
void ListWaitingMessages(FileListBox* list, const ProgramState& state);

// The name chosen in the list, read from its folder; nothing when no name is
// chosen or the file cannot be read (gone since the list was made, unreadable).
std::optional<PickedMessage> ReadPickedMessage(const FileListBox* list);

// The message shown in the main window as the one being composed.
void ShowPickedMessage(Composition& composition, const PickedMessage& message);
