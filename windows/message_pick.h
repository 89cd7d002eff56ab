#pragma once

#include <optional>
#include <string>

#include <QString>
#include <QWidget>

#include "store/program_state.h"

class FontRegistry;
class Composition;
class FileListBox;
class QCloseEvent;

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

// The window both pickers are: its frame and design, its list filled as it
// opens, Esc and closing alike; what a pick does is each one's own.
class MessagePicker : public QWidget {
    Q_OBJECT
public:
    // Shown and brought to the front.
    void Open();

protected:
    MessagePicker(const ProgramState& state, Composition& composition, QWidget* owner);
    // Once the window's form is set up: its frame and design, the list's picks
    // and Esc, and the list filled.
    void SetUpPicker(FileListBox* list, FontRegistry& fonts);
    void closeEvent(QCloseEvent* event) override;
    // A pick of that row of the list, -1 in a list of no messages.
    virtual void File1_Click(int row) = 0;
    // The picked message, read before anything is shown and loaded into the
    // composition when it can be; the window closes. Nothing for a pick in a
    // list of no messages.
    std::optional<PickedMessage> TakePick(int row);

    const ProgramState& state_;
    Composition& composition_;

private:
    void Form_Load();
    void Form_KeyPress(int keyAscii);

    FileListBox* list_ = nullptr;
};
