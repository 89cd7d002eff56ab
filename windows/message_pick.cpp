#include "windows/message_pick.h"

#include <cmath>

#include <QWidget>

#include "controls/design.h"
#include "controls/file_list_box.h"
#include "platform/eight_bit.h"
#include "platform/text_file.h"
#include "platform/window_setup.h"
#include "rules/message_file.h"
#include "windows/composition.h"

namespace {
constexpr double BytesPerMegabyte = 1 << 20;

QString Megabytes(qint64 bytes) {
    // Rounded up, so a file over the bound is never said to be as large as it.
    return QString::number(
        static_cast<qint64>(std::ceil(static_cast<double>(bytes) / BytesPerMegabyte)));
}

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
    list->setPattern(QStringLiteral("*.mes"));
}

void ReturnToOwner(QWidget* window) {
    if (QWidget* owner = window->parentWidget())
        owner->activateWindow();
}

void ListWaitingMessages(FileListBox* list, const ProgramState& state) {
    list->setPath(ResolveName(state.ProgramFolder, QStringLiteral("TEXT")));
    list->refresh();
}

PickedMessage ReadPickedMessage(const FileListBox* list, int row) {
    const std::string& name = list->nameBytes(row);
    PickedMessage picked;
    picked.path = NativePathIn(list->path(), name);
    picked.messageName = list->shownName(row);
    const FileRead read = ReadFile(picked.path, TextFileLimit);
    if (read.failure == FileRead::Failure::Missing) {
        picked.gone = true;
        return picked;
    }
    if (!read.bytes) {
        picked.notLoaded = WhyNotLoaded(picked.messageName, read);
        return picked;
    }
    const StoredMessage stored = ReadMessageFile(*read.bytes);
    picked.callSign = ApplyEightBitRule(picked.messageName, CallSignOfMessageName);
    picked.subject = FromEightBit(stored.subject);
    picked.text = FromEightBit(stored.text);
    return picked;
}

void ShowPickedMessage(Composition& composition, const PickedMessage& message) {
    composition.LoadMessage(message.callSign, message.messageName, message.subject, message.text);
}
