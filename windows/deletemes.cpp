#include "windows/deletemes.h"

#include "controls/file_list_box.h"
#include "controls/key_preview.h"
#include "platform/file_names.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "store/terminal_folder.h"
#include "ui_DELETE.h"
#include "windows/composition.h"
#include "windows/message_pick.h"
#include <QCloseEvent>

namespace {
const QString DeleteTitle = QStringLiteral("DELETE");
}

DeleteMes::DeleteMes(const ProgramState& state, Composition& composition, FontRegistry& fonts,
                     QWidget* owner)
    : MessagePicker(state, composition, owner), ui_(std::make_unique<Ui::deletemes>()) {
    ui_->setupUi(this);
    SetUpPicker(ui_->File1, fonts);
}

DeleteMes::~DeleteMes() = default;

void DeleteMes::File1_Click(int row) {
    // One gone since the list was made is not offered for deleting.
    const auto picked = TakePick(row);
    if (!picked || picked->gone)
        return;
    // A message that cannot be loaded (too large, not a plain file) can
    // still be deleted, once the operator knows why it was not shown.
    if (!picked->notLoaded.isEmpty())
        MsgBox(this, picked->notLoaded, MsgBoxType::Stop, DeleteTitle);
    OfferToDelete(*picked);
}

void DeleteMes::OfferToDelete(const PickedMessage& message) {
    if (MsgBox(this, QStringLiteral("Do You Want To Delete This Message?"), MsgBoxType::Question,
               DeleteTitle) != MsgBoxAnswer::Yes)
        return;
    const RemoveResult removed = TerminalFolder(state_.ProgramFolder).RemoveMessage(message.name);
    if (!removed.ok) {
        // The message stays loaded: the terminal would still send the file.
        MsgBox(this,
               QStringLiteral("The Message ") + message.messageName +
                   QStringLiteral(" Was Not Deleted.\n\n") + removed.error,
               MsgBoxType::Stop, DeleteTitle);
        return;
    }
    // A message that was never loaded leaves the composition as it was.
    if (message.loaded())
        composition_.EmptyComposition();
}
