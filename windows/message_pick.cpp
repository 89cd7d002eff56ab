#include "windows/message_pick.h"

#include <QDir>
#include <QIcon>
#include <QWidget>

#include "platform/design.h"
#include "platform/eight_bit.h"
#include "platform/file_list_box.h"
#include "platform/text_file.h"
#include "platform/window_setup.h"
#include "rules/message_file.h"
#include "windows/composition.h"

void SetUpPickerWindow(QWidget* window, FileListBox* list, FontRegistry& fonts) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(QIcon(QStringLiteral(":/bramtove.png")));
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
    list->setCurrentIndex(QModelIndex());
}

std::optional<PickedMessage> ReadPickedMessage(const FileListBox* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    if (chosen.isEmpty())
        return std::nullopt;
    const QString name = chosen.front()->text();
    const QString path = QDir(list->path()).filePath(name);
    const std::optional<std::string> bytes = ReadFileBytes(path, TextFileLimit);
    if (!bytes)
        return std::nullopt;
    const StoredMessage stored = ReadMessageFile(*bytes);
    return PickedMessage{
        .path = path,
        .messageName = name,
        .callSign = ApplyEightBitRule(name, CallSignOfMessageName),
        .subject = FromEightBit(stored.subject),
        .text = FromEightBit(stored.text),
    };
}

void ShowPickedMessage(Composition& composition, const PickedMessage& message) {
    composition.LoadMessage(message.callSign, message.messageName, message.subject, message.text);
}
