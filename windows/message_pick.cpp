/*
 * Turns a pick in a list of waiting messages into a loaded composition. A derived window builds
 * its form and then calls SetUpPicker, which keeps the list, connects picks and keys, and fills
 * the list. A pick runs the derived File1_Click, which can pass the row to TakePick: the file is
 * read into a PickedMessage, given to the composition if it loaded, and the window closes before
 * the result is returned. Failures travel in the PickedMessage as a flag or a text, so the caller
 * decides what the operator is told.
 */
#include "windows/message_pick.h"

#include <cmath>

#include <QCloseEvent>

#include "controls/design.h"
#include "controls/file_list_box.h"
#include "controls/key_preview.h"
#include "platform/eight_bit.h"
#include "platform/text_file.h"
#include "platform/window_setup.h"
#include "rules/key_codes.h"
#include "rules/message_file.h"
#include "store/terminal_folder.h"
#include "windows/composition.h"

namespace {
constexpr double BytesPerMegabyte = 1 << 20;

// 1048576 bytes give "1", and a single byte more gives "2".
QString Megabytes(qint64 bytes) {
    // Rounded up, so a file over the bound is never said to be as large as it.
    return QString::number(
        static_cast<qint64>(std::ceil(static_cast<double>(bytes) / BytesPerMegabyte)));
}

// A missing file does not get this far, as ReadPickedMessage returns on it first; failures without
// wording of their own end with the read's error text.
QString WhyNotLoaded(const QString& messageName, const FileRead& read) {
    const QString start = QStringLiteral("The Message ") + messageName;
    switch (read.failure) {
    case FileRead::Failure::TooLarge:
        return start + QStringLiteral(" Cannot Be Loaded: It Is ") + Megabytes(read.size) +
               QStringLiteral(" MB, And A Message Can Be At Most ") +
               Megabytes(static_cast<qint64>(TextFileLimit)) + QStringLiteral(" MB.");
    case FileRead::Failure::NotAFile:
        return start + QStringLiteral(" Cannot Be Loaded: It Is Not A Plain File.");
    default:
        return start + QStringLiteral(" Cannot Be Loaded.\n\n") + read.error;
    }
}
} // namespace

void SetUpPickerWindow(QWidget* window, FileListBox* list, FontRegistry& fonts) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(ProgramIcon());
    ApplyDesign(window, fonts);
    SetFixedFrame(window, false);
    list->setPattern(TerminalFolder::MessageFilePattern());
}

void ReturnToOwner(QWidget* window) {
    if (QWidget* owner = window->parentWidget())
        owner->activateWindow();
}

void ListWaitingMessages(FileListBox* list, const ProgramState& state) {
    list->setPath(TerminalFolder(state.ProgramFolder).WaitingMessages().folder);
    list->refresh();
}

PickedMessage ReadPickedMessage(const FileListBox* list, int row, const ProgramState& state) {
    PickedMessage picked;
    picked.name = list->nameBytes(row);
    picked.messageName = list->shownName(row);
    const FileRead read =
        TerminalFolder(state.ProgramFolder).ReadMessage(picked.name, TextFileLimit);
    // Tested before the missing bytes: otherwise a vanished file would count as one that cannot be
    // loaded, and DeleteMes would still offer it for deleting.
    if (read.failure == FileRead::Failure::Missing) {
        picked.gone = true;
        return picked;
    }
    if (!read.bytes) {
        picked.notLoaded = WhyNotLoaded(picked.messageName, read);
        return picked;
    }
    const StoredMessage stored = ReadMessageFile(*read.bytes);
    // The call sign is taken from the file's name, while subject and text come from its contents.
    picked.callSign = ApplyEightBitRule(picked.messageName, CallSignOfMessageName);
    picked.subject = FromEightBit(stored.subject);
    picked.text = FromEightBit(stored.text);
    return picked;
}

void ShowPickedMessage(Composition& composition, const PickedMessage& message) {
    composition.LoadMessage(message.callSign, message.messageName, message.subject, message.text);
}

MessagePicker::MessagePicker(const ProgramState& state, Composition& composition, QWidget* owner)
    : QWidget(owner), state_(state), composition_(composition) {}

void MessagePicker::SetUpPicker(FileListBox* list, FontRegistry& fonts) {
    // Kept before Form_Load runs, because that fills the list through this pointer.
    list_ = list;
    SetUpPickerWindow(this, list, fonts);
    connect(list, &FileListBox::picked, this, [this](int row) { File1_Click(row); });
    InstallKeyPreview(this, [this](int keyAscii) { Form_KeyPress(keyAscii); });
    Form_Load();
}

void MessagePicker::Open() {
    show();
    raise();
    activateWindow();
}

void MessagePicker::Form_Load() {
    CentreOnScreen(this);
    // Listed now and only now, so a message saved or deleted since is shown as it is.
    ListWaitingMessages(list_, state_);
}

void MessagePicker::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    ReturnToOwner(this);
}

void MessagePicker::Form_KeyPress(int keyAscii) {
    if (keyAscii == Ascii(KeyCode::KeyEsc))
        close();
}

std::optional<PickedMessage> MessagePicker::TakePick(int row) {
    // A pick in a list of no messages loads nothing, and the window closes.
    if (row < 0) {
        close();
        return std::nullopt;
    }
    // A file that cannot be read changes nothing.
    PickedMessage picked = ReadPickedMessage(list_, row, state_);
    if (picked.loaded())
        ShowPickedMessage(composition_, picked);
    // WA_DeleteOnClose deletes through deleteLater, so the object outlives this return and a
    // derived class can still use its members until control is back in the event loop.
    close();
    return picked;
}
